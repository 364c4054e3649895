#pragma once
// Channel type 20: the Quillan function-JSON protocol, with the channel id reported at
// initialisation, a login provider picked first, no handling of the payment answer, and the
// player's guild keys in pay and role reports.
#include <string>

#include "sdk/channel/function_json_sdk_implment.h"

namespace PlovFramework {

class HOLVESDKImplement final : public FunctionJsonSDKImplment {
 public:
  ~HOLVESDKImplement() override;

  // The success answer's "channel" becomes the version's channel id, then _onFinish runs.
  void InitSDK(Action _onFinish, Action _onFailure) override;
  // Waits for the player's provider on the login-choice screen.
  void Login() override;
  void LoginImpl(eSelectLoginType _loginType);
  void Pay(std::uint32_t _gameProductId, PayCallback _callback) override;
  void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                      const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) override;

  // The provider name of a choice; none for a choice without one (the guest).
  static const char* LoginTypeName(eSelectLoginType _loginType);

 protected:
  std::string LoginAccountId(const Json& answer) const override;
};

}  // namespace PlovFramework
