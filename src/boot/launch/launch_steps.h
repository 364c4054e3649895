#pragma once
// The manager calls the launchers make, one name each, in the order the launchers make them. The
// launchers run them through ILaunchSteps; the default calls the client's managers, and tests
// record the order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/event.h"

enum class LaunchStep : std::int32_t {
  // Created.
  InitGameVersionInfo,
  DeleteAccessToken,
  TirqSDKADMgrInit,
  ScreenMgrInit,
  UIMgrInit,
  BackgroundUIInit,
  ShowLoadingUI,
  ShowVaskLoadingUI,
  // Started.
  SetTimeScale,
  PhpUrlMgrInit,
  LoadingUIInit,
  GameDataCenterInit,
  SetVestPack,
  SdkMgrInit,
  GameMgrInit,
  PreUIMgrInit,
  VaskMgrInit,
  GameABMgrInit,
  HotFixedILABMgrInit,
  // Each frame.
  GameMgrRun,
  VaskMgrRun,
  UIMgrRun,
  ConfirmBoxRun,
  LoadingUIRun,
  GameABMgrRun,
  SDKLogicRun,
  // Destroyed.
  GameMgrRelease,
  VaskMgrRelease,
  UIMgrRelease,
  GameDataCenterRelease,
};

const char* LaunchStepName(LaunchStep step);

class ILaunchSteps {
 public:
  virtual ~ILaunchSteps() = default;
  virtual void Run(LaunchStep step) = 0;
  // Opens the named bundles ahead of use; `keep` tells the launcher's own set from a local one
  // that is released when start-up no longer needs it.
  virtual void PreLoad(const std::vector<std::string>& names, bool keep) = 0;
  // The version manager's start: one frame later the start-up sequence runs from `frameEvent`.
  virtual void StartVersionMgr(Event<>& frameEvent) = 0;
};

// The client's managers.
class DefaultLaunchSteps final : public ILaunchSteps {
 public:
  DefaultLaunchSteps();
  ~DefaultLaunchSteps() override;
  void Run(LaunchStep step) override;
  void PreLoad(const std::vector<std::string>& names, bool keep) override;
  void StartVersionMgr(Event<>& frameEvent) override;

 private:
  struct Held;
  std::unique_ptr<Held> held;
};
