#pragma once
// One goods cell of the store's goods tab: the item with its price and currency, today's pieces
// left against the daily limit, and a sort name that puts drawn gold goods first, then drawn
// diamond, fixed gold and fixed diamond goods, each group by higher item rank, then lower item
// id. A click hands the good shown to the list. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "store/manager/i_store_item_info.h"
#include "ui/common/i_store_item_widget.h"

class StoreItemWidget : public IStoreItemWidget {
 public:
  static constexpr std::uint32_t kFixedGoodValue = 300000000u;
  static constexpr std::uint32_t kDiamondValue = 200000000u;
  static constexpr std::uint32_t kGoldValue = 100000000u;

  explicit StoreItemWidget(std::function<void(std::shared_ptr<const IStoreItemInfo>)> _onItemSelectedAction);

  // False (and the cell left as it was) when the good's store row is missing.
  bool Refresh(std::shared_ptr<const IStoreItemInfo> _storeItemInfo);
  const std::shared_ptr<const IStoreItemInfo>& GetStoreItemInfo() const { return storeItemInfo; }

 private:
  std::shared_ptr<const IStoreItemInfo> storeItemInfo;
  std::function<void(std::shared_ptr<const IStoreItemInfo>)> onItemSelectedAction;
};
