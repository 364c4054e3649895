#pragma once
// The channel of a channel type the client does not know: every request only warns.
#include "sdk/channel/i_sdk_implment.h"

namespace PlovFramework {

class UnsupportableSDKImplment final : public ISDKImplment {
 public:
  void InitSDK(Action _onFinish, Action _onFailure) override;
  void Login() override;
  void Logout() override;
  void Pay(std::uint32_t _gameProductId, PayCallback _callback) override;
  void SetSuspensionViewEnabled(bool _active) override;
  void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                      const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) override;
  void Callback(const std::string& jsonString) override;
};

}  // namespace PlovFramework
