#pragma once
// Pet degree on the server: wearing one degree item (107600), wearing every held one (107602),
// raising the degree (107604) and composing a degree item (107606). The degree row of a pet and
// the raise test are the client's own rules over the server's tables; the pet, the bag and the
// gold come from the store. A granted request changes the store, pushes the pet, bag and gold
// and answers; a refusal changes nothing, writes one log line and is answered naming no pet (place
// 0:0) or recipe 0.
#include <optional>
#include <string>

#include "proto/pet_growth.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerItems;
class ServerCurrency;

class ServerDegree {
 public:
  ServerDegree(ServerContext& ctx_, ServerPets& pets_, ServerItems& items_, ServerCurrency& currency_)
      : ctx(ctx_), pets(pets_), items(items_), currency(currency_) {}

  // Each gives the refusal, or none once applied and answered.
  std::optional<std::string> Wear(Session& session, const pb::MsgPetDegreeWearItemReq& req);
  std::optional<std::string> QuickWear(Session& session, const pb::MsgPetDegreeQuickWearItemReq& req);
  std::optional<std::string> Raise(Session& session, const pb::MsgPetDegreeUpReq& req);
  std::optional<std::string> Compose(Session& session, const pb::MsgPetDegreeCompositeReq& req);

 private:
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
};

// Registers the four requests (after pets, items and currency).
ServerDegree& RegisterDegreeFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency);
