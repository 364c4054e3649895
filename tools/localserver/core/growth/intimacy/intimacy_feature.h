#pragma once
// Pet intimacy on the server: washing the unlocked values (107700), locking or unlocking one of
// the six values (107704), raising the intimacy level once every value is full (107702) and
// passing one pet's intimacy to another for diamonds (107804). New values come from the role's
// seeded generator within the level's range, so a rerun on a fresh data folder draws the same.
// A granted request stores the pets (with the bag and currencies it took, in one transaction),
// pushes them and answers; a refusal changes nothing, writes one log line and is answered naming no
// pet (place 0:0).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "proto/pet_growth.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerItems;
class ServerCurrency;

class ServerIntimacy {
 public:
  ServerIntimacy(ServerContext& ctx_, ServerPets& pets_, ServerItems& items_, ServerCurrency& currency_)
      : ctx(ctx_), pets(pets_), items(items_), currency(currency_) {}

  // Each gives the refusal, or none once applied and answered.
  std::optional<std::string> Wash(Session& session, const pb::MsgPetIntimacyWashReq& req);
  std::optional<std::string> Lock(Session& session, const pb::MsgPetIntimacyLockAttrReq& req);
  std::optional<std::string> UpLv(Session& session, const pb::MsgPetIntimacyUpLvReq& req);
  std::optional<std::string> Convert(Session& session, const pb::MsgPetIntimacyConvertReq& req);
  // Run after a pet's intimacy level rose and was pushed, with the new level.
  std::vector<std::function<void(Session&, std::uint32_t level)>> onLevelRose;

 private:
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
};

// Registers the requests (after pets, items and currency).
ServerIntimacy& RegisterIntimacyFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency);
