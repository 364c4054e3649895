#pragma once
// Pet intimacy on the server: locking or unlocking one of the six values (107704) and raising the
// intimacy level once every value is full (107702). A granted request stores the pet, pushes it
// and answers; a refusal changes nothing, writes one log line and sends no answer.
#include <optional>
#include <string>

#include "proto/pet_growth.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;

class ServerIntimacy {
 public:
  ServerIntimacy(ServerContext& ctx_, ServerPets& pets_) : ctx(ctx_), pets(pets_) {}

  // Each gives the refusal, or none once applied and answered.
  std::optional<std::string> Lock(Session& session, const pb::MsgPetIntimacyLockAttrReq& req);
  std::optional<std::string> UpLv(Session& session, const pb::MsgPetIntimacyUpLvReq& req);

 private:
  ServerContext& ctx;
  ServerPets& pets;
};

// Registers the requests (after pets).
ServerIntimacy& RegisterIntimacyFeature(ServerContext& ctx, ServerPets& pets);
