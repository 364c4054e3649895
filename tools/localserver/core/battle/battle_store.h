#pragma once
// Each role's open battle in the server's database, so a dropped connection or a restart loses
// nothing: the begin record as it stands now (both sides' pets with hit points and power points,
// the camps and who is on the field), the round, the phase, the seed and its draws, and the team
// pets that stood on the field. Per role also the battle counter and the pet-area reports counted
// toward the next encounter. Any thread.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "proto/fight.pb.h"
#include "tools/localserver/core/server/server_db.h"

enum class BattlePhase : std::uint32_t {
  // The begin message went out; waiting for the enter-scene request.
  Entering = 0,
  // Waiting for the role's command.
  Command = 1,
  // The role's pet fainted; waiting for the replacement.
  DeathChoice = 2,
  // Left open by a lost connection and offered again; waiting for the answer.
  Offered = 3,
};

struct StoredBattle {
  std::uint64_t counter = 0;
  std::uint64_t seed = 0;
  std::uint64_t draws = 0;
  std::uint32_t round = 1;
  BattlePhase phase = BattlePhase::Entering;
  // The wild pet's next skill slot to try.
  std::uint32_t wildSlot = 1;
  std::vector<std::uint64_t> fought;
  pb::FightBegin begin;
  // A hunting battle's catch odds in percent of the ball's own rate (mud and bait move them).
  std::uint32_t catchOdds = 100;
  // What the feature that started a hunting battle named it by (HuntingBattle::key).
  std::uint32_t huntingKey = 0;
  // A boss battle's last round (0: no cap) and the boss's hit points when it began.
  std::uint32_t roundCap = 0;
  std::uint32_t bossStartHp = 0;
  // The field's weather (eWeatherType) and the rounds it has left; 0 rounds: it lasts.
  std::uint32_t weather = 1;
  std::uint32_t weatherRounds = 0;
  // A pet's lasting status (ePetStatus) and the rounds it has left, by pet id.
  struct Condition {
    std::uint32_t status = 0;
    std::uint32_t rounds = 0;
  };
  std::map<std::uint64_t, Condition> conditions;
  // A double battle's commands given so far this round, one per fighting pet of the role.
  std::vector<pb::FightCommand> given;
};

class BattleStore {
 public:
  // The tables of battles and of the roles' battle counters (feature "battle").
  static void AddMigrations(ServerDb& db);
  explicit BattleStore(ServerDb& db_) : db(db_) {}

  std::optional<StoredBattle> Find(std::uint64_t role);
  void Put(std::uint64_t role, const StoredBattle& battle);
  void Remove(std::uint64_t role);

  // Battles the role began so far.
  std::uint64_t Counter(std::uint64_t role);
  void SetCounter(std::uint64_t role, std::uint64_t counter);
  // Adds one pet-area report and gives the count since the last encounter.
  std::uint32_t CountReport(std::uint64_t role);
  void ClearReports(std::uint64_t role);

  // The catch a role prepared for its next encounter: the honey and the flutes, in slot order.
  struct PreparedCatch {
    std::uint32_t honey = 0;
    std::vector<std::uint64_t> flutes;
  };
  std::optional<PreparedCatch> FindPreparedCatch(std::uint64_t role);
  void PutPreparedCatch(std::uint64_t role, const PreparedCatch& prepared);
  void RemovePreparedCatch(std::uint64_t role);

  ServerDb& Db() { return db; }

 private:
  ServerDb& db;
};
