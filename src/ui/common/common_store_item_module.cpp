/*
 * Gives the buy-count dialog what it shows about one common store good, and sends the purchase.
 * The constructor looks up the config row once and the getters answer from it, with empty or zero
 * values when there is none. OnBuyButtonClicked passes the count to CheckBuy, which decides
 * without changing anything, and then shows a hint, does nothing or sends the request.
 */
#include "ui/common/common_store_item_module.h"

#include <string>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "item/manager/item_mgr.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/common_store_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"

CommonStoreItemModule::CommonStoreItemModule(std::optional<pb::MsgCommonStoreItem> _msgStoreItem)
    : msgStoreItem(std::move(_msgStoreItem)) {
  // The row stays owned by the config manager. A null, as for an unknown id, is what the checks in
  // the other methods look for.
  if (msgStoreItem) commonStoreItemCfg = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id());
}

std::uint32_t CommonStoreItemModule::GetPrice() { return commonStoreItemCfg != nullptr ? commonStoreItemCfg->CostStorePoint : 0u; }

std::optional<RewardItem> CommonStoreItemModule::GetRewardItem() {
  return commonStoreItemCfg != nullptr ? commonStoreItemCfg->GetRewardItem() : std::nullopt;
}

std::string CommonStoreItemModule::GetItemName() {
  if (commonStoreItemCfg == nullptr) return std::string();
  // An item id wins over a pet id when a row has both; the description and the owned number choose
  // in the same order.
  if (commonStoreItemCfg->ItemId != 0) {
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(commonStoreItemCfg->ItemId);
    return item != nullptr ? item->Name.value_or("") : std::string();
  }
  if (commonStoreItemCfg->PetId != 0) {
    const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(commonStoreItemCfg->PetId));
    return pet != nullptr ? pet->Name.value_or("") : std::string();
  }
  return std::string();
}

std::string CommonStoreItemModule::GetItemDesc() {
  if (commonStoreItemCfg == nullptr) return std::string();
  if (commonStoreItemCfg->ItemId != 0) {
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(commonStoreItemCfg->ItemId);
    return item != nullptr ? item->Description.value_or("") : std::string();
  }
  if (commonStoreItemCfg->PetId != 0) {
    const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(commonStoreItemCfg->PetId));
    return pet != nullptr ? pet->PetDexIntro.value_or("") : std::string();
  }
  return std::string();
}

std::string CommonStoreItemModule::GetItemOwnNumber() {
  if (commonStoreItemCfg == nullptr) return std::string();
  if (commonStoreItemCfg->ItemId != 0) return std::to_string(ItemMgr::Instance().GetItemNumber(commonStoreItemCfg->ItemId));
  if (commonStoreItemCfg->PetId != 0) return std::to_string(PetMgr::Instance().GetPetNumber(commonStoreItemCfg->PetId));
  return std::string();
}

void CommonStoreItemModule::SetCurrencySprite(engine::UISprite* _currencySprite) {
  if (commonStoreItemCfg == nullptr) return;
  if (ICommonStoreHandler* handler =
          CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(commonStoreItemCfg->StoreType))) {
    CommonUITool::SetCurrencyType(_currencySprite, handler->GetCurrencyType());
  }
}

// The order of the tests decides which hint the player sees: when the currency and the daily limit
// both fall short, the lack of currency is reported. Missing data, a zero count and a closed guild
// lock end silently as Nothing.
CommonStoreItemModule::BuyCheck CommonStoreItemModule::CheckBuy(std::uint32_t _buyCnt) const {
  if (!msgStoreItem || _buyCnt == 0 || commonStoreItemCfg == nullptr) return BuyCheck::Nothing;
  const CommonStoreItemConfig& cfg = *commonStoreItemCfg;
  // Applies to the guild store's goods with an unlock level; a player in no guild is refused
  // before the levels are compared.
  if (static_cast<eCommonStoreDef>(cfg.StoreType) == eCommonStoreDef::eCSD_Consortia && cfg.UnlockConsortiaLevel != 0) {
    const CommonStoreHosts& hosts = CommonStoreHosts::Instance();
    if (!hosts.IsJoinedConsortia()) return BuyCheck::Nothing;
    if (static_cast<std::int64_t>(hosts.GetConsortiaLv()) < static_cast<std::int64_t>(cfg.UnlockConsortiaLevel)) return BuyCheck::Nothing;
  }
  ICommonStoreHandler* handler = CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(cfg.StoreType));
  if (handler == nullptr) return BuyCheck::Nothing;
  // Multiplied in 64 bits, since 70000 pieces at 70000 points come to 4,900,000,000, more than 32
  // bits hold.
  const std::uint64_t cost = static_cast<std::uint64_t>(_buyCnt) * cfg.CostStorePoint;
  if (CurrencyMgr::Instance().GetCurrencyNumber(handler->GetCurrencyType()) < cost) return BuyCheck::LackCurrency;
  // With a limit of 5 and 3 bought today, 2 more pass and 3 are refused. A limit of 0 skips the
  // test.
  if (cfg.DayBuyCnt != 0 && static_cast<std::uint64_t>(msgStoreItem->todaybuycnt()) + _buyCnt > cfg.DayBuyCnt) {
    return BuyCheck::OverDayBuyMaxCnt;
  }
  return BuyCheck::Send;
}

void CommonStoreItemModule::OnBuyButtonClicked(std::uint32_t _buyCnt) {
  switch (CheckBuy(_buyCnt)) {
    case BuyCheck::Nothing:
      return;
    case BuyCheck::LackCurrency: {
      // The row and the handler need no null test here, because CheckBuy returns LackCurrency
      // after it has found both.
      const auto type = CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(commonStoreItemCfg->StoreType))->GetCurrencyType();
      const std::string currencyName = MsgCfgTool::GetMsgByMsgId("CurrencyName_" + std::to_string(static_cast<std::int32_t>(type)));
      UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("LackCurrency", currencyName));
      return;
    }
    case BuyCheck::OverDayBuyMaxCnt:
      UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("CommonStoreOverDayBuyMaxCnt"));
      return;
    case BuyCheck::Send:
      break;
  }
  pb::MsgCommonStoreBuyStoreItemReq req;
  req.set_id(commonStoreItemCfg->ID);
  req.set_buynumber(_buyCnt);
  NetMgr::Instance().SendMsg(MSG_COMMONSTORE_BUYSTOREITEM_REQ, req);
  // The dialog closes as soon as the request is handed over, without waiting for an answer;
  // neither the currency nor today's count is changed here.
  if (const auto& close = CommonStoreHosts::Instance().closeBuyItemUI) close();
}
