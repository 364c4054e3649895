/*
 * Sends the typed account and password to the server and turns the answer's code into the next
 * step. A tap on the login button checks the input, sends the request and hides the owning screen.
 * The answer arrives later through an event of LoginVorlaModule, which the constructor joins and
 * the destructor leaves. Code 0 goes on to the channel implementation's login, while codes 1 and 3
 * show a box that brings the screen back.
 */
#include "login/vorla/vorla_login_widget.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "login/login_mgr.h"
#include "login/vorla/login_vorla_module.h"
#include "login/vorla/vorla_input_rule.h"
#include "login/vorla/vorla_login_ui.h"
#include "net/manager/net_mgr.h"
#include "sdk/channel/vorla_sdk_implment.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A null input reads as empty text, so callers can pass both values to the check without testing
// the controls first.
std::string InputValue(const engine::UIInput* input) { return input != nullptr ? input->value() : std::string(); }

// Needed because onLoginBtn has already hidden the screen when the answer comes. The callback
// looks the screen up again when the box is confirmed instead of capturing a pointer, so a screen
// that is gone by then is skipped.
void ReopenAfterBox(const char* key) {
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage(key),
      [] {
        if (VorlaLoginUI* ui = VorlaLoginUI::Instance()) ui->SetVisible(true, false);
      },
      nullptr, true);
}

}  // namespace

// The button handlers capture this and reach _owner through a plain pointer, so the owner has to
// outlive the widget. The event can only be joined if the login module already exists at this
// point.
VorlaLoginWidget::VorlaLoginWidget(engine::GameObject* _parentGO, VorlaLoginUI* _owner)
    : parentGO(_parentGO), sdkImplement(std::make_unique<PlovFramework::VorlaSDKImplment>()), owner(_owner) {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  accountInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "AccountInput");
  passwordInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "PasswordInput");
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "LoginButton", [this] { onLoginBtn(); }, MSG_UNKNOWN, nullptr);
  if (engine::GameObject* reg = EngineExtends::FindChildWithPath(_parentGO, "RegisterButton")) reg->SetActive(true);
  tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "RegisterButton", [this] { owner->ShowLoginWidget(false); }, MSG_UNKNOWN, nullptr);
  if (auto* module = LoginMgr::Instance().FindLoginModule<LoginVorlaModule>()) {
    module->OnVorlaLoginErrorAction.Add(this, &VorlaLoginWidget::onVorlaLoginErrorAction);
  } else {
    ELOG_ERROR("VorlaLoginWidget: built before the login manager; the server's answers will not reach it");
  }
  HOTFIX_CTOR(VorlaLoginWidget, ctor, _parentGO);
}

VorlaLoginWidget::~VorlaLoginWidget() {
  // Without an instance there is no module to leave. Otherwise the same object and method pair
  // that was added is removed, or the module would go on calling a destroyed form.
  if (!LoginMgr::HasInstance()) return;
  if (auto* module = LoginMgr::Instance().FindLoginModule<LoginVorlaModule>()) {
    module->OnVorlaLoginErrorAction.Remove(this, &VorlaLoginWidget::onVorlaLoginErrorAction);
  }
}

void VorlaLoginWidget::SetShow(bool _show) {
  HOTFIX_VOID(VorlaLoginWidget, SetShow, _show);
  if (parentGO) parentGO->SetActive(_show);
  // Hiding leaves the inputs as they are; showing overwrites whatever was typed with the stored
  // values.
  if (!_show) return;
  if (accountInput) accountInput->SetValue(LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNT, ""));
  if (passwordInput) passwordInput->SetValue(LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD, ""));
}

void VorlaLoginWidget::onLoginBtn() {
  HOTFIX_VOID(VorlaLoginWidget, onLoginBtn);
  const std::string account = InputValue(accountInput.Get());
  const std::string password = InputValue(passwordInput.Get());
  // A filled result is the message key of the broken rule. Returning here keeps refused input from
  // being stored or sent, and the form stays up for a correction.
  if (const auto hint = VorlaInputRule::Check(account, password)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(*hint));
    return;
  }
  // Stored before the answer is known, so the account is filled in again even after a refused
  // login.
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, account);
  pb::MsgClientVorlaLoginReq req;
  req.set_username(account);
  req.set_userpwd(password);
  NetMgr::Instance().SendMsg(MSG_CLIENT_VORLA_LOGIN_REQ, req);
  owner->SetVisible(false, false);
}

// Despite its name this also receives the success, as code 0. The inputs are read again here
// rather than kept from the tap.
void VorlaLoginWidget::onVorlaLoginErrorAction(const pb::MsgClientVorlaErrorRes& _record) {
  switch (_record.errorcode()) {
    case 0:
      LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, InputValue(accountInput.Get()));
      // Kept only in the credential store.
      LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, InputValue(passwordInput.Get()));
      sdkImplement->Login();
      break;
    case 1: ReopenAfterBox("LoginUI_Password"); break;
    case 3: ReopenAfterBox("LoginUI_NoThisPlayer"); break;
    default: break;
  }
}
