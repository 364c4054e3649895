#pragma once
// One goods cell of a common store, its limit line today's count against the daily limit. A locked
// cell is named unlock level x 10000 + 3000000000 so that a grid ordered by name puts locked goods
// after the open ones, lower unlock levels first. Main thread only.
#include <cstdint>

#include "ui/common/common_store_goods_widget.h"

class CommonStoreItemWidget : public CommonStoreGoodsWidget {
 public:
  explicit CommonStoreItemWidget(engine::GameObject* _parentGO);

  // unlock level x 10000 + 3000000000, in unsigned 32-bit arithmetic.
  static std::uint32_t LockedItemValue(std::uint32_t unlockConsortiaLevel);

 protected:
  std::string BuyLimitText(std::uint32_t todayBuyCnt, std::uint32_t dayBuyCnt) const override;
  std::optional<std::uint32_t> CellValue(const CommonStoreItemConfig& cfg, bool locked) const override;
};
