/*
 * Turns four server messages into stored state and events. Each handler parses first and, if that
 * fails, returns with the state untouched and no event raised. State is written before the event
 * is invoked, so a listener that calls the getters reads the new values. Init and Release must
 * name the same four message and handler pairs.
 */
#include "item/giftbag/gift_bag_mgr.h"

#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void GiftBagMgr::Init() {
  HOTFIX_VOID(GiftBagMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_GIFTBAG_INFO_SYNC, this, &GiftBagMgr::OnInfoSync);
  net.RegMsgAction(MSG_GIFTBAG_DIAMONDBUY_RES, this, &GiftBagMgr::OnDiamondBuyRes);
  net.RegMsgAction(MSG_GIFTBAG_OPENSELECTRUNEUI_RES, this, &GiftBagMgr::OnOpenRuneRes);
  net.RegMsgAction(MSG_GIFTBAG_SELECTRUNETYPE_RES, this, &GiftBagMgr::OnSelectRuneRes);
}

void GiftBagMgr::Release() {
  HOTFIX_VOID(GiftBagMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_GIFTBAG_INFO_SYNC, this, &GiftBagMgr::OnInfoSync);
  net.UnRegMsgAction(MSG_GIFTBAG_DIAMONDBUY_RES, this, &GiftBagMgr::OnDiamondBuyRes);
  net.UnRegMsgAction(MSG_GIFTBAG_OPENSELECTRUNEUI_RES, this, &GiftBagMgr::OnOpenRuneRes);
  net.UnRegMsgAction(MSG_GIFTBAG_SELECTRUNETYPE_RES, this, &GiftBagMgr::OnSelectRuneRes);
  // Forgets the synced bags and rune type, so after a new Init the getters report nothing until a
  // sync arrives. The events' listeners are not removed here.
  giftBagInfoDict.clear();
  runeType = eRuneTypeDef::eRDT_None;
}

// Changes no count locally; GetBuyCnt moves only when a later sync brings new numbers.
void GiftBagMgr::DiamonBuyReq(std::uint32_t _cfgId) {
  HOTFIX_VOID(GiftBagMgr, DiamonBuyReq, _cfgId);
  pb::MsgGiftBagDiamondBuyReq req;
  req.set_giftbagcfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_GIFTBAG_DIAMONDBUY_REQ, req);
}

// Returns a copy, so the caller's value outlives the clearing of the map by the next sync.
std::optional<pb::MsgGiftBagInfo> GiftBagMgr::GetGiftBagInfo(std::uint32_t _cfgId) const {
  const auto it = giftBagInfoDict.find(_cfgId);
  if (it == giftBagInfoDict.end()) return std::nullopt;
  return it->second;
}

std::uint32_t GiftBagMgr::GetBuyCnt(std::uint32_t _cfgId) const {
  const auto it = giftBagInfoDict.find(_cfgId);
  return it == giftBagInfoDict.end() ? 0u : it->second.daybuycnt();
}

void GiftBagMgr::OnInfoSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgGiftBagInfoSync>(std::move(_data), "gift bags", "gift bag sync");
  if (!sync) return;
  runeType = static_cast<eRuneTypeDef>(sync->selectrunetype());
  // Emptied before filling, so a bag the new sync leaves out is gone rather than stale.
  giftBagInfoDict.clear();
  // A bag listed twice keeps its last entry.
  for (const auto& info : sync->giftbaginfos()) giftBagInfoDict[info.cfgid()] = info;
  OnInfoUpdateAction.Invoke();
}

// The answer goes to the listeners whole and is not merged into giftBagInfoDict.
void GiftBagMgr::OnDiamondBuyRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgGiftBagDiamondBuyRes>(std::move(_data), "gift bags", "gift bag purchase answer");
  if (!res) return;
  OnDiamondBuyGiftBagAction.Invoke(*res);
}

void GiftBagMgr::OnOpenRuneRes(NetMsgData _data) {
  // Nothing in the answer is read beyond parsing it; its arrival alone resets the choice.
  if (!ParseOrLog<pb::MsgGiftBagOpenSelectRuneUIRes>(std::move(_data), "gift bags", "rune choice opening answer")) return;
  runeType = eRuneTypeDef::eRDT_None;
  OnOpenRuneResAction.Invoke();
}

void GiftBagMgr::OnSelectRuneRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgGiftBagSelectRuneTypeRes>(std::move(_data), "gift bags", "rune type answer");
  if (!res) return;
  runeType = static_cast<eRuneTypeDef>(res->runetype());
  OnSelectRuneResAction.Invoke();
}
