#include "tools/localserver/core/growth/intimacy/intimacy_feature.h"

#include <algorithm>

#include "config/tables/pet_evolution_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

constexpr int kValues = 6;
constexpr int kLockLimit = 5;

bool ValidPos(const pb::MsgPetPosInfo& pos) {
  if (pos.container() == PetStore::kTeam) return pos.posindex() >= 1 && pos.posindex() <= PetStore::kTeamSize;
  return pos.container() == PetStore::kBag && pos.posindex() >= 1 && pos.posindex() <= PetStore::kBagMax;
}

// Short stored lists read as unlocked and zero.
void Pad(pb::MsgPetInfo& pet) {
  while (pet.intimacyattrvalue_size() < kValues) pet.add_intimacyattrvalue(0);
  while (pet.intimacyattrlock_size() < kValues) pet.add_intimacyattrlock(false);
}

}  // namespace

std::optional<std::string> ServerIntimacy::Lock(Session& session, const pb::MsgPetIntimacyLockAttrReq& req) {
  if (!ValidPos(req.petposinfo())) return "no such place";
  if (req.attrtype() < 1 || req.attrtype() > kValues) return "no such value";
  auto pet = pets.Store().At(session.roleDbid, req.petposinfo().container(), req.petposinfo().posindex());
  if (!pet) return "no pet there";
  if (pet->info.isegg()) return "an egg";
  pb::MsgPetInfo after = pet->info;
  Pad(after);
  const int index = static_cast<int>(req.attrtype()) - 1;
  if (req.islock() && !after.intimacyattrlock(index)) {
    const auto locked = std::count(after.intimacyattrlock().begin(), after.intimacyattrlock().end(), true);
    if (locked >= kLockLimit) return "five values are locked already";
  }
  after.set_intimacyattrlock(index, req.islock());
  pets.Store().Put(session.roleDbid, pet->container, pet->pos, after);
  pets.SyncPositions(session, {{pet->container, pet->pos}});
  pb::MsgPetIntimacyLockAttrRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  res.set_attrtype(req.attrtype());
  res.set_islock(req.islock());
  session.Send(MSG_PETINTIMACY_LOCKATTR_RES, res);
  ELOG_INFO("localserver: pet {} of role {} {} intimacy value {}", after.petobjid(), session.roleDbid,
            req.islock() ? "locks" : "unlocks", req.attrtype());
  return std::nullopt;
}

std::optional<std::string> ServerIntimacy::UpLv(Session& session, const pb::MsgPetIntimacyUpLvReq& req) {
  if (!ValidPos(req.petposinfo())) return "no such place";
  auto pet = pets.Store().At(session.roleDbid, req.petposinfo().container(), req.petposinfo().posindex());
  if (!pet) return "no pet there";
  if (pet->info.isegg()) return "an egg";
  const auto& rows = ctx.tables.Get<std::uint32_t, PetIntimacyConfig>("PetIntimacy");
  std::uint32_t top = 0;
  const PetIntimacyConfig* row = nullptr;
  for (const auto& [level, r] : rows) {
    top = std::max(top, r->IntimacyLv);
    if (r->IntimacyLv == pet->info.intimacylv()) row = r.get();
  }
  if (row == nullptr) return "no row for the intimacy level";
  if (pet->info.intimacylv() >= top) return "the intimacy level is at the top";
  pb::MsgPetInfo after = pet->info;
  Pad(after);
  for (const std::uint32_t value : after.intimacyattrvalue()) {
    if (value < row->MaxValue) return "a value is below the level's maximum";
  }
  after.set_intimacylv(after.intimacylv() + 1);
  pets.Store().Put(session.roleDbid, pet->container, pet->pos, after);
  pets.SyncPositions(session, {{pet->container, pet->pos}});
  pb::MsgPetIntimacyUpLvRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  session.Send(MSG_PETINTIMACY_UPLV_RES, res);
  ELOG_INFO("localserver: pet {} of role {} rose to intimacy level {}", after.petobjid(), session.roleDbid, after.intimacylv());
  return std::nullopt;
}

ServerIntimacy& RegisterIntimacyFeature(ServerContext& ctx, ServerPets& pets) {
  auto& intimacy = ctx.Keep<ServerIntimacy>(ctx, pets);
  using L = Session::Listener;
  const auto log = [](const char* what, Session& s, const std::optional<std::string>& refusal) {
    if (refusal) ELOG_WARN("localserver: intimacy {} of role {} refused: {}", what, s.roleDbid, *refusal);
  };
  ctx.handlers.Handle<pb::MsgPetIntimacyLockAttrReq>(L::Gate, MSG_PETINTIMACY_LOCKATTR_REQ, Needs::InWorld,
                                                     [&intimacy, log](Session& s, const pb::MsgPetIntimacyLockAttrReq& r) {
                                                       log("lock", s, intimacy.Lock(s, r));
                                                     });
  ctx.handlers.Handle<pb::MsgPetIntimacyUpLvReq>(L::Gate, MSG_PETINTIMACY_UPLV_REQ, Needs::InWorld,
                                                 [&intimacy, log](Session& s, const pb::MsgPetIntimacyUpLvReq& r) {
                                                   log("level-up", s, intimacy.UpLv(s, r));
                                                 });
  return intimacy;
}
