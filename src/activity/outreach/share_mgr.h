#pragma once
// The screen capture behind the share buttons: a rectangle of the screen saved as "last.png" in
// the temporary cache folder, its path handed to the caller once written. Every capture replaces
// that one file. No share message is sent or handled, so the share count stays 0. A game module on
// the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class ShareMgr : public Singleton<ShareMgr>, public IGameModule {
 public:
  static constexpr std::int32_t QR_CODE_SIZE = 256;
  static constexpr const char* kCaptureFileName = "last.png";

  using Finished = std::function<void(const std::string& path)>;

  void Init() override {}
  void Release() override {}
  void Run() override {}

  // A rectangle centred on the screen; a size below 1 or above the screen's is the screen's.
  void CaptureScreen(Finished _onFinish, std::int32_t _width, std::int32_t _height);
  // The same rectangle moved by the offset (pixels), kept on the screen.
  void CaptureScreen(Finished _onFinish, engine::Vector2 _offset, std::int32_t _width, std::int32_t _height);
  std::uint32_t GetTotalShareCnt() const { return totalShareCnt; }
  // The file every capture writes.
  static std::string CaptureFilePath();

  Event<> OnShareInfoAction;

 private:
  std::string shareValue;
  std::uint32_t totalShareCnt = 0;
};
