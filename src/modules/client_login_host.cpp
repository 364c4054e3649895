/*
 * Carries out the login flow's requests by forwarding them to the stage manager, the fight
 * manager, the message boxes, the SDK channel, local storage and the web request layer. The class
 * holds no state in the code here; each method looks up the singleton or port it needs when it is
 * called. Texts arrive as message keys and are turned into words just before a box is shown.
 * Screens, the SDK and the world port may be absent, and the methods using them then do nothing or
 * take another route. The version request is the one method that waits for a reply, and it reports
 * back through its callback.
 */
#include "modules/client_login_host.h"

#include <nlohmann/json.hpp>

#include "battle/manager/fight_mgr.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/notice/notice_ui.h"
#include "login/ui/version_box_ui.h"
#include "modules/client_boxes.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req.h"
#include "net/web/web_req_mgr.h"
#include "sdk/channel/sdk_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/waiting_ui.h"

namespace {

// A screen that does not exist counts as not shown, so callers can pass the result of Instance()
// straight in.
bool Shown(const BaseUI* ui) { return ui != nullptr && ui->IsVisible(); }

}  // namespace

eGameStage ClientLoginHost::CurrentStage() { return StageMgr::Instance().GetCurrentGameStage(); }

bool ClientLoginHost::IsInSwitchStage() { return StageMgr::Instance().IsInSwitchStage(); }

void ClientLoginHost::SwitchToLoginStage(const std::string& stageArg) {
  HOTFIX_VOID(ClientLoginHost, SwitchToLoginStage, stageArg);
  StageMgr::Instance().SwitchStage(eGS_Login, stageArg);
}

void ClientLoginHost::LeaveFight() {
  HOTFIX_VOID(ClientLoginHost, LeaveFight);
  // The battle is dropped; the reconnection's world entry offers it again.
  FightMgr::Instance().ReleaseFightRoom();
  FightMgr::ReturnToWorldScene();
}

bool ClientLoginHost::IsVask() { return LoopPorts::IsVask(); }

void ClientLoginHost::ShowMessageBoxOk(const std::string& contentKey, std::function<void()> onOk) {
  // The callback is handed to the hook by name before the next line moves it away. With the two
  // lines swapped, the hook would receive a moved-from function.
  HOTFIX_VOID(ClientLoginHost, ShowMessageBoxOk, contentKey, onOk);
  ShowClientMessageBoxOk(MsgCfgTool::GetMessage(contentKey), std::move(onOk));
}

bool ClientLoginHost::IsBlockingScreenVisible() {
  HOTFIX_RET(ClientLoginHost, IsBlockingScreenVisible);
  // One visible screen of the three is enough. The waiting screen is not among them, so
  // ShowWaiting does not change this answer.
  return Shown(NoticeUI::Instance()) || Shown(VersionBoxUI::Instance()) || Shown(MessageBoxUI::Instance());
}

void ClientLoginHost::ShowWaiting(bool show) {
  HOTFIX_VOID(ClientLoginHost, ShowWaiting, show);
  if (WaitingUI* waiting = WaitingUI::Instance()) waiting->ShowUI(show);
}

void ClientLoginHost::ShowConfirmYesNo(const std::string& titleKey, const std::string& contentKey,
                                       const std::string& yesKey, const std::string& noKey, std::function<void()> onYes,
                                       std::function<void()> onNo) {
  HOTFIX_VOID(ClientLoginHost, ShowConfirmYesNo, titleKey, contentKey, yesKey, noKey, onYes, onNo);
  // The title is looked up through PreMsgCfgTool, the content and both button texts through
  // MsgCfgTool. A new title key therefore has to be known to the former, the other keys to the
  // latter.
  ShowClientConfirmBox(true, PreMsgCfgTool::GetMessage(titleKey), MsgCfgTool::GetMessage(contentKey),
                       MsgCfgTool::GetMessage(yesKey), MsgCfgTool::GetMessage(noKey), std::move(onYes), std::move(onNo));
}

void ClientLoginHost::ShowVersionBoxOk(const std::string& contentKey, std::function<void()> onOk) {
  HOTFIX_VOID(ClientLoginHost, ShowVersionBoxOk, contentKey, onOk);
  VersionBoxUI* box = VersionBoxUI::Instance();
  // Without the version box the common message box takes over. It is given the key, not the text,
  // because ShowMessageBoxOk does its own lookup. The return matters: onOk has been moved away by
  // then.
  if (box == nullptr) {
    ShowMessageBoxOk(contentKey, std::move(onOk));
    return;
  }
  // The box of this type gets only the OK callback; the second callback is passed as null.
  box->ShowMsgBoxUI(VersionBoxUI::kTypeOk, MsgCfgTool::GetMessage(contentKey), std::move(onOk), nullptr);
}

void ClientLoginHost::Quit() {
  HOTFIX_VOID(ClientLoginHost, Quit);
  ELOG_INFO("login: quitting the application");
  // Quitting goes through the start-up flow's host, so that the host decides how the application
  // ends.
  StartUpFlow::Instance().Host().QuitApplication();
}

void ClientLoginHost::OpenUrl(const std::string& url) {
  HOTFIX_VOID(ClientLoginHost, OpenUrl, url);
  ELOG_INFO("login: no browser on this device to open {}", url);
}

void ClientLoginHost::DeleteRestartGameCache() {
  HOTFIX_VOID(ClientLoginHost, DeleteRestartGameCache);
  // What a restarted game would log in with unasked: the channel account and session it kept.
  LocalSave::DeleteKey(LocalSaveDef::SDK_ACCOUNT_ID);
  LocalSave::DeleteKey(LocalSaveDef::SDK_SESSION_ID);
}

void ClientLoginHost::SDKLogout() {
  HOTFIX_VOID(ClientLoginHost, SDKLogout);
  // Without an SDK manager there is no channel session to end, and the call does nothing.
  if (PlovFramework::SDKMgr* sdk = PlovFramework::SDKMgr::Instance()) sdk->Logout();
}

std::int32_t ClientLoginHost::ChannelType() { return GameDataCenter::Instance().GetChannelType(); }

std::int32_t ClientLoginHost::RemoteResVersion() { return GameDataCenter::Instance().GetRemoteResVersion(); }

// Both routes end in onFinished, whether or not a version was received, so the caller must not
// take the call as proof of success. It may also run before this method returns, namely when no
// address is configured.
void ClientLoginHost::RequestVersionConfig(std::function<void()> onFinished) {
  HOTFIX_VOID(ClientLoginHost, RequestVersionConfig, onFinished);
  // Without an address the request layer would never answer; the road goes on with what it has.
  if (PhpUrlMgr::Instance().GetPhpUrl(eWPUT_GameClientVersionConfig).empty()) {
    if (onFinished) onFinished();
    return;
  }
  WebReqMgr::Instance().Req(eWPUT_GameClientVersionConfig, WebReqParamTool::Device(),
                            [onFinished = std::move(onFinished)](bool success, const std::optional<WebReqRet>& reply) {
                              // Each test guards the next: the reply and its data are optional and
                              // are read only once they are known to exist.
                              if (success && reply && reply->data && reply->data->is_object()) {
                                const auto res = reply->data->find("resNumber");
                                // Only a JSON integer is taken. A resNumber of 12 is stored, while
                                // "12" as a string or 12.5 leaves the earlier remoteResVersion in
                                // place.
                                if (res != reply->data->end() && res->is_number_integer()) {
                                  GameDataCenter::Instance().gameClientInfo().remoteResVersion = res->get<std::int32_t>();
                                }
                              }
                              // This stands outside the checks on purpose of the contract above: a
                              // failed request or a malformed reply still lets the login go on.
                              if (onFinished) onFinished();
                            });
}

// The walk manager's checks wait with the world layer; nothing walks before it.
// The walk manager takes the checks through the core's world port.
void ClientLoginHost::RegCheckCanWalk(ICheckCanWalk* check) {
  // The check is handed over only if the world port exists at this moment; this method keeps no
  // copy to register later.
  if (const auto& world = LoopPorts::Get().world) world->RegCheckCanWalk(check);
}
void ClientLoginHost::UnRegCheckCanWalk(ICheckCanWalk* check) {
  // Uses the same port as the registration and is likewise a no-op without it.
  if (const auto& world = LoopPorts::Get().world) world->UnRegCheckCanWalk(check);
}
