/*
 * Advances the clocks and runs the phases of a frame in a fixed order, while Time reads and
 * adjusts the same driver's private fields. Time has no state of its own, so what its getters
 * return changes as Step moves through the frame. The driver is created on first use and again
 * after a registry reset, which starts the clocks from zero.
 */
#include "engine/time/frame_driver.h"

#include <cmath>
#include <exception>

#include "engine/core/instance_registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
FrameDriver* g_driver = nullptr;
}  // namespace

FrameDriver& FrameDriver::Instance() {
  if (g_driver == nullptr) [[unlikely]] {
    g_driver = new FrameDriver();
    InstanceRegistry::Record([] {
      // The global is cleared before the delete, so code run by the destructor cannot reach the
      // half-destroyed driver through it.
      FrameDriver* old = g_driver;
      g_driver = nullptr;
      delete old;
    });
  }
  return *g_driver;
}

FrameDriver::FrameDriver() = default;
FrameDriver::~FrameDriver() = default;

// Stops exceptions here so that one failing phase does not keep Step from running the later ones
// and clearing inFrame_.
void FrameDriver::RunPhase(Event<>& phase, const char* name) {
  try {
    phase.Invoke();
  } catch (const std::exception& e) {
    ELOG_ERROR("{} handler threw: {}", name, e.what());
  } catch (...) {
    ELOG_ERROR("{} handler threw an unknown exception", name);
  }
}

void FrameDriver::Step(float dt) {
  if (inFrame_) {
    ELOG_ERROR("FrameDriver::Step refused: already inside a frame");
    return;
  }
  // A NaN or infinity let through would stay in the summed clocks for good.
  if (!std::isfinite(dt) || dt < 0.0f) {
    ELOG_ERROR("FrameDriver::Step: invalid frame time {}, running the frame as 0", dt);
    dt = 0.0f;
  }
  inFrame_ = true;
  World& world = World::Instance();

  ++frameCount_;
  unscaledDeltaTime_ = dt;
  unscaledTime_ += dt;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
  world.BeginFrame(time_);

  RunPhase(earlyUpdate, "earlyUpdate");

  fixedAccumulator_ += deltaTime_;
  const float frameDelta = deltaTime_;
  std::int32_t steps = 0;
  // With a step of 0.02, a frame of 0.05 s runs two steps and leaves 0.01 for the next. A frame of
  // 0.51 s stops after 8 steps with 0.35 left, which the remainder below cuts to 0.01.
  while (fixedAccumulator_ >= fixedDeltaTime_ && steps < maxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixedDeltaTime_;
    deltaTime_ = fixedDeltaTime_;
    RunPhase(fixedUpdate, "fixedUpdate");
    ++steps;
  }
  // A long stall drops the fixed steps it could not catch up on.
  if (fixedAccumulator_ >= fixedDeltaTime_) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixedDeltaTime_);
  // The loop lent deltaTime_ to the fixed handlers; the update passes need the frame's own value
  // back.
  deltaTime_ = frameDelta;

  world.RunUpdate();
  RunPhase(update, "update");
  if (routinePhase != nullptr) routinePhase();
  world.RunLateUpdate();
  RunPhase(lateUpdate, "lateUpdate");
  if (endOfFramePhase != nullptr) endOfFramePhase();
  RunPhase(endOfFrame, "endOfFrame");
  // Still inside the frame, so a Step called from a destroy is refused like any other nested one.
  world.RunDeferredDestroys();

  inFrame_ = false;
}

double Time::timeAsDouble() { return FrameDriver::Instance().time_; }
float Time::deltaTime() { return FrameDriver::Instance().deltaTime_; }
double Time::unscaledTimeAsDouble() { return FrameDriver::Instance().unscaledTime_; }
float Time::unscaledDeltaTime() { return FrameDriver::Instance().unscaledDeltaTime_; }
double Time::realtimeAsDouble() { return FrameDriver::Instance().unscaledTime_; }
float Time::timeSinceLevelLoad() {
  const FrameDriver& d = FrameDriver::Instance();
  // Subtracted as doubles and narrowed afterwards, which keeps short spans precise late in a long
  // run.
  return static_cast<float>(d.time_ - d.levelLoadTime_);
}
void Time::MarkLevelLoaded() { FrameDriver::Instance().levelLoadTime_ = FrameDriver::Instance().time_; }
std::int32_t Time::frameCount() { return FrameDriver::Instance().frameCount_; }
float Time::timeScale() { return FrameDriver::Instance().timeScale_; }
float Time::fixedDeltaTime() { return FrameDriver::Instance().fixedDeltaTime_; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    ELOG_ERROR("time scale {} refused: it must be finite and not negative", scale);
    return;
  }
  // Step has already scaled the current frame, so a change made during it counts from the next
  // one.
  FrameDriver::Instance().timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float step) {
  // Zero must be refused too: the fixed loop would subtract nothing and run to its limit, and the
  // remainder by zero would be NaN.
  if (!std::isfinite(step) || step <= 0.0f) {
    ELOG_ERROR("fixed step {} refused: it must be finite and positive", step);
    return;
  }
  FrameDriver::Instance().fixedDeltaTime_ = step;
}

}  // namespace engine
