/*
 * Decides whether the login screen may open, which form it shows and when the SDK login starts.
 * The platform login action asks the backend for the channel state; the answer leads either to a
 * box whose OK quits or to the screen, which on opening goes through ShowLoginWidget. There a
 * pending bundle update comes first, then the SDK, then the account forms. Callbacks that may come
 * late hold a weak reference to alive and do nothing once it has expired.
 */
#include "login/vorla/vorla_login_ui.h"

#include <nlohmann/json.hpp>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/ui/login_screen_hooks.h"
#include "login/ui/login_screen_name.h"
#include "login/vorla/vorla_login_widget.h"
#include "login/vorla/vorla_register_widget.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/web/web_req.h"
#include "net/web/web_req_mgr.h"
#include "net/web/web_req_services.h"
#include "proto/login.pb.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/message_box2_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// The backend's answer closes the channel: status 1 with a text for the player.
const std::string* ClosedChannelMessage(bool success, const std::optional<WebReqRet>& reply) {
  // A failed request or a reply without data counts as an open channel, so a backend that is down
  // does not keep players from the login screen.
  if (!success || !reply || !reply->data) return nullptr;
  const nlohmann::json& data = *reply->data;
  const auto status = data.find("status");
  const auto message = data.find("message");
  // The types are tested before the values are read, because the JSON library throws when a text
  // is read as a number. A status of "1" as text therefore leaves the channel open.
  if (status == data.end() || message == data.end() || !status->is_number_integer() || !message->is_string()) {
    return nullptr;
  }
  if (status->get<std::int64_t>() != 1) return nullptr;
  // Points into the reply's own JSON, so it must be used before the reply is gone; the caller does
  // so within its callback.
  return message->get_ptr<const std::string*>();
}

void Quit() { LoginHost::Instance().Get().Quit(); }

}  // namespace

// Defined where the widget headers are included, because destroying the widget pointers needs
// their complete types.
VorlaLoginUI::VorlaLoginUI() = default;
VorlaLoginUI::~VorlaLoginUI() = default;

std::string VorlaLoginUI::ResourceName() const {
  HOTFIX_RET(VorlaLoginUI, get_ResourceName);
  return LoginScreenName("VorlaLoginUI");
}

void VorlaLoginUI::Init() {
  HOTFIX_VOID(VorlaLoginUI, Init);
  BaseUI::Init();
  // Init can run more than once; without the flag the handlers would be added again, and one login
  // action could send two requests.
  if (subscribed) return;
  subscribed = true;
  LoginMgr::Instance().GetLoginModule<LoginProcessModule>().OnPlatformLoginAction.Add(
      this, &VorlaLoginUI::onPlatformLoginAction);
  NetMgr::Instance().RegMsgAction(MSG_SDK_PHP_LOGIN_RES, this, &VorlaLoginUI::onSdkPHPLoginRes);
}

void VorlaLoginUI::Release() {
  HOTFIX_VOID(VorlaLoginUI, Release);
  BaseUI::Release();
  // The widgets go even if nothing was subscribed, which is why this stands before the flag is
  // tested.
  loginWidget.reset();
  registerWidget.reset();
  if (!subscribed) return;
  subscribed = false;
  // Unlike the lookup in Init, this one allows for the module being absent; there is then nothing
  // to remove the handler from.
  if (auto* process = LoginMgr::Instance().FindLoginModule<LoginProcessModule>()) {
    process->OnPlatformLoginAction.Remove(this, &VorlaLoginUI::onPlatformLoginAction);
  }
  NetMgr::Instance().UnRegMsgAction(MSG_SDK_PHP_LOGIN_RES, this, &VorlaLoginUI::onSdkPHPLoginRes);
}

void VorlaLoginUI::OnInitUICtrl() {
  HOTFIX_VOID(VorlaLoginUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // A missing container is logged and leaves its widget null, so the screen still works with the
  // other form and each use in ShowLoginWidget tests the pointer first.
  if (engine::GameObject* form = EngineExtends::FindChildWithPath(root, "LoginContainer")) {
    loginWidget = std::make_unique<VorlaLoginWidget>(form, this);
  } else {
    ELOG_ERROR("VorlaLoginUI: the template has no LoginContainer");
  }
  if (engine::GameObject* form = EngineExtends::FindChildWithPath(root, "RegisterContainer")) {
    registerWidget = std::make_unique<VorlaRegisterWidget>(form, this);
  } else {
    ELOG_ERROR("VorlaLoginUI: the template has no RegisterContainer");
  }
  sdkSwitchLoginBtn = UILogicToolMgr::Instance().SetButtonEvent(root, "SDKSwitchLoginButton",
                                                                [] { LoginScreenHooks::Instance().SDKLogin(); });
  dialog_tools::SetShown(sdkSwitchLoginBtn.Get(), false);
  warningLabel = GetChildControl<engine::UILabel>("WarningLabel");
}

void VorlaLoginUI::OnPreOpen() {
  HOTFIX_VOID(VorlaLoginUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Each opening starts with the login form, even if the register form was the last one shown.
  ShowLoginWidget(true);
  dialog_tools::SetShown(warningLabel.Get(), false);
}

void VorlaLoginUI::ShowLoginWidget(bool _showLogin) {
  HOTFIX_VOID(VorlaLoginUI, ShowLoginWidget, _showLogin);
  LoginScreenHooks::Instance().CheckRemoteAssets([this, _showLogin, life = std::weak_ptr<bool>(alive)](std::int64_t size) {
    // The callback also holds a plain this, so the test has to come before the first use of a
    // member.
    if (life.expired()) return;
    dialog_tools::SetShown(sdkSwitchLoginBtn.Get(), false);
    // From size 1 on everything below is skipped: the forms stay as they were and no SDK login is
    // started.
    if (size >= 1) {
      // The update happens at the next start.
      MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("VorlaLoginUI_0"), Quit,
                                             nullptr, true);
      return;
    }
    if (LoginScreenHooks::Instance().IsEnableSDK()) {
      if (loginWidget) loginWidget->SetShow(false);
      if (registerWidget) registerWidget->SetShow(false);
      // The delay is chosen when the timer is set, but isFirst is cleared only when it fires. A
      // second call before that still gets the first delay.
      CoDelegator::DelaySecondsAction(isFirst ? kFirstSdkLoginDelay : kSdkLoginDelay,
                                      [this, life] {
                                        if (life.expired()) return;
                                        isFirst = false;
                                        startSdkLogin();
                                      });
      return;
    }
    // Hide first, so a form's inputs are never on display together with the other's.
    if (_showLogin) {
      if (registerWidget) registerWidget->SetShow(false);
      if (loginWidget) loginWidget->SetShow(true);
    } else {
      if (loginWidget) loginWidget->SetShow(false);
      if (registerWidget) registerWidget->SetShow(true);
    }
  });
}

void VorlaLoginUI::startSdkLogin() { LoginScreenHooks::Instance().SDKLogin(); }

void VorlaLoginUI::OnUserAuthCallBackAction(std::int32_t _errorCode) {
  HOTFIX_VOID(VorlaLoginUI, OnUserAuthCallBackAction, _errorCode);
  // Any other code leaves the screen open for another try.
  if (_errorCode == 0) SetVisible(false, false);
}

void VorlaLoginUI::onPlatformLoginAction() {
  // The same package identity the game data centre gives every backend request.
  WebReqParams params = WebReqParamTool::Channel();
  WebReqMgr::SetParam(params, "version", WebReqServices::Instance().Context().GetClientVersion());
  WebReqMgr::Instance().Req(eWPUT_SDKQuickChannelStateUrl, std::move(params),
                            [life = std::weak_ptr<bool>(alive)](bool success, const std::optional<WebReqRet>& reply) {
                              if (life.expired()) return;
                              if (const std::string* closed = ClosedChannelMessage(success, reply)) {
                                MessageBox2UI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, *closed, Quit,
                                                                        nullptr, true);
                                return;
                              }
                              VorlaLoginUI* ui = VorlaLoginUI::Instance();
                              // A screen that is already open is left alone, so a repeated
                              // platform login does not switch the player from the register form
                              // back to the login form.
                              if (ui != nullptr && !ui->IsVisible()) ui->SetVisible(true, false);
                            });
}

void VorlaLoginUI::onSdkPHPLoginRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgSdkPHPLoginRes>(data, "login", "SDK login answer");
  if (!res) return;
  // The id is unsigned and is stored as decimal text, which keeps its full 64-bit range. It is
  // saved before the screen is told to hide.
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, std::to_string(res->accountid()));
  OnUserAuthCallBackAction(0);
}
