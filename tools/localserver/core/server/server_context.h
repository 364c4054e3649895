#pragma once
// Everything a feature of the game server builds on, handed to its Register function (listed in
// core/features.cpp) while the server is assembled, before the tables migrate and the listeners
// open. A feature registers there:
//   - its tables: ctx.db.AddMigration("<feature>", 1, "CREATE TABLE ...") (server_db.h);
//   - the content tables it reads, checked before the start:
//     ctx.tables.Declare<uint32_t, ItemConfig>("Item") (server_tables.h);
//   - its message handlers: ctx.handlers.Handle<Record>(...) (handler_registry.h);
//   - its developer commands: ctx.devCommands.Add(...) (dev_commands.h);
//   - what it does when a role enters the world or a session ends: ctx.beforeSelfInfo /
//     onEnterWorld / onLevelChange / onLeave;
//   - objects it keeps for the run: auto& store = ctx.Keep<PetStore>(ctx.db).
// Handlers run on the game server's I/O thread; the backend's thread reaches only the stores.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "proto/player.pb.h"

#include "tools/localserver/core/local_server_options.h"
#include "tools/localserver/core/login/account_store.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/server/dev_commands.h"
#include "tools/localserver/core/server/handler_registry.h"
#include "tools/localserver/core/server/role_random.h"
#include "tools/localserver/core/server/server_clock.h"
#include "tools/localserver/core/server/server_db.h"
#include "tools/localserver/core/server/server_tables.h"
#include "tools/localserver/core/server/session_registry.h"
#include "tools/localserver/core/server/web_routes.h"

struct ServerContext {
  using SessionHook = std::function<void(Session&)>;

  const LocalServerOptions& options;
  ServerDb& db;
  ServerClock& clock;
  RoleRandom& random;
  ServerTables& tables;
  SessionRegistry& sessions;
  HandlerRegistry& handlers;
  DevCommands& devCommands;
  AccountStore& accounts;
  RoleStore& roles;

  // After the gateway verified a session (the role feature enters the world or asks for a name).
  std::vector<SessionHook> onVerified{};
  // While a role enters the world, before its self-info (the state the player object is made
  // with) and after the self-info, before the entry record (the state the client needs there).
  std::vector<SessionHook> beforeSelfInfo{};
  std::vector<SessionHook> onEnterWorld{};
  // Asked in turn before the world-entry pushes; one that answers true holds the entry back (it
  // told the client what to do first) and later calls finishEnterWorld.
  std::vector<std::function<bool(Session&)>> holdEnterWorld{};
  // Runs the onEnterWorld hooks and sends the entry record (set by the role feature).
  SessionHook finishEnterWorld{};
  // What a role wears, for the records that carry its look (set by the fashion feature); without
  // it those records go out bare.
  std::function<pb::MsgPlayerAvatarInfo(std::uint64_t role)> wornAvatar{};
  // A role's power and fatigue now, for the level-change push (set by the stamina feature);
  // without it the push carries 0 for both.
  std::function<std::pair<std::uint32_t, std::uint32_t>(std::uint64_t role)> staminaOf{};
  // Counts a server event towards the role's daily tasks of a kind (a DailyTaskType number; set by
  // the daily feature); unset, nothing counts.
  std::function<void(std::uint64_t role, std::uint32_t kind, std::uint32_t amount)> reportDaily{};
  // The role of an in-world session changed level (after its base info went out).
  std::vector<SessionHook> onLevelChange{};
  // A session's connection ended.
  std::vector<SessionHook> onLeave{};
  // Backend routes the features answer (installed by the backend before its own).
  WebRoutes web{};
  // Runs work on the game server's I/O thread, where sessions may be reached (set by the game
  // server; other threads hand their pushes over through it).
  std::function<void(std::function<void()>)> postToIo{};
  // Once a second on the I/O thread while the server runs; timed work reads ctx.clock, so a
  // late or early call counts the seconds that passed.
  std::vector<std::function<void()>> onSecond{};
  // Once when the day of the server clock turns in the options' time zone, with the new day's
  // number (days since 1970 there); run from onSecond (WatchDayChange).
  std::vector<std::function<void(std::int64_t day)>> onDayChange{};

  static void Run(const std::vector<SessionHook>& hooks, Session& session) {
    for (const auto& hook : hooks) hook(session);
  }
  static void Run(const std::vector<std::function<void()>>& hooks) {
    for (const auto& hook : hooks) hook();
  }

  // Work outside a request handler (a leave, the second's work, a day turn) runs here: what it
  // throws is logged as a handler's failure is (ServerDb::ReportFailure) and goes no further, so
  // the I/O thread serves every other player on. Each hook on its own: one that fails does not
  // keep the next from running.
  template <class Fn>
  void Guarded(const std::string& what, Fn&& fn) noexcept {
    try {
      fn();
    } catch (const std::exception& e) {
      db.ReportFailure(what, e);
    } catch (...) {
      db.ReportFailure(what, std::runtime_error("an unknown exception"));
    }
  }
  void RunGuarded(const std::string& what, const std::vector<SessionHook>& hooks, Session& session) {
    for (const auto& hook : hooks) Guarded(what, [&] { hook(session); });
  }
  void RunGuarded(const std::string& what, const std::vector<std::function<void()>>& hooks) {
    for (const auto& hook : hooks) Guarded(what, hook);
  }

  static constexpr std::int64_t kDaySeconds = 86400;

  // The server clock in the options' time zone, in seconds; every day rule counts from it.
  std::int64_t LocalNow() const { return static_cast<std::int64_t>(clock.Now()) + options.timeZoneSeconds; }
  // Today's number in the options' time zone, the one the day change counts (days before 1970
  // count down from -1).
  std::int64_t Today() const {
    const std::int64_t local = LocalNow();
    return local >= 0 ? local / kDaySeconds : (local - kDaySeconds + 1) / kDaySeconds;
  }
  // When today began there, in seconds since 1970: a day-keyed sum runs from it for kDaySeconds.
  std::int64_t DayStart() const { return Today() * kDaySeconds - options.timeZoneSeconds; }
  // The seconds since today began there, 0 to 86399.
  std::uint32_t SecondOfDay() const { return static_cast<std::uint32_t>(((LocalNow() % kDaySeconds) + kDaySeconds) % kDaySeconds); }
  // Today's week day there, 0 Sunday to 6 Saturday (day 0 of 1970 was a Thursday).
  std::uint32_t WeekDay() const { return static_cast<std::uint32_t>(((Today() % 7) + 7 + 4) % 7); }
  // Adds the onSecond step that raises onDayChange when Today() moves on.
  void WatchDayChange() {
    onSecond.push_back([this, last = Today()]() mutable {
      const std::int64_t today = Today();
      if (today == last) return;
      last = today;
      for (const auto& hook : onDayChange) Guarded("the day turn", [&] { hook(today); });
    });
  }

  template <class T, class... Args>
  T& Keep(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *object;
    kept.push_back(std::move(object));
    return ref;
  }

  // What Keep made, destroyed with the server.
  std::vector<std::shared_ptr<void>> kept{};
};
