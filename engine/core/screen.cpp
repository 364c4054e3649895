#include "engine/core/screen.h"

#include "engine/core/process_global.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct DisplayState {
  std::int32_t width = 1920;
  std::int32_t height = 1080;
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

std::int32_t Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(std::int32_t value) { State().sleepTimeout = value; }

std::int32_t QualitySettings::GetQualityLevel() { return State().qualityLevel; }
void QualitySettings::SetQualityLevel(std::int32_t level) { State().qualityLevel = level; }

}  // namespace engine
