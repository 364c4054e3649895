#pragma once
// A fixed good: the store table row and the item row it sells, both looked up once at creation.
// Made only for a row just taken from the store table.
#include <cstdint>
#include <memory>

#include "store/manager/i_store_item_info.h"

class ConfigStoreItemInfo : public IStoreItemInfo {
 public:
  explicit ConfigStoreItemInfo(std::uint32_t _storeCfgId);

  std::uint32_t GetStoreId() const override;
  eStoreType GetStoreType() const override;
  const ItemConfig* GetItemConfig() const override { return itemConfig.get(); }
  std::uint32_t GetPrice() const override;
  bool IsBuyCntLimit() const override;
  std::uint32_t GetLeftCnt() const override;

  const StoreConfig* GetStoreConfig() const { return storeConfig.get(); }

 private:
  std::shared_ptr<const StoreConfig> storeConfig;
  std::shared_ptr<const ItemConfig> itemConfig;
};
