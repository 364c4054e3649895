// The local server's arena ladder answer (the first 50 places with each role's name, level and
// look, and each place's grade) over 10,000 stored roles, beside the bare work: an ordered SQLite
// read of the same rows and columns. The answer should cost at most 1.5x the bare read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pvp/arena/arena_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kRoles = 10000;

// 10,000 roles on the ladder, role n at place n.
void Fill(ServerDb& db) {
  ServerDb::Transaction tx(db);
  for (std::uint32_t i = 1; i <= kRoles; ++i) {
    const std::string n = std::to_string(i);
    db.Exec("INSERT INTO roles (dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z)"
            " VALUES (" + n + ", " + n + ", 1, 'Role" + n + "', 1, '', 1, 10, 0, 101, 0, 0, 0)");
    db.Exec("INSERT INTO arena_roles (role, place, point, invites, next_invite, buy_day, buys_today, free_refresh, attacks,"
            " defences, wins, streak) VALUES (" + n + ", " + n + ", 0, 5, 0, 0, 0, 0, 0, 0, 0, 0)");
  }
  tx.Commit();
}

struct Ladder {
  Ladder() : pets(harness.Server().Context()), currency(harness.Server().Context()), items(harness.Server().Context()),
             runes(harness.Server().Context(), pets), bikes(harness.Server().Context()),
             grants(harness.Server().Context(), currency, items, pets, runes, bikes), vip(harness.Server().Context(), grants),
             arena(harness.Server().Context(), pets, currency, vip, road, grants) {
    Fill(harness.Server().Db());
  }
  LocalServerHarness harness;
  ServerPets pets;
  ServerCurrency currency;
  ServerItems items;
  ServerRunes runes;
  ServerBikes bikes;
  RewardGrants grants;
  ServerVip vip;
  BattleRoad road;
  ServerArena arena;
};

Ladder& Shared() {
  engine::log::Logger().set_level(spdlog::level::warn);
  static Ladder ladder;
  return ladder;
}

void BM_ArenaLadderAnswer(benchmark::State& state) {
  Ladder& ladder = Shared();
  // Filled as the request handler fills it: into the feature's kept answer record.
  for (auto _ : state) {
    ladder.arena.RankList(1, ladder.arena.rankAnswer);
    benchmark::DoNotOptimize(ladder.arena.rankAnswer.msgranitems_size());
  }
}
BENCHMARK(BM_ArenaLadderAnswer);

void BM_BareOrderedRead(benchmark::State& state) {
  Ladder& ladder = Shared();
  ServerDb& db = ladder.harness.Server().Db();
  for (auto _ : state) {
    auto lock = db.Lock();
    ServerDb::Stmt s(db,
                     "SELECT a.role, a.place, a.point, r.name, r.level, r.head_image, r.role_type FROM arena_roles a"
                     " JOIN roles r ON r.dbid = a.role ORDER BY a.place LIMIT ?");
    s.Bind(1, std::int64_t{ServerArena::kRankListSize});
    std::size_t rows = 0;
    while (s.Step()) {
      benchmark::DoNotOptimize(s.Text(3));
      ++rows;
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BareOrderedRead);

}  // namespace
