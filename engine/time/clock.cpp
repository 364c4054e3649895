/*
 * Turns requested or measured time into calls of FrameDriver::Step, the manual clock without
 * waiting and the real one sleeping between frames.
 */
#include "engine/time/clock.h"

#include <cmath>
#include <thread>

#include "engine/time/frame_driver.h"

namespace engine {

void ManualClock::Step(float dt) { FrameDriver::Instance().Step(dt); }

void ManualClock::StepFrames(std::int32_t frames, float dt) {
  for (std::int32_t i = 0; i < frames; ++i) Step(dt);
}

void ManualClock::StepSeconds(float seconds) {
  pendingSeconds_ += seconds;
  // The small slack absorbs float noise in sums like 10 x 0.1.
  const auto frames = static_cast<std::int64_t>(std::floor(pendingSeconds_ / frameSeconds_ + 1e-4));
  // With 1/60 s frames, 0.025 s is 1.5 frames: one runs and half a frame stays pending, so a
  // second call with 0.025 s runs two.
  pendingSeconds_ -= static_cast<double>(frames) * frameSeconds_;
  for (std::int64_t i = 0; i < frames; ++i) Step(frameSeconds_);
}

RealClock::RealClock(float targetFps)
    : framePeriod_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps))),
      last_(Clock::now()),
      nextFrame_(last_ + framePeriod_) {}

void RealClock::Frame() {
  const Clock::time_point now = Clock::now();
  const float dt = std::chrono::duration<float>(now - last_).count();
  // Taken before the step, so the next dt covers this frame's work and its sleep.
  last_ = now;
  FrameDriver::Instance().Step(dt);
  const Clock::time_point after = Clock::now();
  if (nextFrame_ > after) {
    std::this_thread::sleep_until(nextFrame_);
    // Counts from the planned time and not from the wake-up, so late wake-ups do not add up.
    nextFrame_ += framePeriod_;
  } else {
    nextFrame_ = after + framePeriod_;  // behind: do not try to catch up with a burst
  }
}

std::int64_t RealClock::RunWhile(const std::function<bool()>& keepGoing) {
  std::int64_t frames = 0;
  while (keepGoing()) {
    Frame();
    ++frames;
  }
  return frames;
}

std::int64_t RealClock::RunFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) Frame();
  return frames;
}

}  // namespace engine
