/*
 * Keeps the player's charge state from the server and passes payment news on to subscribers. The
 * charge state push is the one message that changes what is stored; the first-charge, gift bag and
 * payment pushes only raise their events. Within the stored state, counts are merged row by row
 * while the totals and the list of claimed rewards are replaced. A message that fails to parse
 * changes nothing and raises no event.
 */
#include "store/manager/charge_mgr.h"

#include <algorithm>

#include "config/tables/charge_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void ChargeMgr::Init() {
  HOTFIX_VOID(ChargeMgr, Init);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &ChargeMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CHARGE_USER_CHARGE_INFO_SYNC, this, &ChargeMgr::onChargeInfoSync);
  net.RegMsgAction(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, this, &ChargeMgr::onFirstChargeRwdSync);
  net.RegMsgAction(MSG_CHARGE_GIFTBAG_INFO_SYNC, this, &ChargeMgr::onGiftBagInfoSync);
  net.RegMsgAction(MSG_CHARGE_SUCCESS_SYNC, this, &ChargeMgr::onChargeSuccessSync);
}

void ChargeMgr::Release() {
  HOTFIX_VOID(ChargeMgr, Release);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &ChargeMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_CHARGE_USER_CHARGE_INFO_SYNC, this, &ChargeMgr::onChargeInfoSync);
  net.UnRegMsgAction(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, this, &ChargeMgr::onFirstChargeRwdSync);
  net.UnRegMsgAction(MSG_CHARGE_GIFTBAG_INFO_SYNC, this, &ChargeMgr::onGiftBagInfoSync);
  net.UnRegMsgAction(MSG_CHARGE_SUCCESS_SYNC, this, &ChargeMgr::onChargeSuccessSync);
}

// A row the server never pushed counts as 0 charges.
std::uint32_t ChargeMgr::GetChargeNumber(std::uint32_t chargeCfgId) const {
  HOTFIX_RET(ChargeMgr, GetChargeNumber, chargeCfgId);
  const auto it = chargeCountDict.find(chargeCfgId);
  return it == chargeCountDict.end() ? 0u : it->second;
}

bool ChargeMgr::IsGetFirstChargeRwd(std::uint32_t firstChargeRwdCfgId) const {
  HOTFIX_RET(ChargeMgr, IsGetFirstChargeRwd, firstChargeRwdCfgId);
  return std::find(firstChargeRwdCfgList.begin(), firstChargeRwdCfgList.end(), firstChargeRwdCfgId) != firstChargeRwdCfgList.end();
}

// Stops at the first configured reward not yet claimed. With rows in the table it is false before
// the first push; with an empty table it is true.
bool ChargeMgr::IsGetAllFirstChargeRwd() const {
  HOTFIX_RET(ChargeMgr, IsGetAllFirstChargeRwd);
  for (const auto& [id, row] : FirstChargeRewardConfigMgr::Instance().config) {
    if (!IsGetFirstChargeRwd(row->ID)) return false;
  }
  return true;
}

void ChargeMgr::onChargeInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgChargeUserInfoSync>(data, "charge", "charge state push");
  if (!sync) return;
  // A push names only the rows it changes; the others keep their counts.
  for (const pb::MsgChargeUserInfo& info : sync->chargeinfo()) chargeCountDict[info.chargeid()] = info.chargenumber();
  // From here on the push is the full state, unlike the counts above. If one push lists rewards 1
  // and 2 as claimed and the next only 2, then 1 no longer counts as claimed.
  payRealCurrencyNumber = sync->chargecurrencynumber();
  todayTotalCostCurrencyNumber = sync->todaytotalcostcurrencynumber();
  todayBuyDiamondCostCurrencyNumber = sync->todaybuydiamondcostcurrencynumber();
  firstChargeRwdCfgList.assign(sync->hadgetfirstchargerwdcfgid().begin(), sync->hadgetfirstchargerwdcfgid().end());
  // Raised last, so a handler reads counts, totals and rewards from the same push.
  OnChargeInfoAction.Invoke();
}

void ChargeMgr::onFirstChargeRwdSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgChargeFirstChargeRewardSync>(data, "charge", "first-charge push");
  if (!sync) return;
  // Hands on the id without adding it to the claimed list; IsGetFirstChargeRwd changes its answer
  // with the next charge state push.
  OnFirstChargeRewardAction.Invoke(sync->firstchargerwdcfgid());
}

void ChargeMgr::onGiftBagInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgChargeGiftBagInfoSync>(data, "charge", "gift bag push");
  if (!sync) return;
  // The message lives only until this method returns, so a subscriber that needs it later must
  // copy it.
  OnChargeGiftBagAction.Invoke(*sync);
}

void ChargeMgr::onChargeSuccessSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgChargeSuccessSync>(data, "charge", "payment push");
  if (!sync) return;
  // Only names the charge that was paid. GetChargeNumber keeps its old value until a charge state
  // push brings the new count.
  OnPaySuccessAction.Invoke(sync->chargeid());
}

// Clearing the counts matters because pushes merge into them: a row the next role's push does not
// name would otherwise keep the previous role's count. No event is raised.
void ChargeMgr::OnDisConnecAction() {
  chargeCountDict.clear();
  firstChargeRwdCfgList.clear();
  payRealCurrencyNumber = 0;
  todayTotalCostCurrencyNumber = 0;
  todayBuyDiamondCostCurrencyNumber = 0;
}
