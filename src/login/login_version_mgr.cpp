/*
 * Parses and compares client versions and passes the login server's version verdict on to
 * listeners. Init subscribes to NetMgr and Release must undo the same subscriptions; in between,
 * onCheckVersionRes turns each parsed answer into events.
 */
#include "login/login_version_mgr.h"
#include "core/util/hotfix_hook.h"


#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"

// "1.2.3" gives 1, 2 and 3. Text that fails to parse becomes 0.0.0, so two different malformed
// texts compare as equal in IsEqual.
GameVersionParseInfo GameVersionParseInfo::Parse(std::string_view text) {
  HOTFIX_STATIC_RET(GameVersionParseInfo, Parse, text);
  const ClientVersionNumbers v = ClientVersionNumbers::Parse(text).value_or(ClientVersionNumbers{});
  return GameVersionParseInfo{v.big, v.small, v.bug};
}

// A null pointer equals nothing, not even 0.0.0.
bool GameVersionParseInfo::IsEqual(const GameVersionParseInfo* other) const {
  HOTFIX_RET(GameVersionParseInfo, IsEqual, other);
  return other != nullptr && other->bigVersion == bigVersion && other->smallVersion == smallVersion &&
         other->bugVersion == bugVersion;
}

LoginVersionError CompareGameVersion(std::string_view newClientVersion, std::string_view clientVersion) {
  return ClientVersionNumbers::Compare(newClientVersion, clientVersion);
}

void LoginVersionMgr::Init() {
  HOTFIX_VOID(LoginVersionMgr, Init);
  NetMgr::Instance().OnConnectSuccEvent.Add(this, &LoginVersionMgr::onConnectSuccEvent);
  NetMgr::Instance().RegMsgAction(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, this, &LoginVersionMgr::onCheckVersionRes);
}

void LoginVersionMgr::Release() {
  HOTFIX_VOID(LoginVersionMgr, Release);
  NetMgr::Instance().OnConnectSuccEvent.Remove(this, &LoginVersionMgr::onConnectSuccEvent);
  NetMgr::Instance().UnRegMsgAction(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, this,
                                    &LoginVersionMgr::onCheckVersionRes);
}

void LoginVersionMgr::onCheckVersionRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::ClientToLoginServerCheckVersionRes>(data, "login", "version verdict");
  if (!res) return;
  const auto error = static_cast<LoginVersionError>(static_cast<std::int32_t>(res->errorcode()));
  // Every parsed verdict goes out here, accepted or not, and the finished event follows only for
  // code 0. The message is a local passed by reference, so a listener that needs it later must
  // copy it.
  OnVersionAction.Invoke(error, *res);
  if (res->errorcode() == 0) OnVersionCheckFinishedAction.Invoke();
}
