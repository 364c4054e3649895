#pragma once
// The start-up's SDK steps on the client's SDK layer: permission, configuration and update through
// the SDK logic manager, the initialisation through the channel manager the link scene created.
#include "boot/state/start_up_flow.h"

class TirqStartUpSDK final : public IStartUpSDK {
 public:
  bool IsEnableSDK() override;
  void Permission(Done done) override;
  void GetSDKConfig(Done done) override;
  void InitSDK(std::function<void()> onFinish, std::function<void(const std::string&)> onFailure) override;
  void GetIsUseSDKExitGameBox() override;
  void GetUserCenterConfig() override;
  void UpdateSDK(Done done) override;
};
