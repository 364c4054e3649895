// The headless client: prepares the stores and content, loads the link scene, which picks the
// edition and loads its launcher scene; from then on the launcher runs the start-up sequence and
// the main loop, frame by frame. A play file or the terminal stands in for a person's touches.
// The usage is kUsage below.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "boot/launch/client_start.h"
#include "login/debug/gm_mgr.h"
#include "boot/state/start_up_flow.h"
#include "core/util/developer_token_file.h"
#include "engine/core/heap.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_widget.h"
#include "modules/client_ports.h"
#include "play/client_play_world.h"
#include "play/play_runner.h"

namespace {

// The signal that asked the client to stop, or 0.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int signal) { interrupted = signal; }

struct Options {
  std::optional<std::int64_t> frames;  // none: run until interrupted or the play file ends
  ClientStartOptions start;
  // Run one after another.
  std::vector<std::filesystem::path> playFiles;
  bool console = false;
  // Sent before each developer command (developer builds).
  std::string developerToken;
  spdlog::level::level_enum logLevel = spdlog::level::info;
  // --help or --version: printed, nothing run.
  bool printOnly = false;
};

// The content folder: CLIENT_CONTENT_DIR when set, else the one the build was made from.
std::filesystem::path DefaultContentDir() {
  if (const char* dir = std::getenv("CLIENT_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
  return CLIENT_DEFAULT_CONTENT_DIR;
}

// The data folder when none is given: under the user's data directory.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "pet-client";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local/share/pet-client";
  }
  return "client-data";
}

constexpr const char* kUsage =
    "usage: client [--frames N] [--backend URL] [--data DIR] [--content DIR] [--packages DIR]\n"
    "              [--log-level trace|debug|info|warn|error|off] [--play FILE ... | --console]\n"
    "              [--developer-token-file FILE]\n"
    "       client --help | --version";

// Every option; docs/play.md lists the same.
constexpr const char* kHelp =
    "  --frames N        stop after N frames\n"
    "  --backend URL     the web backend; wins over the address a backend reported on an earlier run\n"
    "  --data DIR        the device's stores and folders ($XDG_DATA_HOME/pet-client, else\n"
    "                    ~/.local/share/pet-client)\n"
    "  --content DIR     the content sources\n"
    "  --packages DIR    the shipped bundles\n"
    "  --log-level L     the least level logged (info)\n"
    "  --play FILE       run a play file; several run one after another\n"
    "  --console         read play commands from the terminal, one a line\n"
    "  --developer-token-file FILE\n"
    "                    present the file's first line to the server before each developer command\n"
    "  --help            print the options and stop\n"
    "  --version         print the client's version and stop\n";

std::optional<spdlog::level::level_enum> LogLevel(std::string_view name) {
  using spdlog::level::level_enum;
  static constexpr std::pair<std::string_view, level_enum> kLevels[] = {
      {"trace", level_enum::trace}, {"debug", level_enum::debug}, {"info", level_enum::info},
      {"warn", level_enum::warn},   {"error", level_enum::err},   {"off", level_enum::off}};
  for (const auto& [text, level] : kLevels) {
    if (name == text) return level;
  }
  return std::nullopt;
}

std::optional<Options> ParseArgs(int argc, char** argv) {
  Options options;
  options.start.contentDir = DefaultContentDir();
  options.start.packageDir = CLIENT_DEFAULT_PACKAGE_DIR;
  options.start.dataDir = DefaultDataDir();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << "\n" << kHelp;
      options.printOnly = true;
      return options;
    } else if (arg == "--version") {
      std::cout << "client " << options.start.clientVersion << "\n";
      options.printOnly = true;
      return options;
    } else if (arg == "--console") {
      options.console = true;
    } else if (!hasValue) {
      ELOG_ERROR("client: unknown argument '{}' or missing value\n{}", arg, kUsage);
      return std::nullopt;
    } else if (arg == "--frames") {
      const std::string_view value(argv[++i]);
      if (options.frames) {
        ELOG_ERROR("client: --frames is given twice");
        return std::nullopt;
      }
      std::int64_t frames = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
        ELOG_ERROR("client: --frames needs a whole number of frames, not '{}'", value);
        return std::nullopt;
      }
      options.frames = frames;
    } else if (arg == "--log-level") {
      const std::string_view value(argv[++i]);
      const std::optional<spdlog::level::level_enum> level = LogLevel(value);
      if (!level) {
        ELOG_ERROR("client: --log-level takes trace, debug, info, warn, error or off, not '{}'", value);
        return std::nullopt;
      }
      options.logLevel = *level;
    } else if (arg == "--backend") {
      options.start.backendUrl = argv[++i];
    } else if (arg == "--data") {
      options.start.dataDir = argv[++i];
    } else if (arg == "--content") {
      options.start.contentDir = argv[++i];
    } else if (arg == "--packages") {
      options.start.packageDir = argv[++i];
    } else if (arg == "--play") {
      options.playFiles.emplace_back(argv[++i]);
    } else if (arg == "--developer-token-file") {
      const std::string file = argv[++i];
      const std::optional<std::string> token = DeveloperTokenFile::Read(file);
      if (!token) {
        ELOG_ERROR("client: --developer-token-file {} holds no token on its first line", file);
        return std::nullopt;
      }
      options.developerToken = *token;
    } else {
      ELOG_ERROR("client: unknown argument '{}'\n{}", arg, kUsage);
      return std::nullopt;
    }
  }
  if (!options.playFiles.empty() && options.console) {
    ELOG_ERROR("client: --play and --console exclude each other\n{}", kUsage);
    return std::nullopt;
  }
  // A missing folder would leave a client that waits for ever on content it cannot find.
  for (const auto& [flag, dir] : {std::pair{"--content", &options.start.contentDir},
                                  std::pair{"--packages", &options.start.packageDir}}) {
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec)) {
      ELOG_ERROR("client: {} names {}, which is not a folder", flag, dir->string());
      return std::nullopt;
    }
  }
  return options;
}

// Terminal lines, read on their own thread so that frames go on while nobody types.
class ConsoleLines {
 public:
  ConsoleLines() {
    std::thread([state = state] {
      std::string line;
      while (std::getline(std::cin, line)) {
        const std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
      }
      const std::lock_guard lock(state->mutex);
      state->ended = true;
    }).detach();
  }
  // Hands the lines typed so far to the runner; false once the terminal has closed and all
  // lines were handed over.
  bool Drain(PlayRunner& runner) {
    std::deque<std::string> lines;
    bool ended = false;
    {
      const std::lock_guard lock(state->mutex);
      lines.swap(state->lines);
      ended = state->ended;
    }
    for (const std::string& line : lines) runner.AddLine(line);
    return !ended;
  }

 private:
  struct State {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
  };
  // Shared with the reader thread, which outlives this object when the terminal stays open.
  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace

int main(int argc, char** argv) {
  engine::Heap::Configure();
  const std::optional<Options> options = ParseArgs(argc, argv);
  if (!options) return 2;
  if (options->printOnly) return 0;
  engine::log::Logger().set_level(options->logLevel);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  // A UI text reaches the terminal as its label shows it, without colour codes.
  PlayRunner runner(std::make_shared<ClientPlayWorld>(options->developerToken),
                    [](const std::string& line) { std::cout << engine::UILabel::StripSymbols(line) << std::endl; });
  runner.SetStopOnError(!options->console);
  // The terminal tells the road a player would: the steps that only look, wait or pause, and the
  // screens no step asked for, go to the log only.
  if (!options->console) {
    runner.SetLogOutput([](const std::string& line) { ELOG_INFO("play: {}", line); });
    ClientStart::Instance().SetScreenTold([&runner](const std::string& screen) { return runner.StepNames(screen); });
  }
  for (const std::filesystem::path& path : options->playFiles) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      ELOG_ERROR("client: the play file {} is a folder", path.string());
      return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      ELOG_ERROR("client: cannot read the play file {}", path.string());
      return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
      runner.AddFile(PlayScript::Parse(text.str()), path.filename().string());
    } catch (const PlayError& e) {
      ELOG_ERROR("client: {}: {}", path.string(), e.what());
      return 2;
    }
  }
  const bool playing = !options->playFiles.empty();
  std::unique_ptr<ConsoleLines> console;
  if (options->console) console = std::make_unique<ConsoleLines>();

  PrepareClientModules();
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
  GMMgr::Instance().SetDeveloperToken(options->developerToken);
#endif
  try {
    ClientStart::Instance().Prepare(options->start);
  } catch (const std::exception& e) {
    ELOG_ERROR("client: cannot start: {}", e.what());
    return 1;
  }
  ClientStart::Instance().Start();
  // The static initializers have run: 3 MB of code the rest of the run does not need resident.
  engine::Heap::ReleaseStartupCode();

  // A throwing step ends its frame's pass; the driver logs it and the next frame starts over.
  engine::RealClock clock;
  std::int64_t ran = 0;
  int status = 0;
  bool consoleOpen = true;
  std::int32_t fullDiskFrames = 0;
  clock.RunWhile([&] {
    if (interrupted != 0) {
      // A play file stopped half-way has not done what it says.
      if (playing && !runner.Idle()) {
        ELOG_ERROR("client: stopped by signal {}; the play file did not finish", static_cast<int>(interrupted));
        for (const std::string& line : runner.Unfinished()) std::cout << line << std::endl;
        status = 128 + interrupted;
      }
      return false;
    }
    if (StartUpFlow::Instance().quitRequested) return false;
    // A play file cannot go on past a full disk; its box has had a frame to show.
    if (playing && engine::storage::Storage::DiskFull() && fullDiskFrames++ > 0) {
      ELOG_ERROR("client: stopped: the disk is full; the play file did not finish");
      return false;
    }
    if (options->frames && ran >= *options->frames) {
      // A play file cut short by the frame limit has not done what it says.
      if (playing && !runner.Idle()) {
        ELOG_ERROR("client: the play file was not finished within {} frames", *options->frames);
        for (const std::string& line : runner.Unfinished()) std::cout << line << std::endl;
        status = 1;
      }
      return false;
    }
    if (console) consoleOpen = console->Drain(runner);
    const PlayRunner::Status play = runner.Tick();
    if (play == PlayRunner::Status::Failed) {
      status = 1;
      return false;
    }
    if (play == PlayRunner::Status::Finished && (playing || (console && !consoleOpen))) return false;
    ++ran;
    return true;
  });

  try {
    // Destroys the launcher, which releases the managers.
    engine::World::Instance().Shutdown();
  } catch (const std::exception& e) {
    ELOG_ERROR("client: shutdown failed: {}", e.what());
    status = 1;
  }
  if (console && status == 0 && runner.Failures() > 0) {
    ELOG_ERROR("client: {} console command(s) failed", runner.Failures());
    status = 1;
  }
  // The runner ends with main; a screen closed later is told without it.
  if (ClientStart::HasInstance()) ClientStart::Instance().SetScreenTold(nullptr);
  if (status == 0) status = StartUpFlow::Instance().exitStatus;
  ELOG_INFO("client: stopped after {} frames; peak resident memory {} kB", ran, engine::Heap::PeakResidentBytes() / 1024);
  return status;
}
