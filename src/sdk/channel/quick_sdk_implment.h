#pragma once
// Channel type 0: everything goes through the SDK logic and the envelope bridge; this class glues
// the SDK login to the backend login check and follows the SDK's logout and reset-login notices.
#include <optional>
#include <string>

#include "sdk/channel/i_sdk_implment.h"
#include "sdk/protocol/tirq_sdk_main_id011_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"

namespace PlovFramework {

class QuickSDKImplment final : public ISDKImplment {
 public:
  QuickSDKImplment();
  ~QuickSDKImplment() override;

  void InitSDK(Action _onFinish, Action _onFailure) override;
  void Login() override;
  void Logout() override;
  void Pay(std::uint32_t _gameProductId, PayCallback _callback) override;
  void SetSuspensionViewEnabled(bool) override {}
  void SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                      const std::string& _rmbMoney, const std::string& _usMoney, const std::string& _extInfo) override;
  // Results of this channel never come this way: throws.
  void Callback(const std::string& jsonString) override;

  static void _onSDKLoginCallBack(bool _isSuc, const std::optional<TirqSDKFrameWork::TirqSDKReturn_SDKLogin>& _ret,
                                  const std::string& _text);
  void _sdkToGamePHPEvent(const TirqSDKFrameWork::TirqSDKReturn_ADGamePHP&) {}
  void _sdkToGameLogout(const TirqSDKFrameWork::TirqSDKReturn_Logout& record);
  void _sdkToGameResetLogin(const TirqSDKFrameWork::TirqSDKReturn_ResetLogin& record);
  void _sdkToGameShowOneBtnTipBox(const TirqSDKFrameWork::TirqSDKReturn_ShowOneBtn&) {}
  void _sdkToGameShowTwoBtnTipBox(const TirqSDKFrameWork::TirqSDKReturn_ShowTwoBtn&) {}
};

}  // namespace PlovFramework
