/*
 * Turns the server's status expiry message into OnStatusExpiredAction for as long as the module is
 * registered, from Init to Release.
 */
#include "ui/dialog/status_mgr.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/status.pb.h"

void StatusMgr::Init() {
  HOTFIX_VOID(StatusMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_STATUS_EXPIRED_SYNC, this, &StatusMgr::OnStatusExpiredSync);
}

void StatusMgr::Release() {
  HOTFIX_VOID(StatusMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_STATUS_EXPIRED_SYNC, this, &StatusMgr::OnStatusExpiredSync);
}

void StatusMgr::OnStatusExpiredSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgStatusExpiredSync>(data, "StatusMgr", "status expiry push");
  if (!msg) return;
  // The number is cast without a range check, so listeners have to pick out the types they know.
  OnStatusExpiredAction.Invoke(static_cast<eStatusType>(msg->statustype()));
}
