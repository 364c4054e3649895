/*
 * Registers a new account and, once the server accepts it, leads back to the login form with that
 * account filled in. A tap on the submit button checks and sends the input; the answer comes
 * through an event of LoginVorlaModule that the widget follows for its whole life. The two forms
 * share data through LocalSave: this one writes the account there and the login form reads it when
 * shown.
 */
#include "login/vorla/vorla_register_widget.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_controls.h"
#include "login/login_mgr.h"
#include "login/vorla/login_vorla_module.h"
#include "login/vorla/vorla_input_rule.h"
#include "login/vorla/vorla_login_ui.h"
#include "net/manager/net_mgr.h"
#include "proto/login.pb.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

std::string InputValue(const engine::UIInput* input) { return input != nullptr ? input->value() : std::string(); }
// Takes a message key, not the text to show.
void Hint(const std::string& key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

}  // namespace

// Both button handlers capture this, and going back is left to the owner, which switches between
// the two forms.
VorlaRegisterWidget::VorlaRegisterWidget(engine::GameObject* _parentGO, VorlaLoginUI* _owner)
    : parentGO(_parentGO), owner(_owner) {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  accountInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "AccountInput");
  passwordInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "PasswordInput");
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "SubmitButton", [this] { onSubmitBtn(); }, MSG_UNKNOWN, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "BackButton", [this] { owner->ShowLoginWidget(true); }, MSG_UNKNOWN, nullptr);
  if (auto* module = LoginMgr::Instance().FindLoginModule<LoginVorlaModule>()) {
    module->OnVorlaRegisterAccountAction.Add(this, &VorlaRegisterWidget::onVorlaRegisterAccountAction);
  } else {
    ELOG_ERROR("VorlaRegisterWidget: built before the login manager; the server's answers will not reach it");
  }
  HOTFIX_CTOR(VorlaRegisterWidget, ctor, _parentGO);
}

// Undoes the constructor's subscription, since the module would otherwise call into a destroyed
// form. With the login manager already gone there is nothing to undo.
VorlaRegisterWidget::~VorlaRegisterWidget() {
  if (!LoginMgr::HasInstance()) return;
  if (auto* module = LoginMgr::Instance().FindLoginModule<LoginVorlaModule>()) {
    module->OnVorlaRegisterAccountAction.Remove(this, &VorlaRegisterWidget::onVorlaRegisterAccountAction);
  }
}

void VorlaRegisterWidget::SetShow(bool _show) {
  HOTFIX_VOID(VorlaRegisterWidget, SetShow, _show);
  if (parentGO) parentGO->SetActive(_show);
  // Cleared on showing, not on hiding, so text left from an earlier visit never reappears.
  if (_show) clearInputs();
}

void VorlaRegisterWidget::clearInputs() {
  if (accountInput) accountInput->SetValue("");
  if (passwordInput) passwordInput->SetValue("");
}

// Unlike the login form this one stays visible after sending, so the inputs still hold the account
// when the answer comes.
void VorlaRegisterWidget::onSubmitBtn() {
  HOTFIX_VOID(VorlaRegisterWidget, onSubmitBtn);
  const std::string account = InputValue(accountInput.Get());
  const std::string password = InputValue(passwordInput.Get());
  if (const auto hint = VorlaInputRule::Check(account, password)) {
    Hint(*hint);
    return;
  }
  pb::MsgClientVorlaRegisterReq req;
  req.set_account(account);
  req.set_password(password);
  NetMgr::Instance().SendMsg(MSG_CLIENT_VORLA_REGISTER_REQ, req);
}

// Every code other than 0 gets the same hint and empties both inputs, leaving the form open for
// another try.
void VorlaRegisterWidget::onVorlaRegisterAccountAction(std::uint32_t _code) {
  if (_code != 0) {
    Hint("VorlaLoginUI_HaveUser");
    clearInputs();
    return;
  }
  // The order matters: ShowLoginWidget(true) comes last because the login form fills itself from
  // LocalSave when shown. With the old password deleted first, the new account appears beside an
  // empty password field, not beside the password of the account used before.
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, InputValue(accountInput.Get()));
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_PASSWORD);
  Hint("VorlaLoginUI_RegisterSuccess");
  owner->ShowLoginWidget(true);
}
