#pragma once
// The device screen as the headless engine sees it: its size in pixels (set by the app or a test),
// the insets of its safe area (zero on the headless device), the sleep timeout and the graphics
// quality level the client chose.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static constexpr std::int32_t kNeverSleep = -1;
  static constexpr std::int32_t kSystemSetting = -2;

  static std::int32_t width();
  static std::int32_t height();
  // Refused (logged, unchanged) unless both are positive.
  static void SetResolution(std::int32_t width, std::int32_t height);
  // The safe area: the screen less its insets in pixels (left, right, top, bottom), x from the
  // left, y from the bottom. Insets are refused (logged, unchanged) when negative or when they
  // leave no area.
  static Rect safeArea();
  static void SetSafeAreaInsets(float left, float right, float top, float bottom);
  static std::int32_t sleepTimeout();
  static void SetSleepTimeout(std::int32_t value);
};

class QualitySettings {
 public:
  static std::int32_t GetQualityLevel();
  static void SetQualityLevel(std::int32_t level);
};

}  // namespace engine
