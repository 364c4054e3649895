#pragma once
// The game's one entry to the publisher channel of the build: picks the channel implementation by
// the channel type when the component wakes, and passes the game's requests to it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/loop/singleton_component.h"
#include "core/util/hotfix_hook.h"
#include "sdk/channel/i_sdk_implment.h"

namespace PlovFramework {

class SDKMgr : public SingletonComponent<SDKMgr> {
 public:
  // Pay requests closer together than this (game time) are dropped.
  static constexpr float kPayIntervalSeconds = 5.0f;

  // Passed on once, and again only after the channel reported a failure (a retry); other calls
  // call neither action.
  void InitSDK(ISDKImplment::Action _onFinish, ISDKImplment::Action _onFailure);
  void Login();
  void Logout();
  // Passed on only for an existing charge row and 5 s after the last request passed on.
  void Pay(std::uint32_t _gameProductId, ISDKImplment::PayCallback _callback);
  void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                      const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo);
  void SetSuspensionViewEnabled(bool _enable);
  // The native side's results; an error of the channel is logged here.
  void Callback(const std::string& callbackString);

  ISDKImplment* GetImplment() const {
    HOTFIX_RET(SDKMgr, GetImplment);
    return m_SDKImplment.get();
  }
  template <class T>
  T* GetImplement() const {
    return dynamic_cast<T*>(m_SDKImplment.get());
  }
  // The Quillan channels do not use the envelope bridge.
  static bool ShouldSkipTirq();

  float lastPayTime = 0.0f;
  bool isInitSDK = false;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<ISDKImplment> m_SDKImplment;
};

}  // namespace PlovFramework
