/*
 * Holds the simulated display and quality settings in one process-wide value that the static
 * accessors read and write. The setters for size and insets check their input first and log and
 * leave the state alone on a refusal. The safe area is not stored but worked out from the current
 * size and insets on each call.
 */
#include "engine/core/screen.h"

#include "engine/core/process_global.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct DisplayState {
  std::int32_t width = 1920;
  std::int32_t height = 1080;
  float insetLeft = 0.0f;
  float insetRight = 0.0f;
  float insetTop = 0.0f;
  float insetBottom = 0.0f;
  std::int32_t sleepTimeout = Screen::kSystemSetting;
  std::int32_t qualityLevel = 2;
};

DisplayState& State() { return ProcessGlobal<DisplayState>(); }

}  // namespace

std::int32_t Screen::width() { return State().width; }
std::int32_t Screen::height() { return State().height; }

void Screen::SetResolution(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) {
    ELOG_ERROR("screen resolution {}x{} refused", width, height);
    return;
  }
  State().width = width;
  State().height = height;
}

Rect Screen::safeArea() {
  const DisplayState& s = State();
  // The origin is the left and bottom inset because y counts from the bottom; a 1000x500 screen
  // with insets 44, 10, 20, 5 gives x 44, y 5, 946 by 475.
  return Rect(s.insetLeft, s.insetBottom, static_cast<float>(s.width) - s.insetLeft - s.insetRight,
              static_cast<float>(s.height) - s.insetTop - s.insetBottom);
}

void Screen::SetSafeAreaInsets(float left, float right, float top, float bottom) {
  DisplayState& s = State();
  // Written as a negated "all at least zero" so that a NaN inset, which fails every comparison, is
  // refused too.
  const bool negative = !(left >= 0.0f && right >= 0.0f && top >= 0.0f && bottom >= 0.0f);
  if (negative || left + right >= static_cast<float>(s.width) || top + bottom >= static_cast<float>(s.height)) {
    ELOG_ERROR("safe-area insets {} {} {} {} refused", left, right, top, bottom);
    return;
  }
  s.insetLeft = left;
  s.insetRight = right;
  s.insetTop = top;
  s.insetBottom = bottom;
}

std::int32_t Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(std::int32_t value) { State().sleepTimeout = value; }

std::int32_t QualitySettings::GetQualityLevel() { return State().qualityLevel; }
void QualitySettings::SetQualityLevel(std::int32_t level) { State().qualityLevel = level; }

}  // namespace engine
