#include "activity/outreach/share_mgr.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "assets/path/resource_path.h"
#include "engine/log/log.h"
#include "engine/render/screen_capture.h"

void ShareMgr::CaptureScreen(Finished _onFinish, std::int32_t _width, std::int32_t _height) {
  CaptureScreen(std::move(_onFinish), engine::Vector2{0.0f, 0.0f}, _width, _height);
}

void ShareMgr::CaptureScreen(Finished _onFinish, engine::Vector2 _offset, std::int32_t _width, std::int32_t _height) {
  // Always the one cache file, never a path from outside. Its folder is made on a device's first
  // capture; without it nothing could be written.
  std::string path = CaptureFilePath();
  std::error_code failed;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
  if (failed) ELOG_WARN("share: cannot make the folder of {}: {}", path, failed.message());
  engine::ScreenCapture::Capture(std::move(path), _offset, _width, _height, std::move(_onFinish));
}

std::string ShareMgr::CaptureFilePath() { return ResourcePath::GetTemporaryCachePathFilePath(kCaptureFileName); }
