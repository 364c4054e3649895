/*
 * Drives a login from the login server's address to the main game. ConnenctLoginServer gets the
 * address from the backend and connects; the server's greeting then leads either to a check of the
 * stored token or to a platform login. Success on both ways ends in requestPlayerServers, which
 * selects a game server without connecting: ConnectGateServer must be called for that.
 * Verification follows on the new connection, then the wait for the main game. Run is the
 * watchdog: it compares the stamps set by switchLoginState with their limits and shows a box or
 * starts the login again.
 */
#include "login/login_process_module.h"
#include "core/util/hotfix_hook.h"

#include <charconv>

#include "core/loop/game_process_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/random_source.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "login/login_host.h"
#include "login/login_info_module.h"
#include "login/login_mgr.h"
#include "login/login_reconnect_module.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/web/web_req.h"
#include "proto/login.pb.h"

namespace {

float Now() { return engine::Time::realtimeSinceStartup(); }

template <class T>
T ParseOr(const std::string& text, T fallback) {
  // Accepts only a text that is a number from end to end: with fallback 0, "17" gives 17, while
  // "17x", an empty text or a value too large for T gives 0.
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

// Pending web callbacks hold their own share of the flag, so they can still read it once the
// module is destroyed and return before touching this.
LoginProcessModule::~LoginProcessModule() { *alive = false; }

void LoginProcessModule::Init() {
  HOTFIX_VOID(LoginProcessModule, Init);
  NetMgr& net = NetMgr::Instance();
  net.OnConnectSuccEvent.Add(this, &LoginProcessModule::onConnectSuccEvent);
  auto& info = LoginMgr::Instance().GetLoginModule<LoginInfoModule>();
  info.OnLoginInfoUpdateAction.Add(this, &LoginProcessModule::onLoginInfoUpdateAction);
  info.OnLoginCheckSuccessAction.Add(this, &LoginProcessModule::onLoginCheckSuccessAction);
  GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &LoginProcessModule::onEnterMainGameAction);
  net.RegMsgAction(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, this, &LoginProcessModule::onLoginCheckAccessToken);
  net.RegMsgAction(MSG_CLIENT_TO_GATESERVER_VERIFY_RES, this, &LoginProcessModule::onGateServerVerifyRes);
}

// Undoes each registration of Init with the same object and method, then stops both routines,
// which would otherwise resume on a released module.
void LoginProcessModule::Release() {
  HOTFIX_VOID(LoginProcessModule, Release);
  NetMgr& net = NetMgr::Instance();
  net.OnConnectSuccEvent.Remove(this, &LoginProcessModule::onConnectSuccEvent);
  auto& info = LoginMgr::Instance().GetLoginModule<LoginInfoModule>();
  info.OnLoginInfoUpdateAction.Remove(this, &LoginProcessModule::onLoginInfoUpdateAction);
  info.OnLoginCheckSuccessAction.Remove(this, &LoginProcessModule::onLoginCheckSuccessAction);
  GameProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &LoginProcessModule::onEnterMainGameAction);
  net.UnRegMsgAction(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, this, &LoginProcessModule::onLoginCheckAccessToken);
  net.UnRegMsgAction(MSG_CLIENT_TO_GATESERVER_VERIFY_RES, this, &LoginProcessModule::onGateServerVerifyRes);
  engine::StopRoutine(platformLoginHandle);
  engine::StopRoutine(retryHandle);
}

void LoginProcessModule::Logout() {
  HOTFIX_VOID(LoginProcessModule, Logout);
  // An empty address makes the next ConnenctLoginServer ask the backend again instead of reusing
  // the old server.
  loginServIp.clear();
  loginServPort = 0;
  switchLoginState(eLS_None);
}

void LoginProcessModule::switchLoginState(eLoginState state) {
  HOTFIX_VOID(LoginProcessModule, switchLoginState, state);
  loginState = state;
  const float now = Now();
  // A state entered again while its stamp is still armed keeps it: the connection-down rule
  // restarts the road every 7 to 14 s and changes the state alone, so restamping would keep the
  // 10 s and 15 s time-outs of the login server from ever showing their box.
  const auto stamp = [now](float kept) { return kept != 0.0f ? kept : now; };
  // The old stamps are copied before the next line zeroes them; 0 means not armed, and afterwards
  // at most the new state's stamp is set.
  const float kept[] = {webInfoReqTime, connectLoginServerReqTime, platformLoginReqTime, sendVerifyTime, waitingGSRetTime};
  platformLoginReqTime = connectLoginServerReqTime = webInfoReqTime = sendVerifyTime = waitingGSRetTime = 0.0f;
  bool waiting = false;
  switch (state) {
    case eLS_WebLoginInfo: webInfoReqTime = stamp(kept[0]); waiting = true; break;
    case eLS_LSConnecting: connectLoginServerReqTime = stamp(kept[1]); waiting = true; break;
    case eLS_PlatformLogin: platformLoginReqTime = stamp(kept[2]); break;
    case eLS_GTSVertifying: sendVerifyTime = stamp(kept[3]); break;
    case eLS_WaitingPlayerInfo: waitingGSRetTime = stamp(kept[4]); waiting = true; break;
    case eLS_None:
    case eLS_GSConnecting:
    case eLS_EnterGame: break;
  }
  LoginHost::Instance().Get().ShowWaiting(waiting);
}

void LoginProcessModule::ConnenctLoginServer() {
  HOTFIX_VOID(LoginProcessModule, ConnenctLoginServer);
  reconnectTime = Now();
  if (!loginServIp.empty()) {
    // A second Connect is skipped while one is under way. Whoever wants a fresh attempt must first
    // move loginState away from eLS_LSConnecting, as Run does.
    if (loginState != eLS_LSConnecting) {
      switchLoginState(eLS_LSConnecting);
      greeted = false;
      NetMgr::Instance().Connect(loginServIp, static_cast<std::int32_t>(loginServPort));
    }
    return;
  }
  if (loginState == eLS_WebLoginInfo) return;
  switchLoginState(eLS_WebLoginInfo);
  WebReqLoginServerInfo::Req([this, alive = alive](const std::optional<TirqPHPReturn_GameLoginServerInfo>& info) {
    if (!*alive) return;
    if (!info || info->port <= 0 || info->port > 65535) {
      if (info) ELOG_WARN("login: login server address with port {} refused", info->port);
      ShowMsgBox("LoginProcessModule_3", [this] { ConnenctLoginServer(); });
      return;
    }
    switchLoginState(eLS_LSConnecting);
    loginServIp = info->ip;
    loginServPort = static_cast<std::uint32_t>(info->port);
    // Cleared before Connect, so a greeting from an earlier connection cannot count for this one.
    greeted = false;
    NetMgr::Instance().Connect(loginServIp, info->port);
    isInited = true;
  });
}

bool LoginProcessModule::IsConnectedTo(const std::string& ip, std::int32_t port) const {
  return NetMgr::Instance().IsSocketConnect(ip, port);
}

bool LoginProcessModule::IsConnectLoginServer() const {
  HOTFIX_RET(LoginProcessModule, IsConnectLoginServer);
  return IsConnectedTo(loginServIp, static_cast<std::int32_t>(loginServPort));
}

// Handles connections to either server. Only one that matches the selected game server sends the
// verification; a login server connection waits for the greeting, and nothing is sent while
// LoginReconnectModule reports a reconnect.
void LoginProcessModule::onConnectSuccEvent() {
  LoginHost::Instance().Get().ShowWaiting(false);
  if (!serverInfoItem) return;
  if (LoginMgr::Instance().GetLoginModule<LoginReconnectModule>().IsReconnecting()) return;
  if (!IsConnectedTo(serverInfoItem->ip, serverInfoItem->port)) return;
  pb::ClienttoGateServerVerifyReq req;
  req.set_accountid(LoginInfoModule::StoredAccountId());
  req.set_accesstoken(LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN, ""));
  req.set_serverid(static_cast<std::uint32_t>(serverInfoItem->id));
  NetMgr::Instance().SendMsg(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, req);
  switchLoginState(eLS_GTSVertifying);
}

void LoginProcessModule::onLoginInfoUpdateAction() {
  greeted = true;
  const std::uint64_t accountId = LoginInfoModule::StoredAccountId();
  const std::string token = LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN, "");
  const std::int32_t serverId = ParseOr<std::int32_t>(LocalSave::GetString(LocalSaveDef::LOGIN_SERVERID, "0"), 0);
  // The token check needs all three values: account 42 and a token but no saved server id still
  // lead to a platform login.
  if (accountId != 0 && serverId != 0 && !token.empty()) {
    pb::MsgClientLoginCheckAccessTokenReq req;
    req.set_accountid(accountId);
    req.set_accesstoken(token);
    req.set_serverid(static_cast<std::uint32_t>(serverId));
    // loginState stays eLS_LSConnecting until the answer; while the connection holds, greeted
    // keeps the 15 s limit from firing.
    NetMgr::Instance().SendMsg(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, req);
    return;
  }
  platformLogin();
}

void LoginProcessModule::onLoginCheckAccessToken(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgClientLoginCheckAccessTokenRes>(data, "login", "token check answer");
  if (!res) return;
  // Only 0 accepts; every other code is a refusal.
  if (res->errorcode() != 0) {
    // With both values gone the next greeting goes straight to the platform login instead of
    // offering the refused token again.
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNTID);
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
    platformLogin();
    return;
  }
  onLoginCheckSuccessAction();
}

void LoginProcessModule::platformLogin() {
  // A second call replaces a routine that is still waiting, so two of them cannot both raise the
  // action.
  engine::StopRoutine(platformLoginHandle);
  platformLoginHandle = engine::StartRoutine(platformLoginCO());
}

// Waits frame by frame until the socket is connected to the login server. The loop has no time
// limit of its own; a new platformLogin or Release stops it.
engine::Routine LoginProcessModule::platformLoginCO() {
  while (!IsConnectLoginServer()) co_await engine::NextFrame();
  switchLoginState(eLS_PlatformLogin);
  OnPlatformLoginAction.Invoke();
}

void LoginProcessModule::onLoginCheckSuccessAction() { requestPlayerServers(); }

void LoginProcessModule::requestPlayerServers() {
  WebReqPlayerServers::Req([this, alive = alive](const std::optional<TirqPHPReturn_GameRecentServerInfoList>& list) {
    if (!*alive) return;
    if (list) {
      // Recent servers win over recommended ones, and in each list the first entry counts. With no
      // recent server and recommended 7 and 9, server 7 is selected.
      for (const auto* servers : {&list->recentServers, &list->recommendServers}) {
        if (servers->has_value() && !(*servers)->empty()) {
          SetSelectGateServer((*servers)->front());
          return;
        }
      }
    }
    LoginHost::Instance().Get().ShowConfirmYesNo(
        "TirqSDKGameOrderIdMgr_3", "LoginProcessModule_5", "TirqSDKAPIPayMgr_11", "VersionUI_UpdateForcedExit",
        [this] {
          engine::StopRoutine(retryHandle);
          retryHandle = engine::StartRoutine(retryServerListCO());
        },
        [] { LoginHost::Instance().Get().Quit(); });
  });
}

engine::Routine LoginProcessModule::retryServerListCO() {
  co_await engine::WaitSeconds(kServerListRetrySeconds);
  requestPlayerServers();
}

void LoginProcessModule::SetSelectGateServer(const TirqPHPReturn_GameServerInfoItem& item) {
  HOTFIX_VOID(LoginProcessModule, SetSelectGateServer, item);
  serverInfoItem = item;
  // Raised after the choice is stored, so a listener can call ConnectGateServer right away.
  OnSelectLoginGateServerAction.Invoke();
}

void LoginProcessModule::ConnectGateServer() {
  HOTFIX_VOID(LoginProcessModule, ConnectGateServer);
  if (!serverInfoItem) return;
  LocalSave::SetString(LocalSaveDef::LOGIN_SERVERID, std::to_string(serverInfoItem->id));
  LocalSave::SetString(LocalSaveDef::LOGIN_SERVERNAME, serverInfoItem->name.value_or(""));
  reconnectTime = Now();
  NetMgr::Instance().Connect(serverInfoItem->ip, serverInfoItem->port);
  switchLoginState(eLS_GSConnecting);
}

void LoginProcessModule::onGateServerVerifyRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::ClienttoGateServerVerifyRes>(data, "login", "verification answer");
  if (!res) return;
  sendVerifyTime = 0.0f;
  if (res->errorcode() == 0) {
    switchLoginState(eLS_WaitingPlayerInfo);
    return;
  }
  ELOG_INFO("login: game server refused the account with code {}", res->errorcode());
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNTID);
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
  LoginMgr::Instance().EnterGameHandler();
}

void LoginProcessModule::onEnterMainGameAction() { switchLoginState(eLS_EnterGame); }

void LoginProcessModule::ShowMsgBox(const std::string& text, std::function<void()> onOk) {
  HOTFIX_VOID(LoginProcessModule, ShowMsgBox, text, onOk);
  ILoginHost& host = LoginHost::Instance().Get();
  host.ShowWaiting(false);
  // During a stage switch or in the main stage no box appears and onOk is dropped, never called.
  if (host.IsInSwitchStage() || host.CurrentStage() == eGS_Main) return;
  host.ShowMessageBoxOk(text, std::move(onOk));
}

void LoginProcessModule::Run() {
  HOTFIX_VOID(LoginProcessModule, Run);
  ILoginHost& host = LoginHost::Instance().Get();
  // While the host reports a box on display the checks pause, but the stamps keep ageing.
  if (!isInited || host.CurrentStage() != eGS_Login || host.IsInSwitchStage() || host.IsBlockingScreenVisible()) return;
  const float now = Now();
  const auto restart = [] { LoginMgr::Instance().EnterGameHandler(); };
  if (webInfoReqTime != 0.0f && loginState == eLS_WebLoginInfo && now - webInfoReqTime > kWebInfoTimeout) {
    webInfoReqTime = 0.0f;
    ELOG_WARN("login: the backend gave no login server address in {:g} s", kWebInfoTimeout);
    ShowMsgBox("LoginProcessModule_0", [this] { ConnenctLoginServer(); });
    return;
  }
  const bool connected = NetMgr::Instance().IsConnected();
  // A login server that takes the connection and never greets is as overdue as one that never
  // takes it; its silent connection is dropped, so the box's retry connects anew.
  const bool silent = connected && IsConnectLoginServer() && !greeted;
  if (connectLoginServerReqTime != 0.0f && loginState == eLS_LSConnecting && (!connected || silent) &&
      now - connectLoginServerReqTime > kLoginServerTimeout) {
    // The zeroed stamp makes the box appear once per armed wait and lets a retry arm a new 15 s.
    connectLoginServerReqTime = 0.0f;
    if (silent) {
      ELOG_WARN("login: the login server at {}:{} took the connection but has not greeted in {:g} s", loginServIp,
                loginServPort, kLoginServerTimeout);
      NetMgr::Instance().Close();
    } else {
      ELOG_WARN("login: no connection to the login server at {}:{} in {:g} s", loginServIp, loginServPort, kLoginServerTimeout);
    }
    ShowMsgBox("LoginProcessModule_0", [this] {
      // Opens the guard in ConnenctLoginServer, which would otherwise take the old attempt as
      // still running and not connect.
      loginState = eLS_None;
      ConnenctLoginServer();
    });
    return;
  }
  if (!connected) {
    // Drawn anew on each Run, so the delay is not fixed: a draw of 0.5 gives 7 + 0.5 * 7 = 10.5 s,
    // and past 7 s a restart becomes likelier the longer the connection is down.
    const float wait = kReconnectMin + static_cast<float>(RandomSource::NextDouble()) * (kReconnectMax - kReconnectMin);
    if (now - reconnectTime > wait) {
      ELOG_INFO("login: not connected; starting the login again");
      // Assigned directly, since switchLoginState would clear the stamps. With a connecting stamp
      // of 100 and a restart at 110, the login server box is still due after 115.
      loginState = eLS_None;
      restart();
      // Needed because the restart may first wait for the backend and not reach
      // ConnenctLoginServer yet; the next Run could then restart again.
      reconnectTime = now;
    }
    return;
  }
  // Reached only with a live connection; a lost one is handled above. A stamp of 50 fires once now
  // exceeds 58.
  if (sendVerifyTime != 0.0f && loginState == eLS_GTSVertifying && now - sendVerifyTime > kVerifyTimeout) {
    sendVerifyTime = 0.0f;
    ELOG_WARN("login: the game server has not answered the verification in {:g} s", kVerifyTimeout);
    ShowMsgBox("LoginProcessModule_1", restart);
  }
  if (waitingGSRetTime != 0.0f && loginState == eLS_WaitingPlayerInfo && now - waitingGSRetTime > kPlayerInfoTimeout) {
    waitingGSRetTime = 0.0f;
    ELOG_WARN("login: the game server has sent no player data in {:g} s", kPlayerInfoTimeout);
    ShowMsgBox("LoginProcessModule_2", restart);
  }
}
