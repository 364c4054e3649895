#pragma once
// The one view of a store good that the goods lists, their widgets and the buy module read: a
// fixed good of the store table (ConfigStoreItemInfo) or a good the server drew for the day
// (DailyStoreItemInfo). Views are made for one rebuild of a list and read on the main thread.
#include <cstdint>

#include "config/tables/store_config.h"

class ItemConfig;

class IStoreItemInfo {
 public:
  virtual ~IStoreItemInfo() = default;

  virtual std::uint32_t GetStoreId() const = 0;
  virtual eStoreType GetStoreType() const = 0;
  // Null when the item table has no row for the good's item.
  virtual const ItemConfig* GetItemConfig() const = 0;
  virtual std::uint32_t GetPrice() const = 0;
  virtual bool IsBuyCntLimit() const = 0;
  // Pieces that may still be bought today; 0 once today's count reached the limit.
  virtual std::uint32_t GetLeftCnt() const = 0;
};

namespace store_item_info {
// The daily limit less today's count, never below 0.
std::uint32_t LeftCnt(std::uint32_t dailyBuyLimit, std::uint32_t boughtToday);
}  // namespace store_item_info
