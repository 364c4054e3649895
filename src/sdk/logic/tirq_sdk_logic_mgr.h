#pragma once
// The game side of the native SDK for channel type 0: the start-up steps, the SDK login, the
// game's logout, the exit request and the user-centre entries.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "sdk/protocol/tirq_sdk_main_id001_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id002_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id011_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"

namespace TirqSDKFrameWork {

class TirqSDKLogicMgr : public Singleton<TirqSDKLogicMgr> {
 public:
  using StepAction = std::function<void()>;
  using LoginCallback = std::function<void(bool, const std::optional<TirqSDKReturn_SDKLogin>&, const std::string&)>;

  // A logout this soon after the last one carried out is ignored.
  static constexpr float kLogoutGuardSeconds = 5.0f;

  // Start-up steps. `onFinish` runs on the SDK's success reply, `onFailure` on its failure reply,
  // so the start-up can show its error and call the step again.
  void Permission(StepAction onFinish, StepAction onFailure = {});
  void GetSDKConfig(StepAction onFinish, StepAction onFailure = {});
  void InitSDK(StepAction onFinish, StepAction onFailure = {});
  void UpdateSDK(StepAction onFinish, StepAction onFailure = {});
  void GetIsUseSDKExitGameBox();
  void GetUserCenterConfig();

  void Login(TirqSDKEnumLoginPlatformType loginType, LoginCallback callback);
  void Logout();
  void ResetLogin(const TirqSDKReturn_ResetLogin& record);
  void ExitGame();
  // Once per frame.
  void Run();
  bool isEnableSDK() const {
    HOTFIX_RET(TirqSDKLogicMgr, isEnableSDK);
    return _m_bIsEnableSDK;
  }

  bool isPermissionSuc = false;
  bool isInitSDKSuc = false;
  bool isUpdateSDKSuc = true;
  std::optional<TirqSDKReturn_SDKConfig> SDKConfig;
  TirqSDKEnumLoginPlatformType curLoginType = TirqSDKEnumLoginPlatformType::NONE;
  bool autoLoginEnable = true;
  std::int32_t userCenterAmount = 0;
  std::optional<std::vector<std::string>> userCenterList;
  bool isUserSDKExitGameBox = false;
  float lastTimeLogout = 0.0f;

 private:
  void fetchUserCenterMsg(std::int32_t index);

  bool _m_bIsEnableSDK = true;
};

}  // namespace TirqSDKFrameWork
