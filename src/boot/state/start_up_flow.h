#pragma once
// The start-up sequence: builds the state queue for the build's platform, SDK flag, channel type
// and edition, drives it from the running launcher's per-frame event and carries the version
// manager's step notifications. What the states need of the layers around them (dialogs, quitting,
// the SDK, the bundle update) comes through two small interfaces; the defaults are the client's
// confirm box and bundle managers and its SDK layer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "boot/state/state_mechine.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

class IStartUpHost {
 public:
  virtual ~IStartUpHost() = default;
  // The two-button retry box; its first button calls onRetry, its second quits.
  virtual void ShowRetryDialog(std::function<void()> onRetry) = 0;
  virtual void QuitApplication() = 0;
  // Hands over to the bundle update of the edition.
  virtual void StartBundleUpdate(bool vest) = 0;
};

// The platform SDK's start-up operations. Each completion reports success; a refusal reports false.
class IStartUpSDK {
 public:
  using Done = std::function<void(bool)>;
  virtual ~IStartUpSDK() = default;
  virtual bool IsEnableSDK() = 0;
  virtual void Permission(Done done) = 0;
  virtual void GetSDKConfig(Done done) = 0;
  // onFailure gets the SDK's error text.
  virtual void InitSDK(std::function<void()> onFinish, std::function<void(const std::string&)> onFailure) = 0;
  virtual void GetIsUseSDKExitGameBox() = 0;
  virtual void GetUserCenterConfig() = 0;
  virtual void UpdateSDK(Done done) = 0;
};

// Which branches the sequence takes.
struct StartUpOptions {
  bool isEL = false;
  bool isEditor = false;
  bool isAndroid = true;
  bool simulateBundles = false;
  bool sdkEnabled = false;
  bool vest = false;
  std::int32_t channelType = 18;

  // The running build's values.
  static StartUpOptions Current();
};

class StartUpFlow : public Singleton<StartUpFlow> {
 public:
  StartUpFlow();
  ~StartUpFlow() override;

  Event<> OnStartDownloadPHPConfigAction;
  Event<> OnStartPermissionAction;
  Event<> OnStartGetSDKConfigAction;
  Event<> OnStartInitSDKAction;
  Event<> OnStartUpdateSDKAction;
  Event<> OnStartGameABMgrAction;
  Event<LoginVersionError, std::string> OnCheckLoginVersionAction;

  // One frame later: subscribes the machine's step to `frameEvent` and builds the sequence.
  void Start(Event<>& frameEvent);
  // Clears the machine and queues the sequence for the options (the first state is entered now).
  void BuildSequence(const StartUpOptions& options);
  // The frame step.
  void Execute() {
    HOTFIX_VOID(StartUpFlow, Execute);
    machine.Execute();
  }

  // newClientVersion against the client's own version: 0 none, 1 big, 2 small, 3 bug behind; 4
  // when either is not "big.small.bug".
  static LoginVersionError CompareGameVersion();

  StateMechine& Machine() { return machine; }
  // Set by the default host's quit; the application loop ends when it sees it.
  bool quitRequested = false;
  // What the application ends with: nonzero once a failure it cannot go on from was told (a full disk).
  std::int32_t exitStatus = 0;
  // Null restores the default. Installed objects must outlive their installation.
  void SetHost(IStartUpHost* host);
  void SetSDK(IStartUpSDK* sdk);
  IStartUpHost& Host() { return *host; }
  IStartUpSDK& SDK() { return *sdk; }

 private:
  struct Defaults;
  std::unique_ptr<Defaults> defaults;
  IStartUpHost* host;
  IStartUpSDK* sdk;
  StateMechine machine;
  Event<>* pendingEvent = nullptr;  // the event to subscribe to during the next build
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
