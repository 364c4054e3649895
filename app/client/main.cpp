// The headless client: loads the link scene, which picks the edition and loads its launcher scene;
// from then on the launcher runs the start-up sequence and the main loop, frame by frame.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include <cstdlib>
#include <filesystem>

#include "boot/launch/launch.h"
#include "boot/launch/link_scene.h"
#include "boot/state/start_up_flow.h"
#include "core/loop/game_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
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

namespace {

// The content folder: CLIENT_CONTENT_DIR when set, else the one the build was made from.
std::filesystem::path ContentDir() {
  if (const char* dir = std::getenv("CLIENT_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
  return CLIENT_DEFAULT_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArgs(argc, argv);
  if (!options) return 2;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  GameMgr::Instance().SetModuleCatalog(GameModuleList());
  engine::SceneComponentTypes::Register<CoDelegator>("CoDelegator");
  engine::SceneComponentTypes::Register<LinkScene>("LinkScene");
  engine::SceneComponentTypes::Register<Launch>("Launch");
  engine::SceneComponentTypes::Register<VaskLaunch>("VaskLaunch");
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(ContentDir() / "scenes"));
  engine::SceneManager::LoadSceneAsync("Link");

  // A throwing step ends its frame's pass; the driver logs it and the next frame starts over.
  engine::RealClock clock;
  std::int64_t ran = 0;
  clock.RunWhile([&] {
    if (interrupted != 0 || StartUpFlow::Instance().quitRequested) return false;
    if (options->frames && ran >= *options->frames) return false;
    ++ran;
    return true;
  });

  int status = 0;
  try {
    // Destroys the launcher, which releases the managers.
    engine::World::Instance().Shutdown();
  } catch (const std::exception& e) {
    ELOG_ERROR("client: shutdown failed: {}", e.what());
    status = 1;
  }
  ELOG_INFO("client: stopped after {} frames", ran);
  return status;
}
