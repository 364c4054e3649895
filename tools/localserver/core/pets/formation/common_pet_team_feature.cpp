/*
 * Keeps a separate pet team for each role and mode, and answers the client's requests to add,
 * remove and swap pets in it. Teams are stored as ordered lists of pet ids; each change reads the
 * list, edits it in memory and writes it back whole through Set. Pet details are looked up in the
 * pet store when needed, so saved ids can point to pets no longer held. World entry drops such ids
 * and sends every mode, while the hooks on pet deletion refuse it or take the pet out of its
 * teams.
 */
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "proto/common_pet_team.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/pets/pets_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

bool Holds(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Finishes the sentence DeleteRefusal starts, as in "it stands in the forest team". Each mode
// other than the two named here reads as a detective team.
const char* ModeName(std::uint32_t mode) {
  switch (mode) {
    case pb::eCPTC_Forest: return "the forest team";
    case pb::eCPTC_AttrConquest: return "the attribute conquest team";
    default: return "a detective team";
  }
}

}  // namespace

void CommonPetTeamStore::AddMigrations(ServerDb& db) {
  // The key allows one pet per slot but would accept the same pet in two slots; Add is what
  // refuses a duplicate.
  db.AddMigration("commonpetteam", 1,
                  "CREATE TABLE IF NOT EXISTS common_pet_team ("
                  " role INTEGER NOT NULL, mode INTEGER NOT NULL, slot INTEGER NOT NULL, pet INTEGER NOT NULL,"
                  " PRIMARY KEY (role, mode, slot));");
}

std::vector<std::uint64_t> CommonPetTeamStore::List(std::uint64_t role, std::uint32_t mode) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT pet FROM common_pet_team WHERE role = ? AND mode = ? ORDER BY slot");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mode));
  std::vector<std::uint64_t> pets;
  while (s.Step()) pets.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return pets;
}

// Replaces the whole team, numbering slots from 0 in list order, so no gaps remain: saving 5, 9
// after 7 left the team 5, 7, 9 puts 9 in slot 1. An empty list just clears the team. The delete
// and the inserts share one transaction, so a half-written team is never committed.
void CommonPetTeamStore::Set(std::uint64_t role, std::uint32_t mode, const std::vector<std::uint64_t>& pets) {
  ServerDb::Transaction tx(db);
  {
    Stmt del(db, "DELETE FROM common_pet_team WHERE role = ? AND mode = ?");
    del.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(mode));
    del.Run();
  }
  for (std::size_t slot = 0; slot < pets.size(); ++slot) {
    Stmt ins(db, "INSERT INTO common_pet_team (role, mode, slot, pet) VALUES (?, ?, ?, ?)");
    ins.Bind(1, static_cast<std::int64_t>(role))
        .Bind(2, static_cast<std::int64_t>(mode))
        .Bind(3, static_cast<std::int64_t>(slot))
        .Bind(4, static_cast<std::int64_t>(pets[slot]));
    ins.Run();
  }
  tx.Commit();
}

ServerCommonPetTeams::ServerCommonPetTeams(ServerContext& ctx, ServerPets& pets_) : pets(pets_), store(ctx.db) {}

// Gives the mode's saved pets in slot order, skipping eggs and ids the role no longer holds. Only
// when none is left does the role's main team, also without eggs, stand in. A saved team with one
// usable pet therefore fights with that one and is not topped up. The result is empty when both
// teams have nothing usable.
std::vector<pb::MsgPetInfo> ServerCommonPetTeams::Fighters(std::uint64_t role, std::uint32_t mode) {
  std::vector<pb::MsgPetInfo> team;
  for (std::uint64_t id : store.List(role, mode)) {
    if (auto pet = pets.FindPet(role, id); pet && !pet->info.isegg()) team.push_back(pet->info);
  }
  if (!team.empty()) return team;
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    if (!p.info.isegg()) team.push_back(p.info);
  }
  return team;
}

void ServerCommonPetTeams::PushAll(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgCommonPetTeamInfoSync push;
  for (std::uint32_t mode = 0; mode < kModeCount; ++mode) {
    std::vector<std::uint64_t> ids = store.List(role, mode);
    const std::size_t before = ids.size();
    // Drops ids whose pet the role no longer has, and the list is saved again only if that
    // shortened it.
    std::erase_if(ids, [&](std::uint64_t id) { return !pets.FindPet(role, id); });
    if (ids.size() != before) store.Set(role, mode, ids);
    // Each mode gets an entry even when its team is empty, so the client receives the full state.
    pb::MsgCommonPetTeamInfo* info = push.add_petteaminfo();
    info->set_petteamtype(mode);
    for (std::uint64_t id : ids) info->add_petteamids(id);
  }
  session.Send(MSG_COMMONPETTEAM_INFO_SYNC, push);
}

// Gives the reason for the first mode found holding the pet, or none when it is free to go. Only
// modes from Forest to Detective3 are asked; a pet in a mode outside that range does not block its
// deletion, and OnDeleted takes it out there.
std::optional<std::string> ServerCommonPetTeams::DeleteRefusal(std::uint64_t role, std::uint64_t petObjId) {
  for (std::uint32_t mode = pb::eCPTC_Forest; mode <= pb::eCPTC_Detective3; ++mode) {
    if (Holds(store.List(role, mode), petObjId)) return std::string("it stands in ") + ModeName(mode);
  }
  return std::nullopt;
}

// Goes through all the modes, not just those that refuse deletion. Only teams that held the pet
// are saved and sent; one that lost its last pet is sent with no ids, and no message goes out when
// no team changed.
void ServerCommonPetTeams::OnDeleted(Session& session, std::uint64_t petObjId) {
  pb::MsgCommonPetTeamInfoSync push;
  for (std::uint32_t mode = 0; mode < kModeCount; ++mode) {
    std::vector<std::uint64_t> ids = store.List(session.roleDbid, mode);
    if (std::erase(ids, petObjId) == 0) continue;
    store.Set(session.roleDbid, mode, ids);
    pb::MsgCommonPetTeamInfo* info = push.add_petteaminfo();
    info->set_petteamtype(mode);
    for (std::uint64_t id : ids) info->add_petteamids(id);
  }
  if (push.petteaminfo_size() > 0) session.Send(MSG_COMMONPETTEAM_INFO_SYNC, push);
}

// Answers the three team requests. Each one gets a reply, whose pet ids start at 0 and are filled
// in only on success, so 0 tells the client of a refusal while the reason goes to the log.
struct CommonPetTeamHandlers {
  ServerCommonPetTeams& teams;

  void Add(Session& session, const pb::MsgCommonPetTeamAddpetToTeamReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgCommonPetTeamAddpetToTeamRes res;
    res.set_petteamtype(req.petteamtype());
    res.set_petid(0);
    const char* refusal = nullptr;
    std::vector<std::uint64_t> ids;
    // The mode comes from the client, so it is checked before the store is read. The remaining
    // checks run in order and the first that fails gives the logged reason.
    if (req.petteamtype() >= ServerCommonPetTeams::kModeCount) {
      refusal = "no such mode";
    } else {
      ids = teams.store.List(role, req.petteamtype());
      const auto pet = teams.pets.FindPet(role, req.petid());
      if (!pet) {
        refusal = "not a pet of the role";
      } else if (pet->info.isegg()) {
        refusal = "an egg";
      } else if (Holds(ids, req.petid())) {
        refusal = "already in the team";
      } else if (ids.size() >= ServerCommonPetTeams::kMaxTeamSize) {
        refusal = "the team is full";
      }
    }
    if (refusal == nullptr) {
      // A new pet takes the slot after the last one.
      ids.push_back(req.petid());
      teams.store.Set(role, req.petteamtype(), ids);
      res.set_petid(req.petid());
    } else {
      ELOG_WARN("localserver: pet {} not added to team {} of role {}: {}", req.petid(), req.petteamtype(), role, refusal);
    }
    session.Send(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, res);
  }

  void Remove(Session& session, const pb::MsgCommonPetTeamRemovePetFromTeamReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgCommonPetTeamRemovePetFromTeamRes res;
    res.set_petteamtype(req.petteamtype());
    res.set_petid(0);
    std::vector<std::uint64_t> ids;
    // An unknown mode leaves the list empty, so the erase below finds nothing and the request ends
    // in the same refusal as a pet not in the team.
    if (req.petteamtype() < ServerCommonPetTeams::kModeCount) ids = teams.store.List(role, req.petteamtype());
    // Id 0 is refused up front, since a reply of 0 already means that nothing was removed.
    if (req.petid() != 0 && std::erase(ids, req.petid()) > 0) {
      teams.store.Set(role, req.petteamtype(), ids);
      res.set_petid(req.petid());
    } else {
      ELOG_WARN("localserver: pet {} not in team {} of role {}", req.petid(), req.petteamtype(), role);
    }
    session.Send(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, res);
  }

  void Switch(Session& session, const pb::MsgCommonPetTeamSwitchPetTeamPetReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgCommonPetTeamSwitchPetTeamPetRes res;
    res.set_petteamtype(req.petteamtype());
    res.set_petid1(0);
    res.set_petid2(0);
    std::vector<std::uint64_t> ids;
    if (req.petteamtype() < ServerCommonPetTeams::kModeCount) ids = teams.store.List(role, req.petteamtype());
    // With an unknown mode the list is empty and both searches give the end, which the check below
    // refuses before anything is dereferenced.
    const auto a = std::find(ids.begin(), ids.end(), req.petid1());
    const auto b = std::find(ids.begin(), ids.end(), req.petid2());
    if (req.petid1() != req.petid2() && a != ids.end() && b != ids.end()) {
      // Trades the two places and leaves the others alone: in a team 5, 7, 9, swapping 5 and 9
      // gives 9, 7, 5, which Set then writes as slots 0 to 2.
      std::iter_swap(a, b);
      teams.store.Set(role, req.petteamtype(), ids);
      res.set_petid1(req.petid1());
      res.set_petid2(req.petid2());
    } else {
      ELOG_WARN("localserver: pets {} and {} of team {} of role {} not swapped", req.petid1(), req.petid2(),
                req.petteamtype(), role);
    }
    session.Send(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, res);
  }
};

ServerCommonPetTeams& RegisterCommonPetTeamFeature(ServerContext& ctx, ServerPets& pets) {
  CommonPetTeamStore::AddMigrations(ctx.db);
  ServerCommonPetTeams& teams = ctx.Keep<ServerCommonPetTeams>(ctx, pets);
  // The handlers refer to teams, and the lambdas below refer to the handlers, so both are kept in
  // ctx rather than left as locals.
  CommonPetTeamHandlers& h = ctx.Keep<CommonPetTeamHandlers>(CommonPetTeamHandlers{teams});
  ctx.onEnterWorld.push_back([&teams](Session& session) { teams.PushAll(session); });
  // The check supplies the reason a deletion is refused; the hook after it updates the saved teams
  // once a pet is gone.
  pets.deleteChecks.push_back(
      [&teams](std::uint64_t role, const pb::MsgPetInfo& pet) { return teams.DeleteRefusal(role, pet.petobjid()); });
  pets.onDeleted.push_back([&teams](Session& session, std::uint64_t petObjId) { teams.OnDeleted(session, petObjId); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgCommonPetTeamAddpetToTeamReq>(
      L::Gate, MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgCommonPetTeamAddpetToTeamReq& r) { h.Add(s, r); });
  ctx.handlers.Handle<pb::MsgCommonPetTeamRemovePetFromTeamReq>(
      L::Gate, MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgCommonPetTeamRemovePetFromTeamReq& r) { h.Remove(s, r); });
  ctx.handlers.Handle<pb::MsgCommonPetTeamSwitchPetTeamPetReq>(
      L::Gate, MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgCommonPetTeamSwitchPetTeamPetReq& r) { h.Switch(s, r); });
  return teams;
}
