#pragma once
// Fashion: the pieces each role wears (its role record) and owns (the bought ones in the server's
// database; the store's default rows of the role's sex and the pieces worn at creation count as
// owned). Every entry into the world pushes the worn set and the owned list. Wearing needs an owned
// piece of the role's sex and a real slot; buying needs an offer of the role's sex, not owned, open
// by its unlock rule (a gym of its scene passed; an NPC store talk rule asks the NPC feature) and
// paid in its currency. A hair style sold by an NPC is paid and worn without being owned. Refusals
// change nothing and are logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "proto/player.pb.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/store/currency_feature.h"

class ServerStylish {
 public:
  // Answer codes of a refused purchase.
  enum BuyError : std::uint32_t { kNoOffer = 1, kOwned = 2, kLocked = 3, kLackCurrency = 4 };

  ServerStylish(ServerContext& ctx_, ServerCurrency& currency_) : ctx(ctx_), currency(currency_) {}

  void EnterWorld(Session& session);
  void Wear(Session& session, std::uint32_t stylishCfgId);
  void Hair(Session& session, std::uint32_t cfgId, std::uint32_t npcId);
  void TakeOffHat(Session& session);
  void Buy(Session& session, std::uint32_t storeId);
  // Owns the piece, paid in one transaction; the owned-pieces sync follows. 0, or the refusal.
  std::uint32_t BuyPiece(Session& session, std::uint32_t stylishCfgId, std::uint32_t currencyType, std::uint32_t price,
                         const char* reason);

  // Set by the NPC feature; unset, NPC talk rules and NPC hair styles are refused.
  std::function<bool(std::uint64_t role, std::uint32_t npcCfgId)> isStylishNpcTalked;
  std::function<bool(const Session&, std::uint32_t npcCfgId)> isNpcInScene;

  // Whether the role passed a gym of the scene (set with the gyms); unset, gym offers stay locked.
  std::function<bool(std::uint64_t role, std::uint32_t sceneId)> isPassedGym;

  std::vector<std::uint32_t> Owned(std::uint64_t role);
  pb::MsgPlayerAvatarInfo Avatar(std::uint64_t role);

 private:
  // Puts the owned piece on in its slot; false, changing nothing, when it may not be worn.
  bool PutOn(Session& session, std::uint32_t stylishCfgId, bool hairOnly, bool owned = true);
  // The hair piece of an NPC's style row, paid and worn; false, changing nothing, when refused.
  bool NpcHair(Session& session, std::uint32_t cfgId, std::uint32_t npcId);
  void PushWorn(Session& session);
  void PushOwned(Session& session);
  bool Owns(std::uint64_t role, std::uint32_t stylishCfgId);
  std::uint32_t RoleType(std::uint64_t role);

  ServerContext& ctx;
  ServerCurrency& currency;
};

// Why a new role of that sex may not start with these pieces; none when every piece is one the
// role screen offers (the default look of the sex, or a free default store row of a tab that has no
// unlock) and no two share a slot.
std::optional<std::string> CreationLookRefusal(ServerContext& ctx, std::uint32_t roleType, const std::vector<std::uint32_t>& pieces);

// Registers the owned table, the two world-entry pushes and the five requests.
ServerStylish& RegisterStylishFeature(ServerContext& ctx, ServerCurrency& currency);
