#pragma once
// The account identity the login server hands out, kept in the local save.
#include <cstdint>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "net/net_msg_action.h"

class LoginInfoModule : public ILoginModule {
 public:
  Event<> OnLoginInfoUpdateAction;
  Event<> OnLoginCheckSuccessAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(LoginInfoModule, Run);
  }
  void Logout() override;

  // Moves an access token an older client left in the plain settings into the credential store.
  static void MovePlainAccessToken();
  // "LOGIN_ACCOUNTID" as a number; 0 when absent or not a decimal number.
  static std::uint64_t StoredAccountId();

 private:
  void onLoginServerInfo(NetMsgData data);
  void onLoginSuccessSync(NetMsgData data);
};
