#pragma once
// The device screen as the headless engine sees it: its size in pixels (set by the app or a test),
// the sleep timeout and the graphics quality level the client chose.
#include <cstdint>

namespace engine {

class Screen {
 public:
  static constexpr std::int32_t kNeverSleep = -1;
  static constexpr std::int32_t kSystemSetting = -2;

  static std::int32_t width();
  static std::int32_t height();
  // Refused (logged, unchanged) unless both are positive.
  static void SetResolution(std::int32_t width, std::int32_t height);
  static std::int32_t sleepTimeout();
  static void SetSleepTimeout(std::int32_t value);
};

class QualitySettings {
 public:
  static std::int32_t GetQualityLevel();
  static void SetQualityLevel(std::int32_t level);
};

}  // namespace engine
