#pragma once
// The login server's two answers to the channel's own account forms, and the remembered account.
#include <cstdint>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "net/net_msg_action.h"
#include "proto/login.pb.h"

class LoginVorlaModule : public ILoginModule {
 public:
  Event<const pb::MsgClientVorlaErrorRes&> OnVorlaLoginErrorAction;
  Event<std::uint32_t> OnVorlaRegisterAccountAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(LoginVorlaModule, Run);
  }
  // Forgets the remembered account and password.
  void Logout() override;

  // Moves a password an older client left in the plain settings into the credential store.
  static void MovePlainPassword();

 private:
  void onLoginErrorRes(NetMsgData data);
  void onRegisterRes(NetMsgData data);
};
