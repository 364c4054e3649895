// The local server's work per request that would grow with every stored role, at 10,000 stored
// roles, each beside its bare read:
//   - friend suggestions (ten strangers, online first) against reading ten role rows in id order;
//   - the fight-power board answer (the first 100 places, three with their figure) against reading
//     100 role rows and the three podium teams;
//   - the stamina second with every role in the world (one in 360 falls due each second) against
//     reading by key the rows of the roles that fall due.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "proto/rank.pb.h"
#include "tools/localserver/core/activity/stamina/stamina_feature.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/pvp/rank/rank_feature.h"
#include "tools/localserver/core/social/friends_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kRoles = 10000;
constexpr std::uint32_t kStart = 1'800'000'000u;
// The power restore interval of the roles' level row.
constexpr std::uint32_t kInterval = 360;

struct World {
  World()
      : harness([this](LocalServerOptions& o) {
          o.secondTimer = false;
          o.clockSource = [this] { return now.load(); };
        }),
        pets(Ctx()), bikes(Ctx()), players(Ctx(), pets, bikes), currency(Ctx()), items(Ctx()), runes(Ctx(), pets),
        grants(Ctx(), currency, items, pets, runes, bikes), vip(Ctx(), grants),
        ranks(Ctx(), pets, players), stamina(Ctx(), currency, vip) {
    pets.Store().onTeamWritten.push_back([this](std::uint64_t role) { ranks.TeamWritten(role); });
    Fill();
  }
  ServerContext& Ctx() { return harness.Server().Context(); }

  // Every role named, level 10, one team pet; role 1 has 50 friends and 10 blacked; each role's
  // power below its ceiling, its next point due at a second of its own within the interval.
  void Fill() {
    ServerDb& db = harness.Server().Db();
    ServerDb::Transaction tx(db);
    for (std::uint32_t i = 1; i <= kRoles; ++i) {
      const std::string n = std::to_string(i);
      db.Exec("INSERT INTO roles (dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z)"
              " VALUES (" + n + ", " + n + ", 1, 'Role" + n + "', 1, '', 1, 10, 0, 101, 0, 0, 0)");
      if (const auto pet = pets.MakePet(i, 1 + i % 4, 1 + i % 50)) pets.Store().Put(i, PetStore::kTeam, 0, *pet);
      db.Exec("INSERT INTO stamina (role, kind, value, anchor, day, buys, taken) VALUES (" + n + ", 1, 1, " +
              std::to_string(kStart - i % kInterval) + ", " + std::to_string(kStart / 86400) + ", 0, 0)");
      db.Exec("INSERT INTO stamina (role, kind, value, anchor, day, buys, taken) VALUES (" + n + ", 2, 999, " +
              std::to_string(kStart) + ", " + std::to_string(kStart / 86400) + ", 0, 0)");
    }
    for (std::uint32_t f = 2; f <= 51; ++f) {
      db.Exec("INSERT INTO friendships (role, friend) VALUES (1, " + std::to_string(f) + "), (" + std::to_string(f) + ", 1)");
    }
    for (std::uint32_t b = 52; b <= 61; ++b) db.Exec("INSERT INTO black_list (role, player) VALUES (1, " + std::to_string(b) + ")");
    tx.Commit();
  }

  // Every role in the world on a session that drops what it is sent.
  void EnterAll() {
    if (!sessions.empty()) return;
    for (std::uint32_t i = 1; i <= kRoles; ++i) {
      auto s = std::make_shared<Session>(100000 + i, Session::Listener::Gate, [](Session::Frame) {}, [] {});
      s->roleDbid = i;
      s->state = Session::State::InWorld;
      Ctx().sessions.Add(s);
      stamina.Entered(*s);
      (void)stamina.Get(i, StaminaKind::Power);
      (void)stamina.Get(i, StaminaKind::Fatigue);
      sessions.push_back(std::move(s));
    }
  }

  std::atomic<std::uint32_t> now{kStart};
  LocalServerHarness harness;
  ServerPets pets;
  ServerBikes bikes;
  ServerProxyPlayers players;
  ServerCurrency currency;
  ServerItems items;
  ServerRunes runes;
  RewardGrants grants;
  ServerVip vip;
  ServerRanks ranks;
  ServerStamina stamina;
  std::vector<std::shared_ptr<Session>> sessions;
};

World& Shared() {
  engine::log::Logger().set_level(spdlog::level::warn);
  static World world;
  return world;
}

void BM_FriendSuggestions(benchmark::State& state) {
  World& w = Shared();
  ServerFriends& friends = *ServerFriends::Of(w.Ctx());
  for (auto _ : state) {
    const auto res = friends.Suggestions(1);
    benchmark::DoNotOptimize(res.playerlist_size());
  }
}
BENCHMARK(BM_FriendSuggestions);

void BM_BareTenRoleRows(benchmark::State& state) {
  World& w = Shared();
  ServerDb& db = w.harness.Server().Db();
  for (auto _ : state) {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT dbid, name, level, head_image FROM roles ORDER BY dbid LIMIT 10");
    std::size_t rows = 0;
    while (s.Step()) {
      benchmark::DoNotOptimize(s.Text(1));
      ++rows;
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BareTenRoleRows);

void BM_FightPowerBoardAnswer(benchmark::State& state) {
  World& w = Shared();
  (void)w.ranks.RankList(1, pb::eRT_FightPower);
  for (auto _ : state) {
    const auto res = w.ranks.RankList(1, pb::eRT_FightPower);
    benchmark::DoNotOptimize(res.rankitemlist_size());
  }
}
BENCHMARK(BM_FightPowerBoardAnswer);

void BM_BareHundredRowsAndThreeTeams(benchmark::State& state) {
  World& w = Shared();
  ServerDb& db = w.harness.Server().Db();
  for (auto _ : state) {
    std::size_t rows = 0;
    {
      auto lock = db.Lock();
      ServerDb::Stmt s(db, "SELECT dbid, name, level, head_image, role_type FROM roles ORDER BY dbid LIMIT 100");
      while (s.Step()) {
        benchmark::DoNotOptimize(s.Text(1));
        ++rows;
      }
    }
    for (std::uint64_t role = 1; role <= ServerRanks::kPodium; ++role) rows += w.pets.Store().List(role, PetStore::kTeam).size();
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BareHundredRowsAndThreeTeams);

// Every 1,000th role changes its team between answers: the board works out that one again.
void BM_FightPowerBoardAfterATeamChange(benchmark::State& state) {
  World& w = Shared();
  std::uint64_t role = 1;
  for (auto _ : state) {
    state.PauseTiming();
    role = role % kRoles + 997;
    if (const auto pet = w.pets.Store().At(role, PetStore::kTeam, 0)) w.pets.Store().Put(role, PetStore::kTeam, 0, pet->info);
    state.ResumeTiming();
    const auto res = w.ranks.RankList(1, pb::eRT_FightPower);
    benchmark::DoNotOptimize(res.rankitemlist_size());
  }
}
BENCHMARK(BM_FightPowerBoardAfterATeamChange);

void BM_StaminaSecond(benchmark::State& state) {
  World& w = Shared();
  w.EnterAll();
  for (auto _ : state) {
    ++w.now;
    w.stamina.Second();
  }
}
BENCHMARK(BM_StaminaSecond);

void BM_BareDueRowReads(benchmark::State& state) {
  World& w = Shared();
  ServerDb& db = w.harness.Server().Db();
  std::uint32_t second = 0;
  for (auto _ : state) {
    ++second;
    auto lock = db.Lock();
    std::size_t rows = 0;
    for (std::uint32_t role = 1 + second % kInterval; role <= kRoles; role += kInterval) {
      ServerDb::Stmt s(db, "SELECT value, anchor, day, buys, taken FROM stamina WHERE role = ? AND kind = 1");
      s.Bind(1, static_cast<std::int64_t>(role));
      if (s.Step()) rows += static_cast<std::size_t>(s.Int(0));
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BareDueRowReads);

}  // namespace
