/*
 * Fills one goods cell of a store grid and keeps its sort key. Init looks up the controls by path
 * under the cell's root and hooks the button; the refresh overloads then write the reward, name
 * and price and end by setting the key, and Clear empties the cell again. A control that Init did
 * not find stays null and is skipped by the later steps.
 */
#include "ui/common/i_store_item_widget.h"

#include <string>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Defined here because the header only forward-declares RewardItemWidget, and its unique_ptr needs
// the full type to delete it.
IStoreItemWidget::IStoreItemWidget() = default;
IStoreItemWidget::~IStoreItemWidget() = default;

// A higher rank gives a smaller key: rank 5 with id 1001 gives 2050001001, rank 4 with id 7 gives
// 2060000007. Ids must stay below 10000000 to keep ranks apart, and ranks up to 110 keep ten
// digits, so text order matches number order. The cleared value 900000000 is smaller as a number
// but sorts last as text, by its leading 9.
std::uint32_t IStoreItemWidget::SortKey(std::uint32_t rank, std::uint32_t id) { return 2100000000u - rank * 10000000u + id; }

void IStoreItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  if (engine::GameObject* rwd = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(rwd, false);
    rwdItemWidget->SetEnableClicked(false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  currencyTypeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NumberContainer/ItemSprite");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberContainer/CostLabel");
  canBuyLeftTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CanBuyLimitTitleLabel");
  canBuyLeftLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CanBuyLimitTitleLabel/CanBuyLimitLabel");
  if (engine::UIButton* button = _parentGO->GetComponent<engine::UIButton>()) {
    // The action is read at the click, so it may be set or replaced after Init.
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] {
      if (onButtonClickedAction) onButtonClickedAction();
    });
  }
}

void IStoreItemWidget::setItemValue(std::uint32_t _value) {
  itemValue = _value;
  SetName(std::to_string(itemValue));
}

void IStoreItemWidget::refresh(const std::optional<RewardItem>& _reward, std::uint32_t _price) {
  if (!_reward) return;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(*_reward);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(RewardTool::GetRewardName(*_reward));
  if (engine::UILabel* l = costLabel.Get()) l->SetText(std::to_string(_price));
  setItemValue(SortKey(_reward->param1, _reward->param2));
}

void IStoreItemWidget::refresh(const ItemConfig* _item, std::uint32_t _price) {
  if (_item == nullptr) return;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _item->ID, 1u, 0u));
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(_item->Name.value_or(""));
  if (engine::UILabel* l = costLabel.Get()) l->SetText(std::to_string(_price));
  setItemValue(SortKey(static_cast<std::uint32_t>(_item->Rank), _item->ID));
}

void IStoreItemWidget::Clear() {
  IGridItemValue::Clear();
  if (rwdItemWidget) rwdItemWidget->Clear();
  if (engine::UILabel* l = nameLabel.Get()) l->SetText("");
  if (engine::UILabel* l = costLabel.Get()) l->SetText("");
  setItemValue(kClearedItemValue);
  // The count label sits below this title in the hierarchy, so it is hidden too. Neither refresh
  // shows the line again.
  if (engine::UILabel* l = canBuyLeftTitleLabel.Get()) l->gameObject()->SetActive(false);
}
