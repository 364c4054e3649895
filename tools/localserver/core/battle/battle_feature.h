#pragma once
// The local battle referee: one battle per role at a time (a wild pet's, an NPC's, or one between
// two roles through startPlayerBattle: see battle_referee_player.cpp), kept in the database after
// every step, played from the tables and driven only by the role's commands. A battle starts on
// every --encounter-reports-th walk report with steps whose stored position stands inside a pet
// area of the role's scene (the area id the report names is not trusted), or
// at once by the developer command "fight wild|hunting <species> <level>". The client names a slot, a bag
// index or an item; every number comes from the stored battle, the pet store and the tables.
// At the end the team's hit points, power points and experience go back to the pet store, the
// role's experience to the role store and a win's gold to the currency store, all before the end
// message names them; the end message names the first pet that gained a level. A battle left open by a lost connection is offered again
// on the next world entry. The wild species goes into the role's dex as met. Runs on the game
// server's I/O thread. A ball at the wild pet takes one ball from the role's items and catches by
// the lost hit points and the ball's catch rate; a caught pet goes to the pet store (team, else
// bag) before the end message names it. The referee's parts are listed in battle_referee.h.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/localserver/core/pets/dex/pet_dex_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/walk/walk_feature.h"

// The player id of every wild pet: SQLite's largest row id, which no role is given.
inline constexpr std::uint64_t kWildPetOwnerId = 0x7FFFFFFFFFFFFFFFull;

class RewardGrants;
class ServerCurrency;
class ServerItems;
namespace pb {
class FightBegin;
class FightFinished;
}
// A boss the NPC's one pet stands for: its row (named in the begin message), the rounds the battle
// lasts before it ends on the damage done, and the boss's hit points now and at most, which the
// pet fights with in place of its own.
struct NpcBoss {
  std::uint32_t id = 0;
  std::uint32_t rounds = 0;
  std::uint32_t hp = 0;
  std::uint32_t maxHp = 0;
};
// A battle against an NPC: the team pets as given (their carried hit points, in fighting order)
// against the NPC's pets one after another, in a room of its own type.
struct NpcBattle {
  std::uint32_t roomType = 0;
  // The NPC row the client shows the battle with; 0 for none.
  std::uint32_t npcCfgId = 0;
  std::vector<pb::MsgPetInfo> team;
  std::vector<pb::MsgPetInfo> npcPets;
  std::optional<NpcBoss> boss;
  // Pets each side has on the field at once: 1, or 2 for a double battle, where each round takes
  // one command per fighting pet and a fainted one is replaced from the bench.
  std::uint32_t petsOnField = 1;
};
// How an NPC battle ended: won or not, each team pet's hit points at the end, and the rounds it
// took. The end message the hook may add its stars and rewards to (null when there is none).
struct NpcBattleEnd {
  bool won = false;
  // The NPC row the battle was started with (NpcBattle::npcCfgId).
  std::uint32_t npcCfgId = 0;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> hp;
  std::uint32_t rounds = 0;
  pb::FightFinished* finished = nullptr;
  // A boss battle's boss row and the hit points the team took from it.
  std::uint32_t bossId = 0;
  std::uint32_t bossDamage = 0;
};
// The hit points the end gives each team pet, put on the pet the role still holds (one it no
// longer holds is passed over). The onNpcEnd hook of a feature whose team is the role's own held
// pets calls it inside the end's transaction.
void StoreNpcBattleHp(ServerPets& pets, std::uint64_t role, const NpcBattleEnd& end);

// How a battle between two roles ended.
struct PlayerBattleEnd {
  std::uint32_t kind = 0;
  std::uint64_t winner = 0;
  std::uint64_t loser = 0;
  bool surrender = false;
  bool offline = false;
};
// A hunting-zone battle against one wild pet of the species at the level: the role's trainer
// with mud, bait and balls, or with `withTeam` its team as in a wild battle (a pet to beat).
// `key` is the starter's name for it and comes back in the end.
struct HuntingBattle {
  std::uint32_t species = 0;
  std::uint32_t level = 0;
  std::uint32_t key = 0;
  bool withTeam = false;
};
// How a hunting battle ended: the pet caught (and granted) or not, beaten or not, and the hit
// points it lost.
struct HuntingBattleEnd {
  std::uint32_t key = 0;
  std::uint32_t species = 0;
  std::uint32_t level = 0;
  bool caught = false;
  bool won = false;
  std::uint32_t damage = 0;
};

// What other features start through the referee: a wild-pet battle of the species at the level
// (against the scene pet row given, 0 for none); the reason when none starts.
struct BattleRoad {
  std::function<std::optional<std::string>(Session&, std::uint32_t species, std::uint32_t level, std::uint32_t scenePetCfgId)>
      startWild;
  // The reason when none starts; its end goes to every onHuntingEnd after the end message.
  std::function<std::optional<std::string>(Session&, const HuntingBattle&)> startHunting;
  std::vector<std::function<void(Session&, const HuntingBattleEnd&)>> onHuntingEnd;
  // The reason when none starts. Its end goes to onNpcEnd of its room type, never to the pet store.
  std::function<std::optional<std::string>(Session&, const NpcBattle&)> startNpc;
  // By room type: stores an NPC battle's end in the referee's transaction; what it returns runs
  // after the end message went out (its pushes).
  std::map<std::uint32_t, std::function<std::function<void()>(Session&, const NpcBattleEnd&)>> onNpcEnd;
  // An NPC battle the role declined to go on with was dropped without an end (room type, NPC row).
  std::vector<std::function<void(Session&, std::uint32_t roomType, std::uint32_t npcCfgId)>> onNpcDropped;
  // After a battle's end is stored, for each pet's experience (with the skills it reached).
  std::vector<std::function<void(std::uint64_t role, const pb::MsgPetAddExpTotalInfo& gain)>> onPetExp;
  // A caught pet was stored for the role (its session and species).
  std::vector<std::function<void(Session& session, std::uint32_t species)>> onCaught;
  // Where a won battle's gold is paid; none pays no gold.
  ServerCurrency* currency = nullptr;
  // The one grant path a wild win's gold and drop go through; none pays neither.
  RewardGrants* grants = nullptr;
  // Whether the role may meet a wild pet (walk encounters and scene pets), and what a met one
  // costs it; unset, meeting is free.
  std::function<bool(Session&)> mayMeetWild;
  std::function<void(Session&)> metWild;
  // A battle between two roles in the world (room type `kind`), each fielding the held pets of
  // its list in order (an empty list: its team) at full hit points and power points; the
  // reason when none starts.
  std::function<std::optional<std::string>(Session& a, Session& b, std::uint32_t kind, const std::vector<std::uint64_t>& petsA,
                                           const std::vector<std::uint64_t>& petsB)>
      startPlayerBattle;
  // At the end of a battle between two roles, inside the end's transaction: the league store
  // points (currency 3) the role earns by it, paid and named in its end message.
  std::function<std::uint32_t(const PlayerBattleEnd& end, std::uint64_t role)> playerBattleStorePoints;
  // By room type: the store currency and its reward kind those points are paid in, when not the
  // league's.
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> playerBattleStoreCurrency;
  // By room type: a feature's part of the begin message of a battle between two roles.
  std::map<std::uint32_t, std::function<void(Session& a, Session& b, pb::FightBegin& begin)>> fillPlayerBattleBegin;
  // Inside the end's transaction, after onPlayerBattleEnd: a feature's part of one side's end message.
  std::vector<std::function<void(const PlayerBattleEnd&, std::uint64_t role, pb::FightFinished& finished)>> fillPlayerBattleEnd;
  // Inside the end's transaction, and after both end messages went out.
  std::vector<std::function<void(const PlayerBattleEnd&)>> onPlayerBattleEnd;
  std::vector<std::function<void(const PlayerBattleEnd&)>> afterPlayerBattleEnd;
  // Whether the role has a battle open, of any kind.
  std::function<bool(std::uint64_t role)> inBattle;
};

BattleRoad& RegisterBattleFeature(ServerContext& ctx, ServerPets& pets, WalkHooks& walk, ServerPetDex& dex, ServerItems& items);
