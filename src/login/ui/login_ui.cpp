/*
 * Shows the chosen game server and turns a press on start into a connection. Init subscribes to
 * two events: a server choice, which fills the labels, stores runningState and opens the screen,
 * and a disconnect, which hides it. The start handler reads only the stored runningState, so a
 * choice has to arrive before a press means anything. It then either shows a message box whose OK
 * restarts the login road, or hides the screen and connects a frame later. In the Vask edition the
 * choice does not open the screen; a timer calls the same start handler.
 */
#include "login/ui/login_ui.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/platform_utility.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/notice/notice_ui.h"
#include "login/server/select_server_ui.h"
#include "login/ui/login_screen_hooks.h"
#include "login/ui/login_screen_name.h"
#include "net/manager/net_mgr.h"
#include "sdk/channel/quillan_sdk_implement.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/waiting_ui.h"
#include "ui/ui_mgr.h"

using dialog_tools::SetShown;

namespace {

// A null button counts as inactive, so the layout loop may dereference every button that passes
// this test.
bool IsActive(const engine::UIButton* button) { return button != nullptr && button->gameObject()->activeSelf(); }

void ShowScreen(const std::string& name) {
  if (BaseUI* ui = UIMgr::Instance().GetUI(name)) {
    ui->SetVisible(true, false);
  } else {
    ELOG_WARN("LoginUI: no screen {} to open", name);
  }
}

}  // namespace

void LoginUI::Init() {
  HOTFIX_VOID(LoginUI, Init);
  BaseUI::Init();
  // Guards the two subscriptions only; a second Add would make one server choice run the handler
  // twice. BaseUI::Init above runs on each call.
  if (subscribed) return;
  subscribed = true;
  NetMgr::Instance().OnDisconnectAction.Add(this, &LoginUI::onDisconnect);
  LoginMgr::Instance().GetLoginModule<LoginProcessModule>().OnSelectLoginGateServerAction.Add(
      this, &LoginUI::onSelectLoginGateServerAction);
}

void LoginUI::Release() {
  HOTFIX_VOID(LoginUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  NetMgr::Instance().OnDisconnectAction.Remove(this, &LoginUI::onDisconnect);
  // Looks the module up as a pointer that may be null, so releasing the screen also works when the
  // login module is no longer there.
  if (auto* process = LoginMgr::Instance().FindLoginModule<LoginProcessModule>()) {
    process->OnSelectLoginGateServerAction.Remove(this, &LoginUI::onSelectLoginGateServerAction);
  }
}

std::string LoginUI::ResourceName() const {
  HOTFIX_RET(LoginUI, get_ResourceName);
  return LoginScreenName("LoginUI");
}

void LoginUI::OnInitUICtrl() {
  HOTFIX_VOID(LoginUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  serverNumberLabel = GetChildControl<engine::UILabel>("ServerContainer/ServerNumberLabel");
  serverNameLabel = GetChildControl<engine::UILabel>("ServerContainer/ServerNameLabel");
  // The sprite names end in their index, StateSprite0 to StateSprite3, so a running state can be
  // used directly as an index into this array.
  for (std::size_t i = 0; i < stateSpriteList.size(); ++i) {
    stateSpriteList[i] = GetChildControl<engine::UISprite>("ServerContainer/StateWidget/StateSprite" + std::to_string(i));
  }
  // The server screen asks the backend for the player's servers each time it opens.
  switchBtn = tools.SetButtonEvent(root, "ServerContainer/SwitchButton", [] {
    if (SelectServerUI* servers = SelectServerUI::Instance()) servers->ShowUI();
  });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "StartButton", [this] { onStartGameLogin(); }, MSG_UNKNOWN, nullptr);
  noticeButton = tools.SetButtonEvent(root, "BtnContainer/NoticeButton", [] {
    NoticeUI* notice = NoticeUI::Instance();
    // OnPreOpen already hides the button when there are no notices, but the list is tested again
    // at the click because it may have changed since the screen opened.
    if (notice != nullptr && notice->IsHaveNoticeInfo()) notice->ShowUI(NoticeUI::Action());
  });
  agreemengButton = tools.SetButtonEvent(root, "BtnContainer/AgreementButton", [] { ShowScreen("AgreementUI"); });
  logoutButton = tools.SetButtonEvent(root, "BtnContainer/LogoutButton", [this] {
    TirqSDKFrameWork::TirqSDKLogicMgr::Instance().Logout();
    SetVisible(false, false);
  });
  repairButton = tools.SetButtonEvent(root, "BtnContainer/RepairButton", [this] { onRepairBtn(); });
  // This order is the order of the row: the first active button gets position 0 and the later ones
  // follow to its left.
  btnList = {logoutButton, repairButton, agreemengButton, noticeButton};
  // This button is optional in the screen's resource, so its path is looked up before it is wired.
  // It stays out of btnList, so the row layout does not move it.
  if (EngineExtends::FindChildWithPath(root, "AccountDeletionButton") != nullptr) {
    accountDeletionButton = tools.SetButtonEvent(root, "AccountDeletionButton", [this] { onAccountDeletion(); });
    if (LoopPorts::IsVask()) SetShown(accountDeletionButton.Get(), true);
  }
  onCheckButtonVisible();
}

// The order of the tests matters: the editor rule comes last and overrides the two before it. In
// the editor with the Vask edition, the switch button stays hidden while logout and repair are
// shown again.
void LoginUI::onCheckButtonVisible() {
  if (PlatformUtility::IsEL()) SetShown(logoutButton.Get(), false);
  if (LoopPorts::IsVask()) {
    SetShown(switchBtn.Get(), false);
    SetShown(repairButton.Get(), false);
  }
  if (PlatformUtility::IsEditor()) {
    SetShown(logoutButton.Get(), true);
    SetShown(repairButton.Get(), true);
  }
}

void LoginUI::onAccountDeletion() {
  PlovFramework::SDKMgr* sdk = PlovFramework::SDKMgr::Instance();
  // Without an SDK or an implementation the click does nothing at all.
  if (sdk == nullptr || sdk->GetImplment() == nullptr) return;
  // Only this channel deletes accounts; any other implementation is left alone.
  if (auto* quillan = sdk->GetImplement<PlovFramework::QuillanSDKImplement>()) {
    quillan->AccountDeletion();
  } else {
    ELOG_INFO("LoginUI: the active channel does not delete accounts");
  }
}

void LoginUI::OnPreOpen() {
  HOTFIX_VOID(LoginUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // The hook is optional; when no one has set it, the screen opens without music.
  if (auto& play = LoginScreenHooks::Instance().playMusic) {
    play(LoopPorts::IsVask() ? "VaskOpeningBg" : "BG_MUSIC_BATTLE_OPENING_THEME");
  }
  const NoticeUI* notice = NoticeUI::Instance();
  SetShown(noticeButton.Get(), notice != nullptr && notice->IsHaveNoticeInfo());
  // The visibility changes have to come before the loop below, which reads the active flags to
  // decide who gets a place.
  SetShown(agreemengButton.Get(), false);
  // Counts only the buttons that were placed, so a hidden one leaves no gap. With logout, repair
  // and notice active the positions are 0, -135 and -270; with logout hidden, repair moves to 0
  // and notice to -135.
  std::int32_t k = 0;
  for (const auto& button : btnList) {
    if (!IsActive(button.Get())) continue;
    button->transform()->SetLocalPosition(engine::Vector3(kRowStep * static_cast<float>(k), 0.0f, 0.0f));
    ++k;
  }
}

void LoginUI::onSelectLoginGateServerAction() {
  HOTFIX_VOID(LoginUI, onSelectLoginGateServerAction);
  const auto& server = LoginMgr::Instance().GetLoginModule<LoginProcessModule>().GetSelectGateServerInfo();
  // Nothing is chosen yet, so the labels, the lamps and runningState keep their former values.
  if (!server) return;
  // A choice can arrive before the screen was ever opened, and the labels and lamps are bound only
  // in OnInitUICtrl, so the resource has to be loaded before they are filled.
  CheckLoadResource();
  dialog_tools::SetText(serverNumberLabel.Get(), MsgCfgTool::GetMsgCfgFormat("LoginUI_0", server->number));
  dialog_tools::SetText(serverNameLabel.Get(), server->name.value_or(""));
  runningState = server->state;
  // All lamps go out first, or the lamp of the previous choice would stay lit. State 2 lights
  // StateSprite2; states such as 7 or -1 light none, yet runningState keeps them for the start
  // handler.
  for (const auto& lamp : stateSpriteList) SetShown(lamp.Get(), false);
  if (runningState >= 0 && runningState < static_cast<std::int32_t>(stateSpriteList.size())) {
    SetShown(stateSpriteList[static_cast<std::size_t>(runningState)].Get(), true);
  }
  if (LoopPorts::IsVask()) {
    WaitingUI::Instance()->ShowUI(true);
    // The timer captures nothing and asks for the instance again when it fires, because the screen
    // may be gone after the delay.
    CoDelegator::DelaySecondsAction(kAutoStartSeconds, [] {
      if (LoginUI* ui = LoginUI::Instance()) ui->onStartGameLogin();
    });
    return;
  }
  SetVisible(true, false);
}

void LoginUI::onStartGameLogin() {
  HOTFIX_VOID(LoginUI, onStartGameLogin);
  const auto restart = [] { LoginMgr::Instance().EnterGameHandler(); };
  // Negative states are treated as offline. States above the known ones are let through: 4 has no
  // lamp but still goes on to connect.
  if (runningState == eGRS_Offline || runningState < 0) {
    MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("LoginUI_Offline"), restart,
                                           nullptr, true);
    return;
  }
  if (runningState == eGRS_Full) {
    MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("LoginUI_Full"), restart,
                                           nullptr, true);
    return;
  }
  SetVisible(false, false);
  // The lambda finds the module again when it runs, one frame after the hide request, so it holds
  // no reference across the frame.
  CoDelegator::DelayFrameAction([] { LoginMgr::Instance().GetLoginModule<LoginProcessModule>().ConnectGateServer(); });
}

void LoginUI::onRepairBtn() {
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("LoginUI_ConfirmRepair"),
      [] {
        // The settings are deleted before quitting, since nothing after Quit can be relied on to
        // run. The No button has no action, so declining changes nothing.
        LocalSave::DeleteAll();
        LoginHost::Instance().Get().Quit();
      },
      nullptr, true);
}

void LoginUI::onDisconnect() {
  // Before the resource is loaded there is no object to hide.
  if (parentGO) SetVisible(false, false);
}
