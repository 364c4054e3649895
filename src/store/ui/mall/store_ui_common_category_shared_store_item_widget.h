#pragma once
// One goods cell of the store window's point-store panel, its limit line the pieces left today
// against the daily limit. The cell's name is UnlockConsortiaLevel x 100000 + id + 3000000000
// (unsigned 32-bit), so a grid ordered by name lists goods needing a lower guild level first, then
// lower ids. Main thread only.
#include <cstdint>

#include "ui/common/common_store_goods_widget.h"

class StoreUICommonCategorySharedStoreItemWidget : public CommonStoreGoodsWidget {
 public:
  static std::uint32_t SortValue(std::uint32_t unlockConsortiaLevel, std::uint32_t id);

 protected:
  std::string BuyLimitText(std::uint32_t todayBuyCnt, std::uint32_t dayBuyCnt) const override;
  std::optional<std::uint32_t> CellValue(const CommonStoreItemConfig& cfg, bool locked) const override;
};
