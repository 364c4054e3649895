/*
 * Answers a dropped game connection by connecting once more to the selected game server and
 * sending the stored account and token, while Run limits how long each step may take. Control
 * passes from onDisconnectAction through onConnectSuccEvent and onGateServerReconnRes to
 * onEnterMainGameAction, which is what counts as success. isReconnecting says whether an attempt
 * is under way, and loginReconState says which step it has reached. Failed attempts end at the
 * login screen through TriggerDisconnEvent, either from pauseReconnect or from a second
 * disconnect.
 */
#include "login/login_reconnect_module.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/game_process_mgr.h"
#include "core/loop/vask_process_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "login/login_host.h"
#include "net/parse_or_log.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "login/login_info_module.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "net/manager/net_mgr.h"
#include "proto/login.pb.h"

void LoginReconnectModule::Init() {
  HOTFIX_VOID(LoginReconnectModule, Init);
  reconStateTimeDict.fill(0.0f);
  LoginHost::Instance().Get().RegCheckCanWalk(this);
  // Kept in a member so that Release unsubscribes from the same manager that was subscribed here,
  // even if the host's answer has changed by then.
  subscribedVask = LoginHost::Instance().Get().IsVask();
  if (subscribedVask) {
    VaskProcessMgr::Instance().OnEnterMainGameAction.Add(this, &LoginReconnectModule::onEnterMainGameAction);
  } else {
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &LoginReconnectModule::onEnterMainGameAction);
  }
  NetMgr& net = NetMgr::Instance();
  net.OnConnectSuccEvent.Add(this, &LoginReconnectModule::onConnectSuccEvent);
  net.OnDisconnectAction.Add(this, &LoginReconnectModule::onDisconnectAction);
  net.RegMsgAction(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES, this, &LoginReconnectModule::onGateServerReconnRes);
  net.RegMsgAction(MSG_ACCOUNT_OTHERPLACE_LOGIN, this, &LoginReconnectModule::onAccountOtherPlaceLogin);
}

void LoginReconnectModule::Release() {
  HOTFIX_VOID(LoginReconnectModule, Release);
  LoginHost::Instance().Get().UnRegCheckCanWalk(this);
  if (subscribedVask) {
    VaskProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &LoginReconnectModule::onEnterMainGameAction);
  } else {
    GameProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &LoginReconnectModule::onEnterMainGameAction);
  }
  NetMgr& net = NetMgr::Instance();
  net.OnConnectSuccEvent.Remove(this, &LoginReconnectModule::onConnectSuccEvent);
  net.OnDisconnectAction.Remove(this, &LoginReconnectModule::onDisconnectAction);
  net.UnRegMsgAction(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES, this, &LoginReconnectModule::onGateServerReconnRes);
  net.UnRegMsgAction(MSG_ACCOUNT_OTHERPLACE_LOGIN, this, &LoginReconnectModule::onAccountOtherPlaceLogin);
}

// onDisconnectAction and onConnectSuccEvent dereference the selected server without a check of
// their own, so this test has to come first. An account id of 0 counts as no stored account.
bool LoginReconnectModule::isCanReconnect() const {
  return LoginMgr::Instance().GetLoginModule<LoginProcessModule>().GetSelectGateServerInfo().has_value() &&
         !LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN, "").empty() && LoginInfoModule::StoredAccountId() != 0;
}

void LoginReconnectModule::switchState(eLoginReconnectState state) {
  loginReconState = state;
  // Only the slot of the current state holds a time, and Run reads that slot. The state value is
  // the index, so a new enum value needs a larger array than the present four slots.
  reconStateTimeDict.fill(0.0f);
  reconStateTimeDict[static_cast<std::size_t>(state)] = engine::Time::realtimeSinceStartup();
  OnSwitchReconnStateAction.Invoke(state);
  // The waiting screen lives below the login layer and hears the state through the dialogs' relay.
  UIDialogHooks::Instance().OnReconnectStateChangeAction.Invoke(static_cast<std::int32_t>(state));
}

void LoginReconnectModule::onDisconnectAction() {
  // The disconnect has arrived, so the frame deadline set by pauseReconnect is no longer needed.
  backToLoginFrame.reset();
  if (loggedInElsewhere) {
    showLoggedInElsewhere();
    return;
  }
  ILoginHost& host = LoginHost::Instance().Get();
  if (host.CurrentStage() == eGS_Login) return;
  // A disconnect during an attempt means that attempt failed, so there is no second try.
  // pauseReconnect deletes the token before it closes the link, so its own disconnect also ends up
  // in this branch.
  if (isReconnecting || !isCanReconnect()) {
    ELOG_INFO("login: {}; back to the login screen", isReconnecting ? "the reconnection failed" : "no stored login to reconnect with");
    isReconnecting = false;
    LoginMgr::Instance().TriggerDisconnEvent();
    return;
  }
  if (host.CurrentStage() == eGS_Fight) host.LeaveFight();
  isReconnecting = true;
  const auto& server = *LoginMgr::Instance().GetLoginModule<LoginProcessModule>().GetSelectGateServerInfo();
  ELOG_INFO("login: reconnecting to game server {} at {}:{}", server.id, server.ip, server.port);
  NetMgr::Instance().Connect(server.ip, server.port);
  switchState(eLRS_GateServConnecting);
}

void LoginReconnectModule::onConnectSuccEvent() {
  // NetMgr raises this event for ordinary logins too; those are left alone.
  if (!isReconnecting) return;
  if (!isCanReconnect() || loginReconState != eLRS_GateServConnecting) {
    pauseReconnect();
    return;
  }
  pb::MsgClientToGateServerReconnectReq req;
  req.set_accountid(LoginInfoModule::StoredAccountId());
  req.set_accesstoken(LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN, ""));
  req.set_serverid(static_cast<std::uint32_t>(
      LoginMgr::Instance().GetLoginModule<LoginProcessModule>().GetSelectGateServerInfo()->id));
  NetMgr::Instance().SendMsg(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, req);
  switchState(eLRS_WaitingReconMsgRes);
}

void LoginReconnectModule::onGateServerReconnRes(NetMsgData data) {
  // An answer that arrives after the attempt was given up finds the state back at eLRS_None and is
  // dropped.
  if (loginReconState != eLRS_WaitingReconMsgRes) return;
  const auto res = ParseOrLog<pb::MsgClientToGateServerReconnectRes>(data, "login", "reconnection answer");
  if (!res) return;
  // Code 0 changes nothing here: the attempt stays open until the main game is entered, and the
  // answer time-out keeps running. An answer that can't be parsed is likewise left to that
  // time-out.
  if (res->errorcode() != 0) {
    ELOG_INFO("login: game server refused the reconnection with code {}", res->errorcode());
    pauseReconnect();
  }
}

void LoginReconnectModule::onAccountOtherPlaceLogin(NetMsgData) {
  ELOG_INFO("login: the game server says the account logged in elsewhere");
  // Set before Close, because onDisconnectAction checks this flag first and would otherwise try to
  // reconnect.
  loggedInElsewhere = true;
  // The disconnect this close raises tells the player.
  NetMgr::Instance().Close();
}

void LoginReconnectModule::showLoggedInElsewhere() {
  // Cleared at once, so that a later disconnect is handled as an ordinary one.
  loggedInElsewhere = false;
  if (isReconnecting) {
    isReconnecting = false;
    switchState(eLRS_None);
  }
  // Back to login only once the player has read why; a login from there ends the other session.
  LoginHost::Instance().Get().ShowMessageBoxOk("LoginReconnectModule_OtherPlaceLogin",
                                               [] { LoginMgr::Instance().TriggerDisconnEvent(); });
}

void LoginReconnectModule::onEnterMainGameAction() {
  // After a reconnection listeners get eLRS_Success and then eLRS_None; on a normal entry they get
  // eLRS_None alone. IsReconnecting is still true while the eLRS_Success listeners run.
  if (isReconnecting) switchState(eLRS_Success);
  isReconnecting = false;
  switchState(eLRS_None);
}

void LoginReconnectModule::Run() {
  HOTFIX_VOID(LoginReconnectModule, Run);
  // Checked before the isReconnecting test, since pauseReconnect has already cleared that flag
  // when it sets the deadline. The stage check avoids a second return when the disconnect has
  // already led to login.
  if (backToLoginFrame && engine::Time::frameCount() >= *backToLoginFrame) {
    backToLoginFrame.reset();
    if (LoginHost::Instance().Get().CurrentStage() != eGS_Login) LoginMgr::Instance().TriggerDisconnEvent();
  }
  if (!isReconnecting) return;
  const float entered = reconStateTimeDict[static_cast<std::size_t>(loginReconState)];
  const float elapsed = engine::Time::realtimeSinceStartup() - entered;
  // The limits are exclusive: a connection attempt begun at 100.0 s is still allowed at 106.0 s
  // and given up on the first frame after that.
  if ((loginReconState == eLRS_GateServConnecting && elapsed > kConnectTimeout) ||
      (loginReconState == eLRS_WaitingReconMsgRes && elapsed > kAnswerTimeout)) {
    pauseReconnect();
  }
}

// The flag and the stored login are cleared before Close, so a disconnect raised by it can't start
// another attempt. With the deadline two frames ahead, giving up at frame 500 makes Run act from
// frame 502, unless onDisconnectAction resets the deadline first.
void LoginReconnectModule::pauseReconnect() {
  isReconnecting = false;
  switchState(eLRS_None);
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNTID);
  NetMgr::Instance().Close();
  // The disconnect this close raises takes the player back to login; a socket that was already
  // down raises none, so Run does it once the network tick has had its chance.
  backToLoginFrame = engine::Time::frameCount() + kBackToLoginFrames;
}
