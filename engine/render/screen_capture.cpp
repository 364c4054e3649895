/*
 * Writes an all-black PNG of the requested size and remembers the rectangle it stands for. Capture
 * fixes the rectangle from the current screen size at once, then starts a routine that waits for
 * the end of the frame, writes the file and reports back a frame later.
 */
#include "engine/render/screen_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"

namespace engine {

namespace {

std::optional<CaptureRect>& Last() {
  static std::optional<CaptureRect> last;
  return last;
}

bool WritePng(const std::string& path, const CaptureRect& rect) {
  const std::vector<std::uint8_t> rgb(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 3, 0);
  // Written beside the target and moved over it, so a failed write leaves the earlier picture whole.
  const std::string temp = path + ".part";
  if (stbi_write_png(temp.c_str(), rect.width, rect.height, 3, rgb.data(), rect.width * 3) == 0) {
    std::remove(temp.c_str());
    return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
Routine CaptureAtEndOfFrame(std::string path, CaptureRect rect, ScreenCapture::Saved onSaved) {
  co_await EndOfFrame();
  // Recorded before writing, so LastRect() also reflects a capture whose file failed; onSaved is
  // not called then.
  Last() = rect;
  if (!WritePng(path, rect)) {
    ELOG_ERROR("capture: cannot write {}", path);
    co_return;
  }
  co_await NextFrame();
  if (onSaved) onSaved(path);
}

}  // namespace

CaptureRect ScreenCapture::Place(Vector2 offset, std::int32_t width, std::int32_t height) {
  const std::int32_t screenW = Screen::width();
  const std::int32_t screenH = Screen::height();
  CaptureRect rect;
  rect.width = width < 1 || width > screenW ? screenW : width;
  rect.height = height < 1 || height > screenH ? screenH : height;
  const auto place = [](std::int32_t screen, std::int32_t size, float shift) {
    // Centred, then shifted: size 400 on a 1080 screen with shift 50 starts at 390; shift 500
    // gives 840, clamped to 680.
    const auto at = static_cast<std::int32_t>(std::lround((screen - size) / 2.0f + shift));
    return std::clamp(at, 0, screen - size);
  };
  rect.x = place(screenW, rect.width, offset.x);
  rect.y = place(screenH, rect.height, offset.y);
  return rect;
}

void ScreenCapture::Capture(std::string path, Vector2 offset, std::int32_t width, std::int32_t height, Saved onSaved) {
  StartRoutine(CaptureAtEndOfFrame(std::move(path), Place(offset, width, height), std::move(onSaved)));
}

std::optional<CaptureRect> ScreenCapture::LastRect() { return Last(); }

}  // namespace engine
