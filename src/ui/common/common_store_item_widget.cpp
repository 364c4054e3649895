/*
 * Fills in the parts of a goods cell that are particular to this store: the wording of the limit
 * line, and a sorting number for locked goods.
 */
#include "ui/common/common_store_item_widget.h"

#include "config/tables/store_config.h"
#include "core/util/composite_format.h"

CommonStoreItemWidget::CommonStoreItemWidget(engine::GameObject* _parentGO) { Init(_parentGO); }

// Level 3 gives 3000030000; the sum wraps round from level 129497 on.
std::uint32_t CommonStoreItemWidget::LockedItemValue(std::uint32_t unlockConsortiaLevel) {
  return unlockConsortiaLevel * 10000u + 3000000000u;
}

std::string CommonStoreItemWidget::BuyLimitText(std::uint32_t todayBuyCnt, std::uint32_t dayBuyCnt) const {
  return StringFormat("{0}/{1}", todayBuyCnt, dayBuyCnt);
}

std::optional<std::uint32_t> CommonStoreItemWidget::CellValue(const CommonStoreItemConfig& cfg, bool locked) const {
  if (!locked) return std::nullopt;
  return LockedItemValue(cfg.UnlockConsortiaLevel);
}
