#pragma once
// Screen capture: a rectangle of the screen read at the end of a frame and written as a PNG file,
// its path reported one frame later. The headless screen draws nothing, so the picture is the
// rectangle's size in black. Main thread only; the last rectangle taken is kept for tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct CaptureRect {
  // Pixels from the screen's bottom-left corner.
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const CaptureRect&) const = default;
};

class ScreenCapture {
 public:
  using Saved = std::function<void(const std::string& path)>;

  // A width or height below 1 or above the resolution becomes the resolution's; the rectangle is
  // centred on the screen, moved by the offset, then kept on the screen.
  static CaptureRect Place(Vector2 offset, std::int32_t width, std::int32_t height);
  // Writes the rectangle to `path` (replacing the file) at the end of this frame and calls onSaved
  // with the path one frame later. A file that cannot be written is logged and not reported.
  static void Capture(std::string path, Vector2 offset, std::int32_t width, std::int32_t height, Saved onSaved);
  static std::optional<CaptureRect> LastRect();
};

}  // namespace engine
