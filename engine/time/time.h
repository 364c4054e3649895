#pragma once
// Frame time as the frame driver advanced it. Game time is scaled by timeScale (0 stops it);
// unscaled and real time follow the seconds given to FrameDriver::Step. Values are those of the
// current frame (inside a fixed step, deltaTime is the fixed step).
#include <cstdint>

namespace engine {

class Time {
 public:
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
  static double unscaledTimeAsDouble();
  static float unscaledDeltaTime();
  // Real seconds since start-up (the sum of the real frame times given to the driver).
  static float realtimeSinceStartup() { return static_cast<float>(realtimeAsDouble()); }
  static double realtimeAsDouble();
  // Game seconds since the last single scene load finished (since start-up before any).
  static float timeSinceLevelLoad();
  // Called by the scene manager when a single load has built its scene.
  static void MarkLevelLoaded();
  // Frames begun so far; 1 during the first frame.
  static std::int32_t frameCount();
  static float timeScale();
  // Refused (logged, unchanged) for a negative or non-finite scale.
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  // Refused (logged, unchanged) unless positive and finite.
  static void SetFixedDeltaTime(float step);
};

}  // namespace engine
