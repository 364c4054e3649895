#pragma once
// The choose-one reward screen: one card per offer that has a table row, ordered by the cards'
// sort names (pets' carried items, then items by falling rank and rising id, then pets), the first
// offer selected. Tapping a card selects it; "SelectButton" sends the selected offer's index and
// closes; the other buttons close without a request. Cards are keyed by position, so two equal
// offers stay two cards. A push whose offers all lack rows shows nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine
namespace pb {
class MsgChooseRewardInfoSync;
}
class RewardItemWidget;
class ChooseRewardUIItemWidget;

class ChooseRewardUIItemWidget : public IGridItemValue {
 public:
  ChooseRewardUIItemWidget();
  ~ChooseRewardUIItemWidget() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const RewardItem& _reward, std::function<void(ChooseRewardUIItemWidget*)> _onClick);
  void SetSelect(bool _selected);
  bool IsSelected() const;
  const std::optional<RewardItem>& GetRewardItem() const { return rewardItem; }
  RewardItemWidget* GetRwdItemWidget() const { return rwdItemWidget.get(); }

 private:
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::GameObject> selectSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  std::optional<RewardItem> rewardItem;
  std::function<void(ChooseRewardUIItemWidget*)> onClickAction;
};

// Opens the screen at once for every offer push.
class ChooseRewardEventHandler {
 public:
  void Init();
  void Release();
  void OnChooseRewardResAction(const pb::MsgChooseRewardInfoSync& _msg);

 private:
  bool subscribed = false;
};

class ChooseRewardUI : public TBaseUI<ChooseRewardUI> {
 public:
  using Action = std::function<void()>;

  ChooseRewardUI();
  ~ChooseRewardUI() override;

  void ShowRewardUI(const pb::MsgChooseRewardInfoSync& _msg, bool _immediatelyOpen, Action _onFinishedAction);
  // The offers of a push as reward records, in push order, each keeping its offer's index.
  static std::vector<RewardItem> GetOfferList(const pb::MsgChooseRewardInfoSync& _msg);
  std::int32_t GetOpenPrority() override { return 200; }
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void InitLocalLanguage() override;
  void OnPreClose() override;

  void OnSelect();
  void onClickItemButton(ChooseRewardUIItemWidget* _item);
  ChooseRewardUIItemWidget* GetCurSelectItem() const { return curSelectItem; }
  UIGridTemplate<std::uint32_t, ChooseRewardUIItemWidget>* GetGrid() const { return rwdWidgetGrid.get(); }
  // The cards in their shown order (by sort name).
  std::vector<ChooseRewardUIItemWidget*> GetSortedCards() const;

 private:
  void clear();
  void showItemContainer(const std::vector<RewardItem>& _records);
  void close();

  engine::ObjectRef<engine::GameObject> rwdItemParentWdiget;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ChooseRewardUIItemWidget>> rwdWidgetGrid;
  engine::ObjectRef<engine::GameObject> itemWidgetContainer;
  engine::ObjectRef<engine::UIButton> selectButton;
  ChooseRewardUIItemWidget* curSelectItem = nullptr;
  Action onFinishedAction;
  std::unique_ptr<ChooseRewardEventHandler> chooseRewardEvtHandler;
};
