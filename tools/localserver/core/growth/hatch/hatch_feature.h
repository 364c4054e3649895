#pragma once
// The hatch on the game server. Each role has two hatch places kept in the database; a put
// (163001) moves a held pet that may leave the player's keeping into the first free place, a
// take-back (163003) returns a place's pet to the first free storage position for the constant
// "Hatch_GetPetCostGold" in gold. Both answer 163000 (the new places) before their own result, the
// order the client counts on. When both places hold a pair the shared judgment accepts, an egg
// waits after --egg-seconds (163005); the fetch (163006) hands it over (163007). Eggs in the team
// of a role in the world count steps once a second (doubled beside a helper ability, times
// --hatch-speed) on the stored records and hatch at their species' HatchStep: team sync, then
// 107312. Refusals are logged and change nothing. I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerCurrency;
class RewardGrants;
class Session;

class ServerHatch {
 public:
  ServerHatch(ServerContext& ctx_, ServerPets& pets_, ServerCurrency& currency_, RewardGrants& grants_)
      : ctx(ctx_), pets(pets_), currency(currency_), grants(grants_) {}

  static void AddMigrations(ServerDb& db);

  // The refusal, none when done.
  std::optional<std::string> Put(Session& session, std::uint32_t container, std::uint32_t pos);
  std::optional<std::string> TakeBack(Session& session, std::uint32_t place);
  std::optional<std::string> FetchEgg(Session& session);
  // Entering the world: the places and the egg flag.
  void Enter(Session& session);
  // The once-a-second work: eggs made ready by the clock, one second of egg steps, hatching.
  void Second();

  // Place 1 or 2; none while empty.
  std::optional<pb::MsgPetInfo> Place(std::uint64_t role, std::uint32_t place);
  bool EggWaiting(std::uint64_t role);

  // After an egg hatched and its pushes went out, with the hatched record.
  std::vector<std::function<void(Session& session, const pb::MsgPetInfo& pet)>> onHatched;

 private:
  struct State {
    bool eggWaiting = false;
    std::uint32_t eggDue = 0;  // server time the next egg waits at; 0: none coming
    bool kitGiven = false;
  };
  State Load(std::uint64_t role);
  void Save(std::uint64_t role, const State& state);
  void SetPlace(std::uint64_t role, std::uint32_t place, const pb::MsgPetInfo* pet);
  void SendPlaces(Session& session);
  void SendEggFlag(Session& session, bool waiting);
  // Schedules the next egg when the pair breeds and none waits or is coming.
  void ScheduleEgg(std::uint64_t role, State& state);
  bool Breeds(std::uint64_t role);
  std::optional<std::uint32_t> FreeBagPos(std::uint64_t role);
  std::uint32_t EggSpecies(const pb::MsgPetInfo& a, const pb::MsgPetInfo& b);
  void MakeReady(Session& session);
  void CountSteps(Session& session, std::uint32_t seconds);
  void GiveKit(Session& session, State& state);

  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  RewardGrants& grants;
  // Eggs fetched since the last second went by: the next one counts nothing for them, as they
  // have not yet lived a whole second.
  std::unordered_set<std::uint64_t> freshEggs;
};

ServerHatch& RegisterHatchFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, RewardGrants& grants);
