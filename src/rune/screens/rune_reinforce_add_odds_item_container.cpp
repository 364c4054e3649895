/*
 * Shows the two odds items with the counts held and reports the picked one through the callback.
 * Clicks arrive at Pick, which checks the count, calls back and then hides the picker; SetVisible
 * runs Refresh both ways, so the numbers follow ItemMgr.
 */
#include "rune/screens/rune_reinforce_add_odds_item_container.h"

#include <string>

#include "config/framework/reward_item.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

RuneReinforceAddOddsItemContainer::RuneReinforceAddOddsItemContainer(engine::GameObject* _parentGO,
                                                                     std::function<void(std::uint32_t)> _onItemClickedAction)
    : parentGO(_parentGO), onItemClickedAction(std::move(_onItemClickedAction)) {
  if (_parentGO == nullptr) return;
  for (std::size_t i = 0; i < rwdItemWidgetList.size(); ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget" + std::to_string(i + 1));
    // A missing slot stays null, and Refresh then draws neither item.
    if (go == nullptr) continue;
    rwdItemWidgetList[i] = std::make_unique<RewardItemWidget>(go, false);
    // The id is captured by value because the loop variable is gone when the click comes. The
    // captured this means the container must not move or die before its widgets.
    rwdItemWidgetList[i]->SetBtnClick([this, id = kOddsItems[i]] { Pick(id); });
  }
  if (EngineExtends::FindChildWithPath(_parentGO, "BlurButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
  }
}

RuneReinforceAddOddsItemContainer::~RuneReinforceAddOddsItemContainer() = default;

void RuneReinforceAddOddsItemContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  // Also when hiding: the next opening shows the counts as they are then.
  Refresh();
}

bool RuneReinforceAddOddsItemContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void RuneReinforceAddOddsItemContainer::Refresh() {
  for (std::size_t i = 0; i < rwdItemWidgetList.size(); ++i) {
    if (!rwdItemWidgetList[i]) return;
  }
  for (std::size_t i = 0; i < rwdItemWidgetList.size(); ++i) {
    RewardItemWidget& widget = *rwdItemWidgetList[i];
    widget.ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, kOddsItems[i], 1, 0));
    // The reward is built with a count of 1, so the held count has to be written after
    // ShowRewardItem.
    widget.SetNumberVisible(true);
    widget.SetNumberString(std::to_string(ItemMgr::Instance().GetItemNumber(kOddsItems[i])));
  }
}

void RuneReinforceAddOddsItemContainer::Pick(std::uint32_t _itemId) {
  // The count is read again at the click, since it may have dropped since the last Refresh; with
  // none held the picker stays open.
  if (ItemMgr::Instance().GetItemNumber(_itemId) == 0) return;
  if (onItemClickedAction) onItemClickedAction(_itemId);
  SetVisible(false);
}
