// localserver: the game server and web backend on loopback, for the quick start and tests. The
// options are kOptions below (`localserver --help` prints them). Runs until SIGINT or SIGTERM.
// --developer accepts the developer-command record; with --developer-token-file only on a
// connection that first sends "developer <the file's first line>".
// The backend cipher pair comes from the settings WEB_REQ_AES_KEY and WEB_REQ_AES_IV in
// <data>/settings.db, the same settings the client reads.
#include <algorithm>
#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/util/developer_token_file.h"
#include "engine/log/log.h"
#include "engine/storage/sqlite_settings_store.h"
#include "net/protocol_tools.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"

namespace {

// Accepts the text only when all of it is one number that fits T: "12x", "+5", " 5", an empty text
// and a negative value for an unsigned T are refused. On a refusal `out` may already be written
// ("12x" leaves 12), so callers must not use it after false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size();
}

// "HH:MM-HH:MM" into the begin's and the end's hour and minute.
std::optional<std::pair<std::pair<std::uint32_t, std::uint32_t>, std::pair<std::uint32_t, std::uint32_t>>> ParseHuntingWindow(
    std::string_view text) {
  // Reads one "HH:MM" of exactly five characters. The length is tested first, which is what makes
  // the index and the substrings after it valid. "09:30" gives {9, 30}; "24:00" passes only with
  // dayEnd set, and "24:01" never does.
  const auto clock = [](std::string_view part, bool dayEnd) -> std::optional<std::pair<std::uint32_t, std::uint32_t>> {
    std::uint32_t hour = 0, minute = 0;
    if (part.size() != 5 || part[2] != ':' || !ParseNumber(part.substr(0, 2), hour) || !ParseNumber(part.substr(3), minute) ||
        minute > 59 || hour > 24 || (hour == 24 && (!dayEnd || minute != 0))) {
      return std::nullopt;
    }
    return std::pair{hour, minute};
  };
  // Eleven characters are two clocks of five and the dash between them; the length test also
  // guards the index. "09:30-24:00" gives {9, 30} and {24, 0}, while "9:30-24:00" is one character
  // short and refused.
  if (text.size() != 11 || text[5] != '-') return std::nullopt;
  // Only the end may be 24:00, the end of the day: a window open until midnight.
  const auto begin = clock(text.substr(0, 5), false);
  const auto end = clock(text.substr(6), true);
  if (!begin || !end) return std::nullopt;
  return std::pair{*begin, *end};
}

// One line of the usage and help text. The rows are only printed: parsing is the chain of
// comparisons in main, so a new option needs a row here and a branch there. The views point at
// string literals, which live as long as the program.
struct OptionRow {
  std::string_view flag;
  // The value's placeholder; empty for a switch.
  std::string_view value;
  // Printed as it stands. A default named in it is plain text, not read from LocalServerOptions,
  // so it has to be changed together with the default itself.
  std::string_view help;
};

// Every option, in the order of the usage line; docs/local-server.md lists the same.
constexpr OptionRow kOptions[] = {
    {"--http-port", "N", "the web backend's port (18600; 0 picks a free one)"},
    {"--login-port", "N", "the login server's port (18601; 0 picks a free one)"},
    {"--gate-port", "N", "the game server's port (18602; 0 picks a free one)"},
    {"--data", "DIR", "the server's databases (localserver-data)"},
    {"--res", "DIR", "the bundle packer's output, served below /res/ (none)"},
    {"--res-version", "N", "the resource version announced (the highest version folder under --res)"},
    {"--content", "DIR", "the content sources whose tables it reads (content)"},
    {"--server-data", "DIR", "what only the server sees, its activity schedule and redeem codes (tools/localserver/data)"},
    {"--seed", "N", "the start of every role's random sequence (1)"},
    {"--demo-items", "ID:N,...", "items every role's bag is topped up to on each world entry"},
    {"--demo-role-level", "N", "a role below level N is raised to it on each world entry (0 off)"},
    {"--starter-items", "ID:N,...", "items a new role's bag gets once, on its first world entry"},
    {"--starter-runes", "ROW:N,...", "runes of those rune rows a new role gets once"},
    {"--demo-currency", "TYPE:N,...", "currencies every role is topped up to on each world entry"},
    {"--demo-pets", "SPECIES:LEVEL,...", "pets a role holding none is given on entry, the first as its lead"},
    {"--encounter-reports", "N", "every N-th walk report with steps in a pet area meets a wild pet (3)"},
    {"--encounter-fatigue", "N", "fatigue each wild battle spends (1)"},
    {"--starter-bike", "ID", "the ride a new role owns (the bike table's first row; 0 none)"},
    {"--wanderers", "N", "demo roles no client plays, per scene with a named position (0; at most 99)"},
    {"--no-demo-friends", "", "wanderers file no friend request, accept none and give no stamina gifts"},
    {"--no-demo-arena", "", "wanderers stand on no arena ladder place"},
    {"--no-welcome-mail", "", "a new role finds no welcome mail"},
    {"--heal-interval", "SECONDS", "from a free heal until the next one is free (600)"},
    {"--egg-seconds", "SECONDS", "from a full hatch pair until its egg waits (300)"},
    {"--berry-stage-seconds", "SECONDS", "a watered berry plant's growth stage (120)"},
    {"--fish-bite-seconds", "SECONDS", "the longest wait for a bite after a cast (8)"},
    {"--fish-hook-seconds", "SECONDS", "how long a bite waits for the pull (5)"},
    {"--drop-respawn-seconds", "SECONDS", "a picked drop stays hidden for its picker (300)"},
    {"--hatch-speed", "N", "egg steps counted per second are multiplied by N (1)"},
    {"--demo-hatch-pair", "SPECIES,SPECIES", "two storage pets a role gets once, male then female"},
    {"--demo-wheel-draws", "N", "each role's luck wheel draws topped up to N on entering the world (0: off)"},
    {"--demo-spare-pet", "SPECIES:LEVEL,...", "storage pets put in on each later entry while there is room"},
    {"--demo-spare-rune", "ROW", "a rune of that rune table row put in on each entry while the bag holds none of its set, slot and star"},
    {"--open-functions", "ID,...", "functions open for every role whatever its level (none)"},
    {"--league-windows", "START:END,...", "the league's daily windows, seconds of the server day (open all day)"},
    {"--cross-start-point", "N", "the cross points a role starts the cross-server league with (1000)"},
    {"--pvp-round-seconds", "SECONDS", "a side's time for its command in a battle between two players (30)"},
    {"--pvp-reconnect-grace", "SECONDS", "how long a player's connection may be away from such a battle (30)"},
    {"--pvp-enter-seconds", "SECONDS", "how long both sides have to enter such a battle once it began (60)"},
    {"--verify-seconds", "SECONDS", "a gateway connection not verified, or a frame left unfinished, this long is closed (5; at least 1)"},
    {"--login-idle-seconds", "SECONDS", "a login server connection that sent nothing this long is closed (60; 0 is off)"},
    {"--outbox-bytes", "N", "answers queued for a connection that does not read them: past N its requests wait, past 2N it is closed (4194304)"},
    {"--hunting-window", "HH:MM-HH:MM", "the hunting zone's daily opening window in the server's zone, 24:00 the day's end (00:00-23:59)"},
    {"--hunting-seconds", "SECONDS", "how long a role may stay in the hunting zone each day (1800)"},
    {"--demo-hunting-refill", "", "each world entry gives the role the whole day's hunting seconds and meets again"},
    {"--hunting-legendary", "EVERY:STAY", "a legendary pet comes into the hunting zone every EVERY seconds of the day for STAY seconds (none)"},
    {"--time-zone-seconds", "N", "the server's time zone, seconds east of UTC (0)"},
    {"--open-serv-day", "YYYY-MM-DD", "the seven-day activity's first day (the day the data folder first ran it)"},
    {"--entry-gift-gold", "N", "gold granted and announced on a role's first world entry each server day (10; 0 is off)"},
    {"--gold-crit", "CHANCE:FACTOR", "a gold purchase gives FACTOR times the gold with CHANCE in 100, a gift bag its extra gold (none)"},
    {"--developer", "", "accept developer commands"},
    {"--developer-token-file", "FILE", "with --developer, only from connections that present the file's first line"},
    {"--help", "", "print the options and stop"},
};

// A calendar date as its day number since 1970.
bool ParseDay(std::string_view text, std::optional<std::int64_t>& out) {
  int y = 0;
  unsigned m = 0, d = 0;
  // The fixed length and dash positions are checked before any part is cut out, so months and days
  // need their leading zero: "2027-1-10" is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ParseNumber(text.substr(0, 4), y) || !ParseNumber(text.substr(5, 2), m) || !ParseNumber(text.substr(8, 2), d)) return false;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // The parts may be numbers and still name no date: 2027-02-30 parses and is refused here. `out`
  // is written only after this check, so a bad date leaves it as it was.
  if (!date.ok()) return false;
  // Days counted from 1970-01-01 as day 0: 1970-01-02 gives 1 and 2027-01-10 gives 20828.
  out = std::chrono::sys_days{date}.time_since_epoch().count();
  return true;
}

// Builds the line from kOptions, so usage and help cannot list different options. An option with a
// value becomes " [--seed N]", a switch " [--developer]"; --help is left out.
std::string UsageLine() {
  std::string line = "usage: localserver";
  for (const OptionRow& row : kOptions) {
    if (row.flag == "--help") continue;
    line += " [";
    line += row.flag;
    if (!row.value.empty()) {
      line += ' ';
      line += row.value;
    }
    line += ']';
  }
  return line;
}

// Logs the usage and returns the exit code for a bad command line, 2, apart from the 1 of a failed
// start or run. It does not end the process: main has to return its result.
int Usage() {
  ELOG_ERROR("{}", UsageLine());
  return 2;
}

// Goes to standard output, as help was asked for, while Usage goes to the error log.
void PrintHelp() {
  std::cout << UsageLine() << "\n";
  for (const OptionRow& row : kOptions) {
    std::string name(row.flag);
    if (!row.value.empty()) {
      name += ' ';
      name += row.value;
    }
    // Pads the name to 36 characters, so with the two leading spaces the help text starts after
    // 38: "--seed N" has 8 characters and gets 28 spaces. A name of 34 or more gets three spaces
    // and pushes its text to the right; the test for 34 also keeps the unsigned subtraction from
    // wrapping.
    std::cout << "  " << name << std::string(name.size() < 34 ? 36 - name.size() : 3, ' ') << row.help << "\n";
  }
}

}  // namespace

// Reads the options, blocks the stop signals, prepares the data folder and the cipher pair, then
// runs the server until a signal arrives. The order matters: the signals must be blocked before
// the server starts threads, and the options must be complete before they are handed to
// LocalServer. Returns 0 after help or a stop by signal, 1 when an exception ended the run, 2 for
// a bad command line.
int main(int argc, char** argv) {
  LocalServerOptions options;
  // The game server proper: a role owning no pet chooses its starter first.
  options.askStarterPet = true;
  // Steps over an option and its value together. When an option is given twice, the later value is
  // the one that stays.
  for (int i = 1; i < argc; i += 2) {
    const std::string_view key = argv[i];
    // Seen only where an option is expected: in "--data --help" the second word is taken as the
    // folder. A bad option before it ends the program first.
    if (key == "--help" || key == "-h") {
      PrintHelp();
      return 0;
    }
    // The switches are handled before the check for a following value, since a switch may be the
    // last argument.
    if (key == "--developer") {
      options.developer = true;
      // Takes back one of the loop's two steps, as a switch has no value: at i = 1 this gives 0
      // and the loop goes on at 2. Without it the next option would be skipped.
      --i;
      continue;
    }
    if (key == "--demo-hunting-refill") {
      options.demoHuntingRefill = true;
      --i;
      continue;
    }
    if (key == "--no-demo-friends") {
      options.demoFriends = false;
      --i;
      continue;
    }
    if (key == "--no-demo-arena") {
      options.demoArena = false;
      --i;
      continue;
    }
    if (key == "--no-welcome-mail") {
      options.welcomeMail = false;
      --i;
      continue;
    }
    // Reached by anything that is not a switch, so an unknown word at the end of the line also
    // stops here, before its name is looked at.
    if (i + 1 >= argc) return Usage();
    const std::string_view value = argv[i + 1];
    // Each branch clears this when its value does not fit; the folder branches leave it true, as
    // any text is taken for a path here.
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
    } else if (key == "--server-data") {
      options.serverDataFolder = std::string(value);
    } else if (key == "--developer-token-file") {
      // The file is read while the options are parsed, so an unusable one stops the program before
      // any server is started. This error names the file's problem; the general one after the
      // chain still follows with the usage.
      const auto token = DeveloperTokenFile::Read(std::string(value));
      if (!token) ELOG_ERROR("localserver: --developer-token-file {} holds no token on its first line", value);
      ok = token.has_value();
      if (token) options.developerToken = *token;
    } else if (key == "--seed") {
      ok = ParseNumber(value, options.seed);
    } else if (key == "--demo-role-level") {
      ok = ParseNumber(value, options.demoRoleLevel);
    } else if (key == "--demo-items") {
      // The same pair parser serves items, runes, currencies, pets and the league's windows; what
      // the two numbers of a pair mean is decided by the field they go into.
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
    } else if (key == "--gold-crit") {
      // The colon test comes first and short-circuits, so the substrings are cut only at a real
      // position. "10:3" gives a chance of 10 in 100 and a factor of 3; "101:3" is refused.
      const std::size_t colon = value.find(':');
      ok = colon != std::string_view::npos && ParseNumber(value.substr(0, colon), options.goldCritChance) &&
           ParseNumber(value.substr(colon + 1), options.goldCritFactor) && options.goldCritChance <= 100;
    } else if (key == "--entry-gift-gold") {
      ok = ParseNumber(value, options.entryGiftGold);
    } else if (key == "--encounter-fatigue") {
      ok = ParseNumber(value, options.encounterFatigue);
    } else if (key == "--encounter-reports") {
      // Zero is refused, since "every N-th report" has no meaning for it.
      ok = ParseNumber(value, options.encounterReports) && options.encounterReports > 0;
    } else if (key == "--starter-bike") {
      // 0 is a valid value and differs from leaving the option out: by the help text 0 gives no
      // ride, while the default is the bike table's first row.
      std::uint32_t bike = 0;
      ok = ParseNumber(value, bike);
      options.starterBike = bike;
    } else if (key == "--wanderers") {
      // The limit is the store's own constant, so it holds here without a second number to keep in
      // step.
      ok = ParseNumber(value, options.wanderers) && options.wanderers <= WandererStore::kMaxPerScene;
    } else if (key == "--open-functions") {
      // Emptied first, so a repeated option replaces the earlier list instead of adding to it.
      options.openFunctions.clear();
      // Runs while `at` is at most the size, not below it, so that the empty piece after a last
      // comma is still parsed and refused. "68,70" reads 68 at 0 and 70 at 3, then `at` is 6 and
      // the loop ends; "68," reaches 3, finds nothing there and fails, as an empty list does.
      for (std::size_t at = 0; ok && at <= value.size();) {
        // With no comma left, find gives npos, and the minimum turns that into the end of the
        // text.
        const std::size_t comma = std::min(value.find(',', at), value.size());
        std::uint32_t id = 0;
        ok = ParseNumber(value.substr(at, comma - at), id);
        if (ok) options.openFunctions.push_back(id);
        at = comma + 1;
      }
    } else if (key == "--hunting-window") {
      const auto window = ParseHuntingWindow(value);
      ok = window.has_value();
      // Both ends are set together and only from a window that parsed, so a refused one changes
      // neither.
      if (ok) std::tie(options.huntingBegin, options.huntingEnd) = *window;
    } else if (key == "--hunting-legendary") {
      // "3600:600" means one every 3600 seconds that stays for 600. Both parts must be above zero.
      const std::size_t colon = value.find(':');
      ok = colon != std::string_view::npos && ParseNumber(value.substr(0, colon), options.huntingLegendaryEvery) &&
           ParseNumber(value.substr(colon + 1), options.huntingLegendaryStay) && options.huntingLegendaryEvery > 0 &&
           options.huntingLegendaryStay > 0;
    } else if (key == "--hunting-seconds") {
      ok = ParseNumber(value, options.huntingSeconds) && options.huntingSeconds > 0;
    } else if (key == "--open-serv-day") {
      // ParseDay sets the optional only for a real date; with the option left out the field keeps
      // its initial value.
      ok = ParseDay(value, options.openServDay);
    } else if (key == "--time-zone-seconds") {
      // Seconds east of UTC, within a day either way.
      ok = ParseNumber(value, options.timeZoneSeconds) && options.timeZoneSeconds > -86400 && options.timeZoneSeconds < 86400;
    } else if (key == "--heal-interval") {
      // No lower bound is checked here, so 0 is accepted, unlike the fishing times below, which
      // must be at least 1.
      ok = ParseNumber(value, options.healIntervalSeconds);
    } else if (key == "--egg-seconds") {
      ok = ParseNumber(value, options.eggSeconds);
    } else if (key == "--berry-stage-seconds") {
      ok = ParseNumber(value, options.berryStageSeconds);
    } else if (key == "--fish-bite-seconds") {
      ok = ParseNumber(value, options.fishBiteSeconds) && options.fishBiteSeconds >= 1;
    } else if (key == "--fish-hook-seconds") {
      ok = ParseNumber(value, options.fishHookSeconds) && options.fishHookSeconds >= 1;
    } else if (key == "--drop-respawn-seconds") {
      ok = ParseNumber(value, options.dropRespawnSeconds);
    } else if (key == "--hatch-speed") {
      ok = ParseNumber(value, options.hatchSpeed) && options.hatchSpeed > 0;
    } else if (key == "--demo-hatch-pair") {
      // Splits at the first comma. A third number is refused without a check of its own: "1,2,3"
      // leaves "2,3" as the second part, which is not one number.
      const auto comma = value.find(',');
      std::uint32_t a = 0, b = 0;
      ok = comma != std::string_view::npos && ParseNumber(value.substr(0, comma), a) && ParseNumber(value.substr(comma + 1), b);
      if (ok) options.demoHatchPair = {a, b};
    } else if (key == "--demo-wheel-draws") {
      ok = ParseNumber(value, options.demoWheelDraws);
    } else if (key == "--demo-spare-pet") {
      const auto kit = ParseDemoItems(value);
      // An empty list is refused here, where the other lists made of pairs take whatever the
      // parser accepts.
      ok = kit.has_value() && !kit->empty();
      if (ok) options.demoSparePets = *kit;
    } else if (key == "--demo-spare-rune") {
      ok = ParseNumber(value, options.demoSpareRune);
    } else if (key == "--pvp-round-seconds") {
      ok = ParseNumber(value, options.pvpRoundSeconds) && options.pvpRoundSeconds > 0;
    } else if (key == "--pvp-reconnect-grace") {
      ok = ParseNumber(value, options.pvpReconnectGrace);
    } else if (key == "--pvp-enter-seconds") {
      ok = ParseNumber(value, options.pvpEnterSeconds) && options.pvpEnterSeconds > 0;
    } else if (key == "--verify-seconds") {
      ok = ParseNumber(value, options.verifySeconds) && options.verifySeconds > 0;
    } else if (key == "--login-idle-seconds") {
      ok = ParseNumber(value, options.loginIdleSeconds);
    } else if (key == "--outbox-bytes") {
      // Room for one frame of the largest size.
      ok = ParseNumber(value, options.outboxBytes) && options.outboxBytes >= static_cast<std::size_t>(ProtocolTools::MAX_PACKET_SIZE);
    } else if (key == "--cross-start-point") {
      ok = ParseNumber(value, options.crossStartPoint);
    } else if (key == "--league-windows") {
      // Each pair is a start and an end in seconds of the day: "72000:79200" is 20:00 to 22:00.
      // The start may not lie after the end and the end must be below 86400, so a single window
      // cannot run across midnight.
      const auto windows = ParseDemoItems(value);
      ok = windows.has_value() && std::all_of(windows->begin(), windows->end(),
                                              [](const auto& w) { return w.first <= w.second && w.second < 86400; });
      if (ok) options.leagueWindows = *windows;
    } else if (key == "--demo-pets") {
      const auto kit = ParseDemoItems(value);
      ok = kit.has_value();
      if (kit) options.demoPets = *kit;
    } else if (key == "--res-version") {
      ok = ParseNumber(value, options.resVersion);
    } else {
      // An option that no branch knows fails the same way as a bad value, so a misspelt name is
      // reported and not ignored.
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
  // A thread inherits the mask of the one that starts it, so this must come before the server
  // exists. Unblocked, SIGINT or SIGTERM would end the process by default without Stop being
  // called. A signal that arrives during the start stays pending and is taken by sigwait at once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Whatever throws in here, from the data folder to the server's start, ends in the one handler
  // below. The server is a local of this block, so it is destroyed before the handler logs.
  try {
    std::error_code made;
    // A folder that is already there is no error, and missing parents are made too. The overload
    // with an error code is used so that the message can name the folder.
    std::filesystem::create_directories(options.dataFolder, made);
    if (made) throw std::runtime_error("cannot make the data folder " + options.dataFolder.string() + ": " + made.message());
    {
      // The inner block ends the store's life before LocalServer is built, and the pair is in the
      // options by the time the server gets them.
      const engine::storage::SqliteSettingsStore settings(options.dataFolder / "settings.db");
      options.aesKey = settings.GetString(LumoHttpMgr::AES_KEY_SETTING, LumoHttpMgr::DEFAULT_AES_KEY);
      options.aesIv = settings.GetString(LumoHttpMgr::AES_IV_SETTING, LumoHttpMgr::DEFAULT_AES_IV);
    }
    // Checked before the server is built, so a wrong --content, or a start from another working
    // directory, is reported by the folder's name.
    if (!std::filesystem::is_directory(options.contentFolder / "tables")) {
      throw std::runtime_error("the content folder " + options.contentFolder.string() + " has no tables folder");
    }
    LocalServer server(options);
    server.Start();
    // Logged only after Start has returned. The ports are asked from the server and not taken from
    // the options, where 0 stands for a free one picked by the system.
    ELOG_INFO("localserver: ready; backend {}, login server port {}, gateway port {}{}", server.BackendUrl(),
              server.LoginPort(), server.GatePort(), options.developer ? "; developer commands on" : "");
    int signal = 0;
    // Holds the main thread until one of the two signals is pending and takes it, so the stop
    // below runs as ordinary code, without the limits of a signal handler.
    sigwait(&stopSignals, &signal);
    ELOG_INFO("localserver: stopping on signal {}", signal);
    server.Stop();
  } catch (const std::exception& e) {
    // Covers exceptions thrown on the main thread; one that escapes another thread would not
    // arrive here.
    ELOG_ERROR("localserver: {}", e.what());
    return 1;
  }
  return 0;
}
