/*
 * Turns pets gained, species met in battle and world entries into dex records, and tells the
 * client what changed. Caught and Meet both start from the record Seen builds and hand it to
 * Record, which merges it into the store and pushes only a change the client reads. Entering the
 * world replays the held pets through Caught without a session, then sends the whole list in one
 * message.
 */
#include "tools/localserver/core/pets/dex/pet_dex_feature.h"

#include "config/tables/pet_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

pb::MsgPetDexInfo Seen(std::uint32_t species) {
  pb::MsgPetDexInfo info;
  info.set_petid(species);
  info.set_iscatched(false);
  info.set_ismaled(false);
  info.set_isfemaled(false);
  info.set_isshiny(false);
  return info;
}

}  // namespace

ServerPetDex::ServerPetDex(ServerContext& ctx, ServerPets& pets_) : db(ctx.db), pets(pets_), store(ctx.db) {}

void ServerPetDex::Caught(std::uint64_t role, const pb::MsgPetInfo& pet, Session* session) {
  // An egg has not hatched into its species yet.
  if (pet.petobjid() == 0 || pet.isegg()) return;
  pb::MsgPetDexInfo seen = Seen(pet.petcfgid());
  seen.set_iscatched(true);
  // A sex that is neither male nor female leaves both flags false, so the merge adds neither.
  seen.set_ismaled(pet.sex() == static_cast<std::uint32_t>(ePetSexType::ePST_Male));
  seen.set_isfemaled(pet.sex() == static_cast<std::uint32_t>(ePetSexType::ePST_Female));
  seen.set_isshiny(pet.isshiny());
  Record(role, seen, session);
}

void ServerPetDex::Meet(std::uint64_t role, std::uint32_t species, Session* session) {
  Record(role, Seen(species), session);
}

void ServerPetDex::Record(std::uint64_t role, const pb::MsgPetDexInfo& seen, Session* session) {
  // Merge also gives none when it saved only a new sex flag, so that case ends here without a log
  // line or a push.
  const auto changed = store.Merge(role, seen);
  if (!changed) return;
  ELOG_INFO("localserver: role {} dex species {} {}", role, changed->petid(), changed->iscatched() ? "caught" : "met");
  if (session == nullptr) return;
  pb::MsgPetDexSync push;
  *push.add_petdex() = *changed;
  // Inside a grant's transaction the record is told once it holds.
  db.AfterCommit([session, push = std::move(push)] { session->Send(MSG_PETDEX_SYNC, push); });
}

void ServerPetDex::EnterWorld(Session& session) {
  const std::uint64_t role = session.roleDbid;
  for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
    // The null session stops Record from pushing species one by one; the full list sent below
    // already includes them.
    for (const StoredPet& held : pets.Store().List(role, container)) Caught(role, held.info, nullptr);
  }
  pb::MsgPetDexSync push;
  for (pb::MsgPetDexInfo& info : store.List(role)) *push.add_petdex() = std::move(info);
  session.Send(MSG_PETDEX_SYNC, push);
}

ServerPetDex& RegisterPetDexFeature(ServerContext& ctx, ServerPets& pets) {
  PetDexStore::AddMigrations(ctx.db);
  // The hooks below capture this reference, so the dex has to live in ctx for as long as they can
  // be called.
  ServerPetDex& dex = ctx.Keep<ServerPetDex>(ctx, pets);
  ctx.onEnterWorld.push_back([&dex](Session& session) { dex.EnterWorld(session); });
  pets.onGranted.push_back(
      [&dex](std::uint64_t role, const pb::MsgPetInfo& pet, Session* session) { dex.Caught(role, pet, session); });
  return dex;
}
