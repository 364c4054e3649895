#pragma once
// The account login of the Vorla login screen: the saved account name and password go to the
// backend login check alone, without a native SDK. Every other request does nothing.
#include "core/util/hotfix_hook.h"
#include "sdk/channel/i_sdk_implment.h"

namespace PlovFramework {

class VorlaSDKImplment final : public ISDKImplment {
 public:
  void InitSDK(Action, Action) override {}
  void Login() override;
  void Logout() override {
    HOTFIX_VOID(VorlaSDKImplment, Logout);
  }
  void Pay(std::uint32_t, PayCallback) override {}
  void SetSuspensionViewEnabled(bool) override {}
  void SubmitRoleData(TirqSDKEnumADGameEventType, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
  void Callback(const std::string&) override {}
};

}  // namespace PlovFramework
