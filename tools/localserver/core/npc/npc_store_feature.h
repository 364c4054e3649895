#pragma once
// The NPC stores on the game server. An item purchase (112008) must name a row of that NPC's item
// store, open for the role (the stores' one unlock rule, with the gym feature's passes), for an NPC
// of the role's scene; the whole cost is paid and the items granted through the one grant path in
// one transaction (a refused grant takes no price), and only then answered (112009); a refusal is logged and answered by the amounts (its answer has no code). A fashion purchase from an NPC (112010)
// takes the same checks on the NPC's fashion row and owns the piece through the fashion feature;
// only a refusal is answered (112011). The store talk marks (159000) list the store NPCs the role
// has ended a talk with, on each world entry and after each ended talk. The fossil command (7)
// turns a held fossil into a pet of the species its row names, at the fossil collector.
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/store_unlock.h"

class RewardGrants;
class ServerCurrency;
class ServerItems;
class ServerNpcFunctions;
class ServerPets;
class ServerStylish;

class ServerNpcStores {
 public:
  // Level of a pet revived from a fossil.
  static constexpr std::uint32_t kFossilPetLevel = 1;

  ServerNpcStores(ServerContext& ctx_, ServerNpcs& npcs_, ServerNpcFunctions& functions_, ServerItems& items_, ServerCurrency& currency_,
                  ServerPets& pets_, ServerStylish& stylish_, RewardGrants& grants_)
      : ctx(ctx_), npcs(npcs_), functions(functions_), items(items_), currency(currency_), pets(pets_), stylish(stylish_), grants(grants_) {}

  // Set by the assembly from the gym feature: the gym rows' unlock.
  PassedGym isPassedGym;

  void BuyItem(Session& session, const pb::MsgNpcStoreBuyReq& req);
  void BuyStylish(Session& session, const pb::MsgNpcStylishStoreBuyReq& req);
  // (store talk type, NPC table id) for every store NPC the role has ended a talk with.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Marks(std::uint64_t role);
  bool IsMarked(std::uint64_t role, std::uint32_t talkType, std::uint32_t npcCfgId);
  void PushMarks(Session& session);
  NpcRefusal GiveFossil(Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req);

 private:
  ServerContext& ctx;
  ServerNpcs& npcs;
  ServerNpcFunctions& functions;
  ServerItems& items;
  ServerCurrency& currency;
  ServerPets& pets;
  ServerStylish& stylish;
  RewardGrants& grants;
};

ServerNpcStores& RegisterNpcStoreFeature(ServerContext& ctx, ServerNpcs& npcs, ServerNpcFunctions& functions, ServerItems& items,
                                         ServerCurrency& currency, ServerPets& pets, ServerStylish& stylish, RewardGrants& grants);
