/*
 * Turns the login server's two account answers into events and looks after the remembered
 * password. Init moves an old plain password first and then registers one handler per message;
 * Release removes the same pairs. A handler raises its event only when the data could be parsed,
 * so listeners never see an unreadable answer.
 */
#include "login/vorla/login_vorla_module.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"

void LoginVorlaModule::Init() {
  HOTFIX_VOID(LoginVorlaModule, Init);
  MovePlainPassword();
  NetMgr::Instance().RegMsgAction(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, this, &LoginVorlaModule::onLoginErrorRes);
  NetMgr::Instance().RegMsgAction(MSG_CLIENT_VORLA_REGISTER_RES, this, &LoginVorlaModule::onRegisterRes);
}

void LoginVorlaModule::Release() {
  HOTFIX_VOID(LoginVorlaModule, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, this, &LoginVorlaModule::onLoginErrorRes);
  NetMgr::Instance().UnRegMsgAction(MSG_CLIENT_VORLA_REGISTER_RES, this, &LoginVorlaModule::onRegisterRes);
}

void LoginVorlaModule::Logout() {
  HOTFIX_VOID(LoginVorlaModule, Logout);
  // The account id that the SDK login stores under LOGIN_ACCOUNTID is not touched here.
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNT);
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_PASSWORD);
}

void LoginVorlaModule::MovePlainPassword() {
  HOTFIX_STATIC_VOID(LoginVorlaModule, MovePlainPassword);
  // A repeated call leaves the stored password as it is, so this can run at each Init.
  if (LocalSave::MovePlainCredential(LocalSaveDef::LOGIN_PASSWORD)) {
    ELOG_INFO("login: moved the remembered password into the credential store");
  }
}

void LoginVorlaModule::onLoginErrorRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgClientVorlaErrorRes>(data, "login", "account login answer");
  if (!res) return;
  OnVorlaLoginErrorAction.Invoke(*res);
}

void LoginVorlaModule::onRegisterRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgClientVorlaRegisterRes>(data, "login", "account register answer");
  if (!res) return;
  // Listeners get the bare code, not the record, so an account name has to come from elsewhere.
  OnVorlaRegisterAccountAction.Invoke(res->code());
}
