#include "sdk/channel/sdk_mgr.h"

#include <exception>
#include <utility>

#include "core/loop/platform_utility.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "sdk/channel/quick_sdk_implment.h"
#include "sdk/channel/unsupportable_sdk_implment.h"
#include "sdk/framework/tirq_sdk_game_data.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {

void SDKMgr::Awake() {
  SingletonComponent<SDKMgr>::Awake();
  if (m_SDKImplment) return;
  switch (TirqSDKFrameWork::TirqSDKGameData::GetChannelType()) {
    case QUICK_0:
      m_SDKImplment = std::make_unique<QuickSDKImplment>();
      break;
    default:
      m_SDKImplment = std::make_unique<UnsupportableSDKImplment>();
      break;
  }
}

void SDKMgr::InitSDK(ISDKImplment::Action _onFinish, ISDKImplment::Action _onFailure) {
  if (isInitSDK) return;
  isInitSDK = true;
  m_SDKImplment->InitSDK(std::move(_onFinish), std::move(_onFailure));
}

void SDKMgr::Login() { m_SDKImplment->Login(); }

void SDKMgr::Logout() { m_SDKImplment->Logout(); }

void SDKMgr::Pay(std::uint32_t _gameProductId, ISDKImplment::PayCallback _callback) {
  if (!TirqSDKFrameWork::TirqSDKLogicHost::Instance().Host().GetChargeConfig(_gameProductId)) return;
  const float now = engine::Time::time();
  if (now - lastPayTime < kPayIntervalSeconds) return;
  lastPayTime = now;
  m_SDKImplment->Pay(_gameProductId, std::move(_callback));
}

void SDKMgr::SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                            const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) {
  if (PlatformUtility::IsEditor()) return;
  m_SDKImplment->SubmitRoleData(_eventType, _sdkProductId, _rmbMoney, _usMoney, _extInfo);
}

void SDKMgr::SetSuspensionViewEnabled(bool _enable) { m_SDKImplment->SetSuspensionViewEnabled(_enable); }

void SDKMgr::Callback(const std::string& callbackString) {
  try {
    m_SDKImplment->Callback(callbackString);
  } catch (const std::exception& e) {
    ELOG_ERROR("SDKMgr: channel callback failed: {}", e.what());
  }
}

bool SDKMgr::ShouldSkipTirq() {
  const std::int32_t type = TirqSDKFrameWork::TirqSDKGameData::GetChannelType();
  return type == Quillan_Android || type == Quillan_IOS;
}

}  // namespace PlovFramework
