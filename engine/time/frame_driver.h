#pragma once
// Runs one frame per Step(dt), always in this order:
//   1. release objects destroyed before this frame; advance the clocks (frameCount, time)
//   2. earlyUpdate handlers (queues filled by I/O threads are drained here)
//   3. fixed steps: fixedUpdate handlers, as many times as whole fixed steps of game time passed
//      (at most maxFixedStepsPerFrame)
//   4. the update pass: Start/Update of behaviours (the launcher's per-frame update), then the
//      update handlers
//   5. routines resume (next frame, seconds, predicates, other routines)
//   6. LateUpdate of behaviours, then lateUpdate handlers
//   7. end-of-frame: routines waiting for the end of the frame, then endOfFrame handlers
//   8. deferred destroys
// An exception from a behaviour callback or a routine is logged and ends only that call; one from
// a phase handler is logged and ends that phase's handlers for this frame.
//
// engine_time builds on engine_core (it drives the core's passes); routines hook in from
// engine_routine through routinePhase/endOfFramePhase.
#include <cstdint>

#include "engine/core/event.h"

namespace engine {

class FrameDriver {
 public:
  static constexpr std::int32_t maxFixedStepsPerFrame = 8;

  // The process-wide driver (recorded in the instance registry).
  static FrameDriver& Instance();
  FrameDriver();
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // One frame of `dt` real seconds. A negative or non-finite dt is refused (logged, runs as 0);
  // a Step from inside a frame is refused (logged, ignored).
  void Step(float dt);
  bool inFrame() const { return inFrame_; }

  Event<> earlyUpdate;
  Event<> fixedUpdate;
  Event<> update;
  Event<> lateUpdate;
  Event<> endOfFrame;

  // Installed once by the routine scheduler; each checks for a live scheduler itself.
  static inline void (*routinePhase)() = nullptr;
  static inline void (*endOfFramePhase)() = nullptr;

 private:
  friend class Time;
  static void RunPhase(Event<>& phase, const char* name);

  bool inFrame_ = false;
  std::int32_t frameCount_ = 0;
  double time_ = 0.0;
  double levelLoadTime_ = 0.0;
  double unscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  double fixedAccumulator_ = 0.0;
};

}  // namespace engine
