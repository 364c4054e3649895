#pragma once
// The operations every channel implementation provides, and the one piece of logic they share:
// the backend login check's outcome, which ends in the game-server login.
#include <cstdint>
#include <functional>
#include <string>

#include "net/web/tirq_php_return.h"
#include "sdk/logic/tirq_sdk_ad_mgr.h"

namespace PlovFramework {

using TirqSDKFrameWork::TirqSDKEnumADGameEventType;

enum TirqSDKEnumChannelType : std::int32_t {
  QUICK_0 = 0,
  Quillan_Android = 18,
  Quillan_IOS = 19,
  HOLVE = 20,
};

class ISDKImplment {
 public:
  using Action = std::function<void()>;
  using PayCallback = std::function<void(bool)>;

  // A game-server answer to the login that is missing this long after a good check is reported.
  static constexpr float kLoginCheckWaitSeconds = 5.0f;

  virtual ~ISDKImplment() = default;
  virtual void InitSDK(Action _onFinish, Action _onFailure) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Pay(std::uint32_t _gameProductId, PayCallback _callback) = 0;
  virtual void SetSuspensionViewEnabled(bool _active) = 0;
  virtual void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                              const std::string& _rmbMoney, const std::string& _usMoney,
                              const std::string& _extInfo) = 0;
  virtual void Callback(const std::string& jsonString) = 0;

  static inline std::int32_t loginflag = 0;
  static inline bool isCheckMsgNoReturn = false;

 protected:
  static void onPHPLoginVerifyCallBack(TirqSDKEnumLoginVerifyCallBackType _callbackType,
                                const TirqPHPReturn_SDKLoginVerify* _retData);
};

}  // namespace PlovFramework
