#include "login/login_version_mgr.h"
#include "core/util/hotfix_hook.h"

#include <array>
#include <charconv>

#include "engine/log/log.h"
#include "net/manager/net_mgr.h"

GameVersionParseInfo GameVersionParseInfo::Parse(std::string_view text) {
  HOTFIX_STATIC_RET(GameVersionParseInfo, Parse, text);
  std::array<std::uint32_t, 3> parts{};
  std::size_t index = 0;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (;;) {
    if (index == parts.size()) return {};
    const auto [next, ec] = std::from_chars(at, end, parts[index]);
    if (ec != std::errc() || next == at) return {};
    ++index;
    if (next == end) break;
    if (*next != '.') return {};
    at = next + 1;
  }
  if (index != parts.size()) return {};
  return GameVersionParseInfo{parts[0], parts[1], parts[2]};
}

bool GameVersionParseInfo::IsEqual(const GameVersionParseInfo* other) const {
  HOTFIX_RET(GameVersionParseInfo, IsEqual, other);
  return other != nullptr && other->bigVersion == bigVersion && other->smallVersion == smallVersion &&
         other->bugVersion == bugVersion;
}

LoginVersionError CompareGameVersion(std::string_view newClientVersion, std::string_view clientVersion) {
  const GameVersionParseInfo n = GameVersionParseInfo::Parse(newClientVersion);
  const GameVersionParseInfo c = GameVersionParseInfo::Parse(clientVersion);
  if (c.bigVersion != n.bigVersion) {
    return c.bigVersion < n.bigVersion ? LoginVersionError_BigVersionError : LoginVersionError_None;
  }
  if (c.smallVersion != n.smallVersion) {
    return c.smallVersion < n.smallVersion ? LoginVersionError_SmallVersionError : LoginVersionError_None;
  }
  return c.bugVersion < n.bugVersion ? LoginVersionError_BugVersionError : LoginVersionError_None;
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
  const auto res = ProtocolTools::ParseFrom<pb::ClientToLoginServerCheckVersionRes>(data);
  if (!res) {
    ELOG_WARN("login: unreadable version verdict ignored");
    return;
  }
  const auto error = static_cast<LoginVersionError>(static_cast<std::int32_t>(res->errorcode()));
  OnVersionAction.Invoke(error, *res);
  if (res->errorcode() == 0) OnVersionCheckFinishedAction.Invoke();
}
