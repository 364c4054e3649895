/*
 * Redraws one goods cell from a store good and composes the number it is sorted by. The
 * constructor binds the click once, and Refresh swaps the good that click hands over, so the cell
 * can be reused without binding again.
 */
#include "store/ui/mall/store_item_widget.h"

#include <string>

#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_ui_tool.h"

StoreItemWidget::StoreItemWidget(std::function<void(std::shared_ptr<const IStoreItemInfo>)> _onItemSelectedAction)
    : onItemSelectedAction(std::move(_onItemSelectedAction)) {
  SetButtonClicked([this] {
    if (storeItemInfo && onItemSelectedAction) onItemSelectedAction(storeItemInfo);
  });
}

bool StoreItemWidget::Refresh(std::shared_ptr<const IStoreItemInfo> _storeItemInfo) {
  storeItemInfo = std::move(_storeItemInfo);
  // An empty cell counts as success: nothing is redrawn, and clicks do nothing until a good is
  // set.
  if (!storeItemInfo) return true;
  const StoreConfig* row = StoreConfigMgr::Instance().GetConfig(storeItemInfo->GetStoreId());
  if (row == nullptr) {
    ELOG_WARN("store: good {} has no store row; not listed", storeItemInfo->GetStoreId());
    return false;
  }
  if (engine::UILabel* title = canBuyLeftTitleLabel.Get()) title->gameObject()->SetActive(storeItemInfo->IsBuyCntLimit());
  if (storeItemInfo->IsBuyCntLimit()) {
    if (engine::UILabel* left = canBuyLeftLabel.Get()) {
      left->SetText(std::to_string(storeItemInfo->GetLeftCnt()) + "/" + std::to_string(row->DailyBuyLimit));
    }
  }
  refresh(storeItemInfo->GetItemConfig(), storeItemInfo->GetPrice());
  // Together with the currency value below, a drawn gold good gains 100000000, a drawn diamond
  // good 200000000, a fixed gold good 400000000 and a fixed diamond good 500000000.
  if (row->DailyRandom == 0) itemValue += kFixedGoodValue;
  const eStoreType type = storeItemInfo->GetStoreType();
  if (type == eStoreType::eST_Diamond) {
    setItemValue(itemValue + kDiamondValue);
    CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), eCurrencyType::eCT_Diamond);
  } else if (type == eStoreType::eST_Gold) {
    setItemValue(itemValue + kGoldValue);
    CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), eCurrencyType::eCT_Gold);
  }
  return true;
}
