/*
 * Keeps the account identity in the local save in step with the login server. Two network messages
 * feed it: one only signals the server's greeting, the other carries the account, whose fields are
 * stored before an event is raised. LoginProcessModule listens to both events and reads the stored
 * values back, so a listener finds the new account already saved.
 */
#include "login/login_info_module.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <string>
#include <variant>
#include <vector>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/login.pb.h"

void LoginInfoModule::Init() {
  HOTFIX_VOID(LoginInfoModule, Init);
  MovePlainAccessToken();
  NetMgr::Instance().RegMsgAction(MSG_LOGINSERVER_INFO_SYNC, this, &LoginInfoModule::onLoginServerInfo);
  NetMgr::Instance().RegMsgAction(MSG_CLIENT_LOGIN_SUCCESS_SYNC, this, &LoginInfoModule::onLoginSuccessSync);
}

void LoginInfoModule::Release() {
  HOTFIX_VOID(LoginInfoModule, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_LOGINSERVER_INFO_SYNC, this, &LoginInfoModule::onLoginServerInfo);
  NetMgr::Instance().UnRegMsgAction(MSG_CLIENT_LOGIN_SUCCESS_SYNC, this, &LoginInfoModule::onLoginSuccessSync);
}

void LoginInfoModule::Logout() {
  HOTFIX_VOID(LoginInfoModule, Logout);
  // Only the account id and the token go; the web account id and the creation time stay saved.
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNTID);
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
}

void LoginInfoModule::MovePlainAccessToken() {
  HOTFIX_STATIC_VOID(LoginInfoModule, MovePlainAccessToken);
  if (LocalSave::MovePlainCredential(LocalSaveDef::LOGIN_ACCESSTOKEN)) {
    ELOG_INFO("login: moved the stored access token into the credential store");
  }
}

void LoginInfoModule::onLoginServerInfo(NetMsgData) { OnLoginInfoUpdateAction.Invoke(); }

void LoginInfoModule::onLoginSuccessSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgClientLoginSuccessSync>(data, "login", "login success record");
  // An unreadable message leaves the saved account as it was and raises no event.
  if (!sync) return;
  LocalSave::SetString(LocalSaveDef::WEB_ACCOUNTID, sync->webaccountid());
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, std::to_string(sync->accountid()));
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCESSTOKEN, sync->accesstoken());
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT_CREATETIME, std::to_string(sync->createtimestamp()));
  OnLoginCheckSuccessAction.Invoke();
}

std::uint64_t LoginInfoModule::StoredAccountId() {
  HOTFIX_STATIC_RET(LoginInfoModule, StoredAccountId);
  const std::string text = LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNTID, "0");
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "42" gives 42, while "42x", an empty text or a number beyond 64
  // bits gives 0, which LoginProcessModule treats as no account.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}
