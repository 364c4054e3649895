#pragma once
// Clocks that feed the frame driver: a manual one for tests (frames of chosen length, no waiting)
// and a real one for the app (measured frame times, paced to a target rate).
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class ManualClock {
 public:
  explicit ManualClock(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}
  // One frame of dt seconds (the default frame length when omitted).
  void Step(float dt);
  void Step() { Step(frameSeconds_); }
  void StepFrames(std::int32_t frames, float dt);
  void StepFrames(std::int32_t frames) { StepFrames(frames, frameSeconds_); }
  // As many whole frames of the default length as fit in `seconds`; the remainder carries over to
  // the next call.
  void StepSeconds(float seconds);
  float frameSeconds() const { return frameSeconds_; }

 private:
  float frameSeconds_;
  double pendingSeconds_ = 0.0;  // keeps StepSeconds exact over many calls
};

class RealClock {
 public:
  explicit RealClock(float targetFps = 60.0f);
  // Runs frames with measured frame times until keepGoing answers false (checked before each
  // frame), sleeping to the target rate. Returns the number of frames run.
  std::int64_t RunWhile(const std::function<bool()>& keepGoing);
  std::int64_t RunFrames(std::int64_t frames);

 private:
  using Clock = std::chrono::steady_clock;
  void Frame();
  Clock::duration framePeriod_;
  Clock::time_point last_;
  Clock::time_point nextFrame_;
};

}  // namespace engine
