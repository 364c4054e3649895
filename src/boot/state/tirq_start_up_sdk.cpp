#include "boot/state/tirq_start_up_sdk.h"
#include "core/util/hotfix_hook.h"

#include <memory>
#include <utility>

#include "sdk/channel/sdk_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"

namespace {

using TirqSDKFrameWork::TirqSDKLogicMgr;

// One completion for both outcomes.
std::pair<TirqSDKLogicMgr::StepAction, TirqSDKLogicMgr::StepAction> Split(IStartUpSDK::Done done) {
  auto shared = std::make_shared<IStartUpSDK::Done>(std::move(done));
  return {[shared] {
            if (*shared) (*shared)(true);
          },
          [shared] {
            if (*shared) (*shared)(false);
          }};
}

}  // namespace

bool TirqStartUpSDK::IsEnableSDK() {
  HOTFIX_RET(TirqStartUpSDK, IsEnableSDK);
  return TirqSDKLogicMgr::Instance().isEnableSDK();
}

void TirqStartUpSDK::Permission(Done done) {
  HOTFIX_VOID(TirqStartUpSDK, Permission, done);
  auto [ok, fail] = Split(std::move(done));
  TirqSDKLogicMgr::Instance().Permission(std::move(ok), std::move(fail));
}

void TirqStartUpSDK::GetSDKConfig(Done done) {
  HOTFIX_VOID(TirqStartUpSDK, GetSDKConfig, done);
  auto [ok, fail] = Split(std::move(done));
  TirqSDKLogicMgr::Instance().GetSDKConfig(std::move(ok), std::move(fail));
}

void TirqStartUpSDK::InitSDK(std::function<void()> onFinish, std::function<void(const std::string&)> onFailure) {
  HOTFIX_VOID(TirqStartUpSDK, InitSDK, onFinish, onFailure);
  PlovFramework::SDKMgr* mgr = PlovFramework::SDKMgr::Instance();
  if (mgr == nullptr) {
    if (onFailure) onFailure("no SDKMgr in the scene");
    return;
  }
  mgr->InitSDK(std::move(onFinish), [onFailure = std::move(onFailure)] {
    if (onFailure) onFailure("the SDK refused the initialisation");
  });
}

void TirqStartUpSDK::GetIsUseSDKExitGameBox() {
  HOTFIX_VOID(TirqStartUpSDK, GetIsUseSDKExitGameBox);
  TirqSDKLogicMgr::Instance().GetIsUseSDKExitGameBox();
}

void TirqStartUpSDK::GetUserCenterConfig() {
  HOTFIX_VOID(TirqStartUpSDK, GetUserCenterConfig);
  TirqSDKLogicMgr::Instance().GetUserCenterConfig();
}

void TirqStartUpSDK::UpdateSDK(Done done) {
  HOTFIX_VOID(TirqStartUpSDK, UpdateSDK, done);
  auto [ok, fail] = Split(std::move(done));
  TirqSDKLogicMgr::Instance().UpdateSDK(std::move(ok), std::move(fail));
}
