#pragma once
// Channel types 18 and 19: the function-JSON protocol with the channel's own native SDK; logins
// are checked with the backend, purchases take a backend order id first.
#include <functional>
#include <map>
#include <string>

#include "sdk/channel/function_json_sdk_implment.h"

namespace PlovFramework {

class QuillanSDKImplement final : public FunctionJsonSDKImplment {
 public:
  using TextAction = std::function<void(const std::string&)>;

  // Finishes on the SDK's success answer (at once in the editor); a failure answer calls _onFailure.
  void InitSDK(Action _onFinish, Action _onFailure) override;
  void Login() override;
  // The answer goes to QuillanSDKTool; _callback is never called.
  void Pay(std::uint32_t _gameProductId, PayCallback _callback) override;
  void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                      const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) override;

  void SetIsNormalServer(bool _value);
  void SetSandboxPayment();
  void AccountDeletion();
  void CheckVersionUpdate(TextAction _onSucc, TextAction _onFaild);
  void OpenPrivacyPolicyAndUserAgreement(Action _onSucc, Action _onFaild);
  void Report(const std::string& _actionName, const std::map<std::string, std::string>& _params);

 protected:
  std::string LoginAccountId(const Json& answer) const override;
};

}  // namespace PlovFramework
