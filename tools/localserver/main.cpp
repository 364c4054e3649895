// localserver: the game server and web backend on loopback, for the quick start and tests.
//   localserver [--http-port N] [--login-port N] [--gate-port N] [--data DIR] [--res DIR]
//               [--res-version N] [--content DIR] [--seed N] [--demo-items ID:N,...] [--starter-items ID:N,...] [--starter-runes ROW:N,...] [--demo-currency TYPE:N,...] [--demo-pets SPECIES:LEVEL,...]
//               [--encounter-reports N] [--starter-bike ID] [--wanderers N] [--heal-interval SECONDS] [--egg-seconds SECONDS] [--berry-stage-seconds SECONDS] [--drop-respawn-seconds SECONDS] [--hatch-speed N] [--demo-hatch-pair SPECIES,SPECIES] [--demo-spare-pet SPECIES:LEVEL] [--time-zone-seconds N] [--entry-gift-gold N] [--developer] [--developer-token-file FILE]
// Runs until SIGINT or SIGTERM. --developer accepts the developer-command record; with
// --developer-token-file only on a connection that first sends "developer <the file's first line>". The backend cipher pair comes from the settings WEB_REQ_AES_KEY
// and WEB_REQ_AES_IV in <data>/settings.db, the same settings the client reads.
#include <pthread.h>

#include <csignal>

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size();
}

// The first line of the file, without its line end; none when it is missing, empty or holds a
// space (a token is one word of the developer-command line).
std::optional<std::string> ReadToken(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.empty() || line.find_first_of(" \t") != std::string::npos) return std::nullopt;
  return line;
}

int Usage() {
  ELOG_ERROR(
      "usage: localserver [--http-port N] [--login-port N] [--gate-port N] [--data DIR] [--res DIR] "
      "[--res-version N] [--content DIR] [--seed N] [--demo-items ID:N,...] [--starter-items ID:N,...] [--starter-runes ROW:N,...] [--demo-currency TYPE:N,...] [--demo-pets SPECIES:LEVEL,...] "
      "[--encounter-reports N] [--starter-bike ID] [--wanderers N] [--heal-interval SECONDS] [--egg-seconds SECONDS] [--berry-stage-seconds SECONDS] [--drop-respawn-seconds SECONDS] [--hatch-speed N] [--demo-hatch-pair SPECIES,SPECIES] [--demo-spare-pet SPECIES:LEVEL] [--time-zone-seconds N] [--entry-gift-gold N] [--developer] [--developer-token-file FILE]");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  LocalServerOptions options;
  // The game server proper: a role owning no pet chooses its starter first.
  options.askStarterPet = true;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view key = argv[i];
    if (key == "--developer") {
      options.developer = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string_view value = argv[i + 1];
    bool ok = true;
    if (key == "--http-port") {
      ok = ParseNumber(value, options.httpPort);
    } else if (key == "--login-port") {
      ok = ParseNumber(value, options.loginPort);
    } else if (key == "--gate-port") {
      ok = ParseNumber(value, options.gatePort);
    } else if (key == "--data") {
      options.dataFolder = std::string(value);
    } else if (key == "--res") {
      options.resFolder = std::string(value);
    } else if (key == "--content") {
      options.contentFolder = std::string(value);
    } else if (key == "--developer-token-file") {
      const auto token = ReadToken(std::string(value));
      if (!token) ELOG_ERROR("localserver: --developer-token-file {} holds no token on its first line", value);
      ok = token.has_value();
      if (token) options.developerToken = *token;
    } else if (key == "--seed") {
      ok = ParseNumber(value, options.seed);
    } else if (key == "--demo-items") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.demoItems = *kit;
    } else if (key == "--demo-currency") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.demoCurrency = *kit;
    } else if (key == "--starter-items") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.starterItems = *kit;
    } else if (key == "--starter-runes") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.starterRunes = *kit;
    } else if (key == "--entry-gift-gold") {
      ok = ParseNumber(value, options.entryGiftGold);
    } else if (key == "--encounter-reports") {
      ok = ParseNumber(value, options.encounterReports) && options.encounterReports > 0;
    } else if (key == "--starter-bike") {
      std::uint32_t bike = 0;
      ok = ParseNumber(value, bike);
      options.starterBike = bike;
    } else if (key == "--wanderers") {
      ok = ParseNumber(value, options.wanderers) && options.wanderers <= WandererStore::kMaxPerScene;
    } else if (key == "--time-zone-seconds") {
      // Seconds east of UTC, within a day either way.
      ok = ParseNumber(value, options.timeZoneSeconds) && options.timeZoneSeconds > -86400 && options.timeZoneSeconds < 86400;
    } else if (key == "--heal-interval") {
      ok = ParseNumber(value, options.healIntervalSeconds);
    } else if (key == "--egg-seconds") {
      ok = ParseNumber(value, options.eggSeconds);
    } else if (key == "--berry-stage-seconds") {
      ok = ParseNumber(value, options.berryStageSeconds);
    } else if (key == "--drop-respawn-seconds") {
      ok = ParseNumber(value, options.dropRespawnSeconds);
    } else if (key == "--hatch-speed") {
      ok = ParseNumber(value, options.hatchSpeed) && options.hatchSpeed > 0;
    } else if (key == "--demo-hatch-pair") {
      const auto comma = value.find(',');
      std::uint32_t a = 0, b = 0;
      ok = comma != std::string_view::npos && ParseNumber(value.substr(0, comma), a) && ParseNumber(value.substr(comma + 1), b);
      if (ok) options.demoHatchPair = {a, b};
    } else if (key == "--demo-spare-pet") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value() && kit->size() == 1;
      if (ok) options.demoSparePet = kit->front();
    } else if (key == "--demo-pets") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.demoPets = *kit;
    } else if (key == "--res-version") {
      ok = ParseNumber(value, options.resVersion);
    } else {
      ok = false;
    }
    if (!ok) {
      ELOG_ERROR("localserver: bad option {} {}", key, value);
      return Usage();
    }
  }

  // Signals are taken by sigwait below, so every thread started from here on keeps them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    std::filesystem::create_directories(options.dataFolder);
    {
      const engine::storage::SqliteSettingsStore settings(options.dataFolder / "settings.db");
      options.aesKey = settings.GetString(LumoHttpMgr::AES_KEY_SETTING, LumoHttpMgr::DEFAULT_AES_KEY);
      options.aesIv = settings.GetString(LumoHttpMgr::AES_IV_SETTING, LumoHttpMgr::DEFAULT_AES_IV);
    }
    if (!std::filesystem::is_directory(options.contentFolder / "tables")) {
      throw std::runtime_error("the content folder " + options.contentFolder.string() + " has no tables folder");
    }
    LocalServer server(options);
    server.Start();
    ELOG_INFO("localserver: ready; backend {}, login server port {}, gateway port {}{}", server.BackendUrl(),
              server.LoginPort(), server.GatePort(), options.developer ? "; developer commands on" : "");
    int signal = 0;
    sigwait(&stopSignals, &signal);
    ELOG_INFO("localserver: stopping on signal {}", signal);
    server.Stop();
  } catch (const std::exception& e) {
    ELOG_ERROR("localserver: {}", e.what());
    return 1;
  }
  return 0;
}
