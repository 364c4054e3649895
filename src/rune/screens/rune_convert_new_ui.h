#pragma once
// The exchange screen for one bag rune never exchanged: on opening it asks the server what an
// exchange gives (110016) and lists the changed rune, the items and the gold (items named
// "0000", "0001", ... in that order); its button, shown once the preview arrived, performs the
// exchange (110018), whose answer opens the reward screen and closes this one. Its own handlers
// of 110017 and 110019 exist only while it is open. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "proto/rune.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class RewardItemWidget;
class RuneWidget;

class RuneConvertNewItemWidget : public IGridItemValue {
 public:
  ~RuneConvertNewItemWidget() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void RefreshRune(const pb::MsgRuneDataInfo& _rune);
  void Refresh(std::uint32_t _itemId, std::uint32_t _number);
  void RefreshGold(std::uint32_t _gold);

 private:
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
};

class RuneConvertNewUI : public TBaseUI<RuneConvertNewUI> {
 public:
  RuneConvertNewUI();
  ~RuneConvertNewUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Show(const pb::MsgRuneDataInfo& _rune, const pb::MsgRunePosInfo& _pos);
  // "{0:0000}" of the grid position.
  static std::string ItemName(std::uint32_t _number);

  UIGridTemplate<std::uint32_t, RuneConvertNewItemWidget>* GetGrid() const { return itemGrid.get(); }
  bool IsConvertButtonShown() const;

 private:
  void onPreviewRes(NetMsgData _data);
  void onExchangeRes(NetMsgData _data);

  engine::ObjectRef<engine::UILabel> nameLabel;
  std::unique_ptr<RuneWidget> runeWidget;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RuneConvertNewItemWidget>> itemGrid;
  engine::ObjectRef<engine::GameObject> convertButton;
  std::optional<pb::MsgRuneDataInfo> runeDataInfo;
  pb::MsgRunePosInfo runePosInfo;
  bool listening = false;
};
