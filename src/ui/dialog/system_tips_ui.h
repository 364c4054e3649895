#pragma once
// A band of short system lines shown one after another at the bottom or the top of the screen,
// optionally with yes and no buttons; it also offers another repel item when repel runs out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/dialog/status_mgr.h"
#include "ui/dialog/talk_label_widget.h"

namespace engine {
class UIButton;
}

class SystemTipsUI : public TBaseUI<SystemTipsUI> {
 public:
  static constexpr float kTipsHeight = 380.0f;
  // The repel items, in the order they are offered.
  static constexpr std::uint32_t kRepelItemIds[] = {90000, 90001, 90002, 90003};

  void ShowTips(std::vector<std::string> tipsList, std::function<void()> onFinishedFinished, bool isTop);
  void ShowTipsWithYesNo(std::vector<std::string> tipsList, std::function<void()> yesBtnClickAction);
  // One line at the bottom.
  void ShowInfo(const std::string& info);
  // One line formatted from the message table, at the bottom.
  template <class... Args>
  void ShowByFormatMsgId(const std::string& msgId, Args&&... args);
  void onStatusExpiredAction(eStatusType type);

  std::string ResourceName() const override;
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;

  TalkLabelWidget* GetTalkWidget() const { return talkWidget.get(); }
  engine::GameObject* GetYesNoBtnWidget() const { return yesNoBtnWidget.Get(); }
  engine::UIButton* GetYesButton() const { return yesButton.Get(); }
  engine::UIButton* GetNoButton() const { return noButton.Get(); }
  // The vertical pixel offset of the "Container" anchor.
  engine::Vector2 GetAnchorOffset() const { return uiAnchor; }

 private:
  void ShowInfoLine(std::string line);

  std::unique_ptr<TalkLabelWidget> talkWidget;
  engine::ObjectRef<engine::GameObject> yesNoBtnWidget;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UIButton> noButton;
  engine::Vector2 uiAnchor;
};

#include "config/tools/msg_cfg_tool.h"

template <class... Args>
void SystemTipsUI::ShowByFormatMsgId(const std::string& msgId, Args&&... args) {
  ShowInfoLine(MsgCfgTool::GetMsgCfgFormat(msgId, std::forward<Args>(args)...));
}
