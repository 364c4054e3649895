/*
 * Answers for a fixed good from the rows found at construction, but asks StoreMgr for today's
 * count on each call, so the remainder follows later pushes.
 */
#include "store/manager/config_store_item_info.h"

#include "config/tables/item_config.h"
#include "store/manager/store_mgr.h"

// With a limit of 5, 4 bought leaves 1, and 5 or 9 bought leaves 0.
std::uint32_t store_item_info::LeftCnt(std::uint32_t dailyBuyLimit, std::uint32_t boughtToday) {
  // Unsigned, the difference past the limit would read about 4.29 billion and pass the buy check.
  return boughtToday >= dailyBuyLimit ? 0u : dailyBuyLimit - boughtToday;
}

ConfigStoreItemInfo::ConfigStoreItemInfo(std::uint32_t _storeCfgId)
    : storeConfig(StoreConfigMgr::Instance().GetSharedConfig(_storeCfgId)) {
  if (storeConfig) itemConfig = ItemConfigMgr::Instance().GetSharedConfig(storeConfig->ItemId);
}

std::uint32_t ConfigStoreItemInfo::GetStoreId() const { return storeConfig ? storeConfig->ID : 0u; }

eStoreType ConfigStoreItemInfo::GetStoreType() const { return storeConfig ? storeConfig->StoreType : eStoreType::eST_None; }

std::uint32_t ConfigStoreItemInfo::GetPrice() const { return storeConfig ? storeConfig->Price : 0u; }

// A limit of 0 means no limit. GetLeftCnt returns 0 for such a row as well, so ask this first.
bool ConfigStoreItemInfo::IsBuyCntLimit() const { return storeConfig && storeConfig->DailyBuyLimit != 0; }

std::uint32_t ConfigStoreItemInfo::GetLeftCnt() const {
  if (!storeConfig) return 0;
  return store_item_info::LeftCnt(storeConfig->DailyBuyLimit, StoreMgr::Instance().GetDailyItemBuyCnt(storeConfig->ID));
}
