#pragma once
// The forest tower on the game server. Per role it keeps the layer being climbed, the highest
// layer passed, the day's resets (counted again from the server clock's day change), the layer of
// the open battle and the reward boxes taken, pushed on world entry and after every change
// (216000). The layer rows ("forest/forestlayer") give each layer's rewards and box, their guards
// ("forest/forestlayerpet") its line-up. A battle fights the next layer's guards through the
// referee as an NPC battle of the tower's room type with the role's forest team (its own team when
// it formed none); a win passes the layer and pays its rewards in the referee's transaction, or,
// when the grant is refused, leaves the climb as it was. A sweep passes every layer from the one
// being climbed up to the highest, paying their rewards in one grant. A box is taken once, after
// its layer was passed. The ranking lists the server's roles by the highest layer passed. A refused
// request logs one line, is answered with its own reply (bare, or naming box 0) and pushes the
// state; the forest screen reads the state alone. The developer command
// "forest layer <current> <highest>" sets the climb. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct NpcBattleEnd;
class ForestLayerConfig;
class ServerCommonPetTeams;
class ServerPets;
class RewardGrants;

class ServerForest {
 public:
  static constexpr std::uint32_t kRankRows = 50;
  // The client's eFRT_Forest.
  static constexpr std::uint32_t kRoomType = 8;

  struct Climb {
    std::uint32_t layer = 0;
    std::uint32_t highest = 0;
    std::uint32_t resets = 0;
    // The layer of the open battle; 0 for none.
    std::uint32_t fighting = 0;
  };

  static void AddMigrations(ServerDb& db);
  ServerForest(ServerContext& ctx_, ServerPets& pets_, ServerCommonPetTeams& teams_, BattleRoad& road_, RewardGrants& grants_)
      : ctx(ctx_), pets(pets_), teams(teams_), road(road_), grants(grants_) {}

  Climb Load(std::uint64_t role);
  void Set(std::uint64_t role, std::uint32_t layer, std::uint32_t highest);
  // Run after Set with the highest layer passed.
  std::vector<std::function<void(std::uint64_t role, std::uint32_t highest)>> onHighest;
  void Push(Session& session);
  void LayerInfo(Session& session, std::uint32_t from, std::uint32_t to);
  // Each the refusal, or none when the reply went out.
  std::optional<std::string> Reset(Session& session);
  std::optional<std::string> Battle(Session& session);
  std::optional<std::string> Sweep(Session& session);
  std::optional<std::string> TakeBox(Session& session, std::uint32_t box);
  std::function<void()> OnEnd(Session& session, const NpcBattleEnd& end);
  void Rank(Session& session);
  // The layer of the open battle; 0 when it ended or was dropped.
  void SetFighting(std::uint64_t role, std::uint32_t layer);

 private:
  const ForestLayerConfig* Row(std::uint32_t layer);
  bool BattleOpen(std::uint64_t role, const Climb& climb);
  // The rewards of the layers above `from` up to `to`, granted whole or not at all.
  std::optional<std::string> PayLayers(Session& session, std::uint32_t from, std::uint32_t to);
  std::vector<std::uint32_t> Boxes(std::uint64_t role);

  ServerContext& ctx;
  ServerPets& pets;
  ServerCommonPetTeams& teams;
  BattleRoad& road;
  RewardGrants& grants;
};

ServerForest& RegisterForestFeature(ServerContext& ctx, ServerPets& pets, ServerCommonPetTeams& teams, BattleRoad& road,
                                    RewardGrants& grants);
