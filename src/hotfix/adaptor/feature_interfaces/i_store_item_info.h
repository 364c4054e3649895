#pragma once
// One purchasable entry of the store screens.
#include <cstdint>

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"

class IStoreItemInfo {
 public:
  virtual ~IStoreItemInfo() = default;
  virtual std::uint32_t GetStoreId() = 0;
  virtual eStoreType GetStoreType() = 0;
  // Null when the entry has no item row.
  virtual const ItemConfig* GetItemConfig() = 0;
  virtual std::uint32_t GetPrice() = 0;
  virtual bool IsBuyCntLimit() = 0;
  virtual std::uint32_t GetLeftCnt() = 0;
};
