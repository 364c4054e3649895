// The headless client: runs the frame loop with the game modules driven the way the launcher
// drives them (catalog, Init, one Run per frame in the update phase, Release at the end).
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "core/loop/game_mgr.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "modules/game_module_list.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

struct Options {
  std::optional<std::int64_t> frames;  // none: run until interrupted
};

std::optional<Options> ParseArgs(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--frames" && i + 1 < argc) {
      const std::string_view value(argv[++i]);
      std::int64_t frames = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
        ELOG_ERROR("client: --frames needs a whole number of frames, not '{}'", value);
        return std::nullopt;
      }
      options.frames = frames;
    } else {
      ELOG_ERROR("client: unknown argument '{}'; usage: client [--frames N]", arg);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArgs(argc, argv);
  if (!options) return 2;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  GameMgr& game = GameMgr::Instance();
  game.SetModuleCatalog(GameModuleList());
  try {
    game.Init();
  } catch (const std::exception& e) {
    ELOG_ERROR("client: start-up failed: {}", e.what());
    return 1;
  }
  ELOG_INFO("client: {} game modules running", game.GameModules().size());

  // A throwing module ends its frame's pass; the driver logs it and the next frame starts over.
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  const auto token = driver.update.Add([&game] { game.Run(); });
  engine::RealClock clock;
  std::int64_t ran = 0;
  clock.RunWhile([&] {
    if (interrupted != 0) return false;
    if (options->frames && ran >= *options->frames) return false;
    ++ran;
    return true;
  });
  driver.update.Remove(token);

  int status = 0;
  try {
    game.Release();
  } catch (const std::exception& e) {
    ELOG_ERROR("client: shutdown failed: {}", e.what());
    status = 1;
  }
  ELOG_INFO("client: stopped after {} frames", ran);
  return status;
}
