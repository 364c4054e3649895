#pragma once
// The launchers of the two editions: created in the launcher scene, kept across scene loads, they
// initialise the managers in a fixed order, start the start-up sequence and then are the main
// loop (each frame the managers, then the per-frame event; every second the per-second event).
#include <memory>
#include <vector>
#include <string>

#include "boot/launch/launch_steps.h"
#include "core/loop/singleton.h"
#include "core/loop/singleton_component.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

// Which ILaunchSteps the launchers use (the client's managers unless a test installs its own).
class LaunchStepsHolder : public Singleton<LaunchStepsHolder> {
 public:
  ILaunchSteps& Steps();
  // Null restores the default; an installed object must outlive its installation.
  void Set(ILaunchSteps* steps) {
    HOTFIX_VOID(LaunchStepsHolder, Set, steps);
    installed = steps;
  }

 private:
  std::unique_ptr<DefaultLaunchSteps> defaults;
  ILaunchSteps* installed = nullptr;
};

// What both launchers share: the four events, the pause time stamp and the one-second timer.
template <class T>
class LaunchBase : public SingletonComponent<T> {
 public:
  Event<> OnTimerInSecondEvent;
  Event<> OnApplicationQuitEvent;
  Event<bool> OnApplicationFocusEvent;
  Event<> OnTimerInFrameEvent;
  float leaveTimeStamp = 0.0f;

  void UpdateTimerInSecond() {
    if (OnTimerInSecondEvent.Count() > 0) OnTimerInSecondEvent.Invoke();
  }
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool) {}
  void OnApplicationQuit() { OnApplicationQuitEvent.Invoke(); }

 protected:
  static ILaunchSteps& Steps() { return LaunchStepsHolder::Instance().Steps(); }
  static void Run(LaunchStep step) { Steps().Run(step); }
  void onStart() {}
  // Starts the version manager and the timer (its first tick now).
  void StartFlowAndTimer();
  // The timer, on real time so that a time scale cannot stop it.
  void TickSecondTimer();
  void RaiseFrameEvent() {
    if (OnTimerInFrameEvent.Count() > 0) OnTimerInFrameEvent.Invoke();
  }

 private:
  bool timerStarted = false;
  float timerElapsed = 0.0f;
};

class Launch final : public LaunchBase<Launch> {
 public:
  // The bundles kept open for the launcher's lifetime.
  static const std::vector<std::string>& PreLoadList();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

class VaskLaunch final : public LaunchBase<VaskLaunch> {
 public:
  // Set when a vest launcher has been created.
  bool IsUseFul = false;

  static const std::vector<std::string>& LocalPreLoadList();
  static const std::vector<std::string>& PreLoadList();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
