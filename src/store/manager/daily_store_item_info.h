#pragma once
// A good the server drew for the day: id, currency, price and item as pushed, the daily limit
// from the store table row of its id (none without a row).
#include <cstdint>
#include <memory>

#include "proto/store.pb.h"
#include "store/manager/i_store_item_info.h"

class DailyStoreItemInfo : public IStoreItemInfo {
 public:
  explicit DailyStoreItemInfo(const pb::MsgStoreDailyItemInfo& _info);

  std::uint32_t GetStoreId() const override { return msgInfo.id(); }
  eStoreType GetStoreType() const override { return static_cast<eStoreType>(msgInfo.storetype()); }
  const ItemConfig* GetItemConfig() const override { return itemConfig.get(); }
  std::uint32_t GetPrice() const override { return msgInfo.price(); }
  bool IsBuyCntLimit() const override;
  std::uint32_t GetLeftCnt() const override;

 private:
  pb::MsgStoreDailyItemInfo msgInfo;
  std::shared_ptr<const StoreConfig> storeConfig;
  std::shared_ptr<const ItemConfig> itemConfig;
};
