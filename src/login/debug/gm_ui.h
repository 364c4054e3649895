#pragma once
// The developer command screen: a typed command, a list of ready-made ones, and a few local
// shortcuts that expand into server commands. Only in developer builds.
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}  // namespace engine

class GMGridItem : public IGridItemValue {
 public:
  GMGridItem(std::string caption, std::optional<std::string> command);
  GMGridItem(std::string caption, std::function<void()> action);
  void Init(engine::GameObject* root) override;

 private:
  engine::ObjectRef<engine::UIButton> gmButton;
  engine::ObjectRef<engine::UILabel> gmLabel;
  std::string strContent;
  std::optional<std::string> gmCommand;
  std::function<void()> onBtnClicked;
};

class GMUI : public TBaseUI<GMUI> {
 public:
  // Local-save key of the last command sent from the input.
  static constexpr std::string_view GMUI_KEY = "GMUI";
  // Engine setting holding the shortcut keyword.
  static constexpr std::string_view KEYWORD_SETTING = "GMUI_SHORTCUT_KEYWORD";
  static constexpr std::string_view DEFAULT_KEYWORD = "quenbrol";

  void OnInitUICtrl() override;
  void OnAfterOpen() override;
  void OnSendButtonClicked();
  // True when the input was handled here (expanded or consumed) rather than sent as typed.
  bool CheckLocalGM(const std::string& value);
  UIGridTemplate<std::int32_t, GMGridItem>* GetGrid() const {
    HOTFIX_RET(GMUI, GetGrid);
    return gmGrid.get();
  }

 private:
  engine::ObjectRef<engine::UIInput> gmInput;
  engine::ObjectRef<engine::UIButton> sendButton;
  std::unique_ptr<UIGridTemplate<std::int32_t, GMGridItem>> gmGrid;
};
#endif
