/*
 * Answers the buy-count dialog from one shared store good, which it asks again on each call
 * instead of keeping copies. The text, reward and held-number getters reach the item row through
 * the good and fall back to an empty or zero value when either is null. OnBuyButtonClicked returns
 * at the first check that refuses, so one press shows at most one hint, and a count that passes
 * them all goes to StoreMgr.
 */
#include "store/ui/mall/store_buy_item_module.h"

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "item/manager/item_mgr.h"
#include "item/stylish/stylish_ui_tool.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_mgr.h"
#include "store/manager/store_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"

std::string StoreBuyItemModule::GetItemName() {
  const ItemConfig* item = storeItemInfo ? storeItemInfo->GetItemConfig() : nullptr;
  return item != nullptr ? item->Name.value_or("") : std::string();
}

std::string StoreBuyItemModule::GetItemDesc() {
  const ItemConfig* item = storeItemInfo ? storeItemInfo->GetItemConfig() : nullptr;
  return item != nullptr ? item->Description.value_or("") : std::string();
}

std::optional<RewardItem> StoreBuyItemModule::GetRewardItem() {
  const ItemConfig* item = storeItemInfo ? storeItemInfo->GetItemConfig() : nullptr;
  if (item == nullptr) return std::nullopt;
  // The reward is one piece, whatever quantity is chosen in the dialog.
  return RewardItem(eRewardItemType::eRTT_Item, item->ID, 1u, 0u);
}

std::uint32_t StoreBuyItemModule::GetPrice() { return storeItemInfo ? storeItemInfo->GetPrice() : 0u; }

void StoreBuyItemModule::SetCurrencySprite(engine::UISprite* _currencySprite) {
  if (!storeItemInfo) return;
  if (storeItemInfo->GetStoreType() == eStoreType::eST_Diamond) CommonUITool::SetCurrencyType(_currencySprite, eCurrencyType::eCT_Diamond);
  if (storeItemInfo->GetStoreType() == eStoreType::eST_Gold) CommonUITool::SetCurrencyType(_currencySprite, eCurrencyType::eCT_Gold);
}

std::string StoreBuyItemModule::GetItemOwnNumber() {
  const ItemConfig* item = storeItemInfo ? storeItemInfo->GetItemConfig() : nullptr;
  return std::to_string(item != nullptr ? ItemMgr::Instance().GetItemNumber(item->ID) : 0u);
}

void StoreBuyItemModule::OnBuyButtonClicked(std::uint32_t _buyCnt) {
  // A count of 0 would pass the limit and currency checks below, its total being 0, so it is
  // stopped here.
  if (_buyCnt == 0 || !storeItemInfo) return;
  const UIDialogHooks& hooks = UIDialogHooks::Instance();
  // Asking for exactly what is left passes: with 2 left, 2 goes on and 3 is refused. Goods without
  // a limit skip this.
  if (storeItemInfo->IsBuyCntLimit() && storeItemInfo->GetLeftCnt() < _buyCnt) {
    hooks.ShowHint(MsgCfgTool::GetMsgCfgFormat("StoreUI_NoBuyCnt", GetItemName()));
    return;
  }
  // In 64 bits: 999 pieces at a high price would wrap round in 32 and pass.
  const std::uint64_t total = static_cast<std::uint64_t>(_buyCnt) * storeItemInfo->GetPrice();
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  if (storeItemInfo->GetStoreType() == eStoreType::eST_Diamond && currency.GetCurrencyNumber(eCurrencyType::eCT_Diamond) < total) {
    hooks.ShowHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  if (storeItemInfo->GetStoreType() == eStoreType::eST_Gold && currency.GetCurrencyNumber(eCurrencyType::eCT_Gold) < total) {
    hooks.ShowHint(MsgCfgTool::GetMsgByMsgId("LackGold"));
    return;
  }
  // The same two rules that ListGoods filters fixed goods by, tested again with the state at the
  // moment of the press. A good whose store row is gone counts as locked.
  const StoreConfig* row = StoreConfigMgr::Instance().GetConfig(storeItemInfo->GetStoreId());
  if (row == nullptr || !StoreTool::IsStoreUnlock(row->UnlockType, row->Param1)) return;
  // An id of 0 means that the good needs no talk.
  if (row->IsUnlockTalkNpcId != 0 && !StylishUnlockPorts::Instance().IsNpcTalked(row->IsUnlockTalkNpcId)) return;
  StoreMgr::Instance().BuyItemReq(storeItemInfo->GetStoreId(), _buyCnt);
}
