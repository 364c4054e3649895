/*
 * Carries problem reports to the game server and, between Init and Release, raises an event for
 * each parsed reply that has a subscriber. Replies are not matched to the reports they answer.
 */
#include "login/setting/report_bug_mgr.h"

#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/report_bug.pb.h"

void ReportBugMgr::Init() {
  HOTFIX_VOID(ReportBugMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_REPORT_BUG_RES, this, &ReportBugMgr::OnReportBugRes);
}

void ReportBugMgr::Release() {
  HOTFIX_VOID(ReportBugMgr, Release);
  // Takes the same message, object and method as Init, to undo that registration.
  NetMgr::Instance().UnRegMsgAction(MSG_REPORT_BUG_RES, this, &ReportBugMgr::OnReportBugRes);
}

void ReportBugMgr::Run() { HOTFIX_VOID(ReportBugMgr, Run); }

void ReportBugMgr::ReportBufReq(const std::string& text) {
  HOTFIX_VOID(ReportBugMgr, ReportBufReq, text);
  pb::MsgReportBugReq req;
  req.set_reportbug(text);
  NetMgr::Instance().SendMsg(MSG_REPORT_BUG_REQ, req);
}

void ReportBugMgr::OnReportBugRes(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgReportBugRes>(data, "bug report", "report reply");
  // An unreadable reply is dropped here.
  if (!msg || !OnReportBugResAction.HasSubscribers()) return;
  OnReportBugResAction.Invoke(*msg);
}
