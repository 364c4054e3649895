/*
 * Answers the channel SDK's questions and requests by passing them to the login, message, web, UI
 * and guild code. The class keeps no state of its own; each call looks up the manager or screen it
 * needs. Nearly every method starts with a hotfix hook that is given the method's arguments, and
 * the native body follows it. Missing screens or login modules lead to a log line or an empty
 * answer.
 */
#include "modules/client_channel_host.h"
#include "core/util/hotfix_hook.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "engine/log/log.h"
#include "guild/script/consortia_scripts.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/ui/select_login_ui.h"
#include "modules/client_boxes.h"
#include "world/player/player_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req.h"
#include "ui/dialog/message_box_ui.h"

using PlovFramework::SDKChannelHost;

namespace {

// Checks for the login manager before using it, so a question asked before login starts does not
// create one. Callers must be ready for null.
LoginProcessModule* Process() {
  if (!LoginMgr::HasInstance()) return nullptr;
  return LoginMgr::Instance().FindLoginModule<LoginProcessModule>();
}

}  // namespace

bool ClientChannelHost::IsConnectLoginServer() const {
  HOTFIX_RET(ClientChannelHost, IsConnectLoginServer);
  const LoginProcessModule* process = Process();
  // No login manager, no process module and no connection all read as false.
  return process != nullptr && process->IsConnectLoginServer();
}

std::string ClientChannelHost::GetMsgByMsgId(const std::string& msgId) const {
  HOTFIX_RET(ClientChannelHost, GetMsgByMsgId, msgId);
  return MsgCfgTool::GetMessage(msgId);
}

void ClientChannelHost::ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) {
  HOTFIX_VOID(ClientChannelHost, ShowMessageBoxOk, content, okAction);
  // The move has to come after the hook, which is handed the same callback; moved earlier, the
  // hook would see an empty one.
  ShowClientMessageBoxOk(content, std::move(okAction));
}

void ClientChannelHost::ShowMessageBoxYesNo(const std::string& content, std::function<void()> yes, std::function<void()> no) {
  HOTFIX_VOID(ClientChannelHost, ShowMessageBoxYesNo, content, yes, no);
  // The move happens only inside this branch. Without a screen neither callback runs, so the
  // channel gets no answer to its question.
  if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, content, std::move(yes), std::move(no), true);
  } else {
    ELOG_WARN("channel: no message box screen for: {}", content);
  }
}

void ClientChannelHost::QuitApplication() {
  HOTFIX_VOID(ClientChannelHost, QuitApplication);
  LoginHost::Instance().Get().Quit();
}

void ClientChannelHost::ReqLoginVerify(std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
                                       const std::optional<std::string>& extValue, VerifyCallback callback) {
                                         HOTFIX_VOID(ClientChannelHost, ReqLoginVerify, loginType, token, channelAccountId, extValue, callback);
  // The callback goes on to the web request, so the answer arrives through it and not from this
  // call.
  WebReqLoginVerify::Req(loginType, token, channelAccountId, extValue, std::move(callback));
}

void ClientChannelHost::SDKPHPLoginReq(const std::string& token, const std::string& extraParams) {
  HOTFIX_VOID(ClientChannelHost, SDKPHPLoginReq, token, extraParams);
  LoginMgr::Instance().SDKPHPLoginReq(token, extraParams);
}

std::string ClientChannelHost::GetConfigMessage(const std::string& key) const {
  HOTFIX_RET(ClientChannelHost, GetConfigMessage, key);
  return MsgCfgTool::GetMessage(key);
}

std::optional<TirqPHPReturn_GameServerInfoItem> ClientChannelHost::GetSelectGateServerInfo() const {
  const LoginProcessModule* process = Process();
  // An empty result covers both a missing login process and whatever emptiness the process itself
  // reports.
  return process != nullptr ? process->GetSelectGateServerInfo() : std::nullopt;
}

bool ClientChannelHost::IsVaskEdition() const {
  HOTFIX_RET(ClientChannelHost, IsVaskEdition);
  return LoopPorts::IsVask();
}

void ClientChannelHost::RaiseSDKLoginSuccess() {
  HOTFIX_VOID(ClientChannelHost, RaiseSDKLoginSuccess);
  LoginMgr::Instance().OnSDKLoginSuccessAction.Invoke();
}

void ClientChannelHost::ShowSelectLoginUI() {
  HOTFIX_VOID(ClientChannelHost, ShowSelectLoginUI);
  SelectLoginUI* ui = SelectLoginUI::Instance();
  if (ui == nullptr) {
    ELOG_ERROR("channel: the login-choice screen is not part of this build");
    return;
  }
  // Set before the screen becomes visible, so the first click already has a listener. Assigning
  // replaces the former callback, so showing the screen again does not raise the event twice per
  // click.
  ui->onClickLogin = [](eSelectLoginType type) {
    // The login and SDK sides each have an enum of this name, and the cast carries the bare number
    // across. The values of both must therefore stay in step.
    SDKChannelHost::Instance().OnClickLoginAction.Invoke(static_cast<PlovFramework::eSelectLoginType>(type));
  };
  ui->SetVisible(true, false);
}

std::string ClientChannelHost::GetChannelPayNotifyUrl() const {
  HOTFIX_RET(ClientChannelHost, GetChannelPayNotifyUrl);
  return PhpUrlMgr::Instance().GetPhpUrl(eWPUT_ChannelPayNotifyUrl);
}

void ClientChannelHost::ReqNuskOrderNotify(const std::string& gameOrder, const std::string& channelOrderNo) {
  HOTFIX_VOID(ClientChannelHost, ReqNuskOrderNotify, gameOrder, channelOrderNo);
  // The null callback means that nobody here hears how the notification went.
  WebReqNuskOrderNotify::Req(gameOrder, channelOrderNo, nullptr);
}

PlovFramework::SDKChannelConsortiaInfo ClientChannelHost::GetConsortiaInfo() const {
  HOTFIX_RET(ClientChannelHost, GetConsortiaInfo);
  PlovFramework::SDKChannelConsortiaInfo info;
  info.joined = ConsortiaMgrScript::Instance().IsJoinedConsortia();
  // Outside a guild the other fields keep their defaults, and the guild data is not asked for.
  if (!info.joined) return info;
  // Base data and member data are looked up separately and either may be absent. A joined player
  // can therefore be reported with the id and name, or the duty, still at their defaults.
  if (const auto base = ConsortiaMgrScript::Instance().GetConsortiaBaseInfo()) {
    info.consortiaId = base->consortiaid();
    info.consortiaName = base->name();
  }
  // The player's own entry is found by database ID among the guild's members.
  if (const auto self = ConsortiaMemberModuleScript::Instance().GetMember(PlayerMgr::Instance().GetDBID())) {
    info.duty = self->duty();
    info.dutyString = ConsortiaToolScript::GetDutyString(info.duty);
  }
  return info;
}
