/*
 * Composes the cell's sort number and its limit text, such as "3/5" after 2 of 5 were bought.
 */
#include "store/ui/mall/store_ui_common_category_shared_store_item_widget.h"

#include "config/tables/store_config.h"
#include "core/util/composite_format.h"

std::uint32_t StoreUICommonCategorySharedStoreItemWidget::SortValue(std::uint32_t unlockConsortiaLevel, std::uint32_t id) {
  // Level 3 and id 42 give 3000300042. The base keeps names at ten digits, so text order equals
  // number order; ids must stay below 100000 to keep the levels apart.
  return unlockConsortiaLevel * 100000u + id + 3000000000u;
}

std::string StoreUICommonCategorySharedStoreItemWidget::BuyLimitText(std::uint32_t todayBuyCnt, std::uint32_t dayBuyCnt) const {
  // Never below 0, so a count above the limit cannot wrap round.
  const std::uint32_t left = todayBuyCnt >= dayBuyCnt ? 0u : dayBuyCnt - todayBuyCnt;
  return StringFormat("{0}/{1}", left, dayBuyCnt);
}

// The lock state is ignored, so a good keeps its place when it unlocks.
std::optional<std::uint32_t> StoreUICommonCategorySharedStoreItemWidget::CellValue(const CommonStoreItemConfig& cfg, bool /*locked*/) const {
  return SortValue(cfg.UnlockConsortiaLevel, cfg.ID);
}
