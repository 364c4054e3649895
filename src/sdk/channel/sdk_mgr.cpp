/*
 * Builds one channel implementation when the component wakes and forwards the game's requests to
 * it, with guards on initialisation, payment and role reports. Results travel the other way: the
 * native side calls the target registered in Awake, which leads to Callback. Both lambdas that can
 * outlive the component hold an object reference and check it before use. Awake must run before
 * any request, because the forwarding methods use the implementation without a null check.
 */
#include "sdk/channel/sdk_mgr.h"
#include "core/util/hotfix_hook.h"

#include <exception>
#include <utility>

#include "core/loop/platform_utility.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/core/object.h"
#include "engine/native/native_sdk.h"
#include "sdk/channel/holve_sdk_implement.h"
#include "sdk/channel/quick_sdk_implment.h"
#include "sdk/channel/quillan_sdk_implement.h"
#include "sdk/channel/unsupportable_sdk_implment.h"
#include "sdk/framework/tirq_sdk_game_data.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {

void SDKMgr::Awake() {
  SingletonComponent<SDKMgr>::Awake();
  // A repeated wake keeps the implementation already built and its state.
  if (m_SDKImplment) return;
  switch (TirqSDKFrameWork::TirqSDKGameData::GetChannelType()) {
    case QUICK_0:
      m_SDKImplment = std::make_unique<QuickSDKImplment>();
      break;
    case Quillan_Android:
    case Quillan_IOS:
      m_SDKImplment = std::make_unique<QuillanSDKImplement>();
      break;
    case HOLVE:
      m_SDKImplment = std::make_unique<HOLVESDKImplement>();
      break;
    default:
      m_SDKImplment = std::make_unique<UnsupportableSDKImplment>();
      break;
  }
  // The native side addresses its function-JSON results to this node's Callback.
  engine::ObjectRef<SDKMgr> self(this);
  engine::NativeSdk::Instance().SetFuncTarget([self](const std::string& text) {
    if (SDKMgr* mgr = self.Get()) {
      mgr->Callback(text);
    } else {
      ELOG_WARN("SDKMgr: gone, native result dropped");
    }
  });
}

void SDKMgr::InitSDK(ISDKImplment::Action _onFinish, ISDKImplment::Action _onFailure) {
  HOTFIX_VOID(SDKMgr, InitSDK, _onFinish, _onFailure);
  if (isInitSDK) return;
  // Set before the call because a channel may fail inside it; set afterwards, it would overwrite
  // the reset and block the retry.
  isInitSDK = true;
  // A reported failure opens the way for the start-up's retry.
  engine::ObjectRef<SDKMgr> self(this);
  m_SDKImplment->InitSDK(std::move(_onFinish), [self, onFailure = std::move(_onFailure)] {
    // Cleared before the caller's failure action runs, so that action may itself call InitSDK
    // again.
    if (SDKMgr* mgr = self.Get()) mgr->isInitSDK = false;
    if (onFailure) onFailure();
  });
}

void SDKMgr::Login() {
  HOTFIX_VOID(SDKMgr, Login);
  m_SDKImplment->Login();
}

void SDKMgr::Logout() {
  HOTFIX_VOID(SDKMgr, Logout);
  m_SDKImplment->Logout();
}

void SDKMgr::Pay(std::uint32_t _gameProductId, ISDKImplment::PayCallback _callback) {
  HOTFIX_VOID(SDKMgr, Pay, _gameProductId, _callback);
  if (!TirqSDKFrameWork::TirqSDKLogicHost::Instance().Host().GetChargeConfig(_gameProductId)) return;
  const float now = engine::Time::time();
  // lastPayTime starts at 0, so the first 5 s of game time are closed too: at 3 s, 3 - 0 < 5 drops
  // the request, while at exactly 5 s it passes. A dropped request never reaches its callback.
  if (now - lastPayTime < kPayIntervalSeconds) return;
  lastPayTime = now;
  m_SDKImplment->Pay(_gameProductId, std::move(_callback));
}

void SDKMgr::SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                            const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) {
  HOTFIX_VOID(SDKMgr, SubmitRoleData, _eventType, _sdkProductId, _rmbMoney, _usMoney, _extInfo);
  if (PlatformUtility::IsEditor()) return;
  m_SDKImplment->SubmitRoleData(_eventType, _sdkProductId, _rmbMoney, _usMoney, _extInfo);
}

void SDKMgr::SetSuspensionViewEnabled(bool _enable) {
  HOTFIX_VOID(SDKMgr, SetSuspensionViewEnabled, _enable);
  m_SDKImplment->SetSuspensionViewEnabled(_enable);
}

void SDKMgr::Callback(const std::string& callbackString) {
  HOTFIX_VOID(SDKMgr, Callback, callbackString);
  // Stops a channel's exception here instead of letting it unwind into the native caller.
  try {
    m_SDKImplment->Callback(callbackString);
  } catch (const std::exception& e) {
    ELOG_ERROR("SDKMgr: channel callback failed: {}", e.what());
  }
}

bool SDKMgr::ShouldSkipTirq() {
  HOTFIX_STATIC_RET(SDKMgr, ShouldSkipTirq);
  const std::int32_t type = TirqSDKFrameWork::TirqSDKGameData::GetChannelType();
  return type == Quillan_Android || type == Quillan_IOS;
}

}  // namespace PlovFramework
