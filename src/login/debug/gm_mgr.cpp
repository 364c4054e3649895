/*
 * Wraps a text command in a protobuf message and sends it through NetMgr, in developer builds
 * only.
 */
#include "login/debug/gm_mgr.h"

#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"

void GMMgr::Init() { HOTFIX_VOID(GMMgr, Init); }
void GMMgr::Release() { HOTFIX_VOID(GMMgr, Release); }
void GMMgr::Run() { HOTFIX_VOID(GMMgr, Run); }

void GMMgr::SendMsg(const std::string& command) {
  HOTFIX_VOID(GMMgr, SendMsg, command);
  pb::GMCommandMsg msg;
  // The token line goes ahead of every command, not once per connection; msg is then reused with
  // its text replaced.
  if (!developerToken.empty()) {
    msg.set_gmcommand("developer " + developerToken);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, msg);
  }
  msg.set_gmcommand(command);
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, msg);
}
#endif
