/*
 * Keeps its own copy of the pushed record and finds the store row and the item row separately by
 * its ids, so either may be null alone.
 */
#include "store/manager/daily_store_item_info.h"

#include "config/tables/item_config.h"
#include "store/manager/store_mgr.h"

DailyStoreItemInfo::DailyStoreItemInfo(const pb::MsgStoreDailyItemInfo& _info)
    : msgInfo(_info),
      storeConfig(StoreConfigMgr::Instance().GetSharedConfig(_info.id())),
      itemConfig(ItemConfigMgr::Instance().GetSharedConfig(_info.itemid())) {}

bool DailyStoreItemInfo::IsBuyCntLimit() const { return storeConfig && storeConfig->DailyBuyLimit != 0; }

// Means something only while IsBuyCntLimit is true: without a limit this is 0.
std::uint32_t DailyStoreItemInfo::GetLeftCnt() const {
  if (!storeConfig) return 0;
  return store_item_info::LeftCnt(storeConfig->DailyBuyLimit, StoreMgr::Instance().GetDailyItemBuyCnt(msgInfo.id()));
}
