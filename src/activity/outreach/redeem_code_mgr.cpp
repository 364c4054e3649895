/*
 * Sends a gift code together with the client's channel over the game connection and passes each
 * readable answer on as an event. Request and answer are not matched to each other, so listeners
 * hear answers to codes sent by other ways too.
 */
#include "activity/outreach/redeem_code_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_dialog_hooks.h"

void RedeemCodeMgr::Init() {
  HOTFIX_VOID(RedeemCodeMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_REDEEMCODE_RES, this, &RedeemCodeMgr::onReportBugRes);
}

void RedeemCodeMgr::Release() {
  HOTFIX_VOID(RedeemCodeMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_REDEEMCODE_RES, this, &RedeemCodeMgr::onReportBugRes);
}

void RedeemCodeMgr::SendRedeemCodeReq(const std::string& _code) {
  HOTFIX_VOID(RedeemCodeMgr, SendRedeemCodeReq, _code);
  pb::MsgRedeemCodeReq req;
  req.set_redeemcode(_code);
  req.set_channelcode(static_cast<std::uint32_t>(UIDialogHooks::Instance().ChannelId()));
  NetMgr::Instance().SendMsg(MSG_REDEEMCODE_REQ, req);
}

void RedeemCodeMgr::onReportBugRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgRedeemCodeRes>(data, "redeem code", "answer");
  // An unreadable answer ends here, and listeners are not told.
  if (!res) return;
  OnRedeemCodeResAction.Invoke(*res);
}
