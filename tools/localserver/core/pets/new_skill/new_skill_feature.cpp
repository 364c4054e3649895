/*
 * Keeps the skills that wait for a free choice of slot in a database table, and settles the
 * player's choice for them. Code that levels a pet adds entries through the PendingSkills
 * reference that registration returns. A choice is checked against the pet, the pending entry and
 * the slot before anything is written; then the pet is stored, the entry removed, the pet pushed
 * and the request answered. Deleting a pet clears its entries through the pets' onDeleted hook.
 */
#include "tools/localserver/core/pets/new_skill/new_skill_feature.h"

#include <algorithm>

#include "config/tables/skill_config.h"
#include "engine/log/log.h"
#include "pet/pet_define.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/pets/pets_feature.h"

using Stmt = ServerDb::Stmt;

void PendingSkills::AddMigrations(ServerDb& db) {
  // The key spans all three columns, so a skill can wait only once for a given pet, while several
  // skills may wait for the same pet.
  db.AddMigration("pet_new_skill", 1,
                  "CREATE TABLE IF NOT EXISTS pet_pending_skills ("
                  " role INTEGER NOT NULL, pet_id INTEGER NOT NULL, skill_id INTEGER NOT NULL,"
                  " PRIMARY KEY (role, pet_id, skill_id));");
}

// Adding a skill that already waits changes nothing: the key collides and OR IGNORE drops the row.
// SQLite integers are signed, so ids are cast to int64 here and in every query alike, which keeps
// them comparable.
void PendingSkills::Add(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR IGNORE INTO pet_pending_skills (role, pet_id, skill_id) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(petId)).Bind(3, static_cast<std::int64_t>(skillId));
  s.Run();
}

bool PendingSkills::Has(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM pet_pending_skills WHERE role = ? AND pet_id = ? AND skill_id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(petId)).Bind(3, static_cast<std::int64_t>(skillId));
  return s.Step();
}

// Removing an entry that does not exist is no error; the DELETE then matches no row.
void PendingSkills::Remove(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM pet_pending_skills WHERE role = ? AND pet_id = ? AND skill_id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(petId)).Bind(3, static_cast<std::int64_t>(skillId));
  s.Run();
}

// Drops whatever still waits for one pet, whichever skills these are.
void PendingSkills::RemovePet(std::uint64_t role, std::uint64_t petId) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM pet_pending_skills WHERE role = ? AND pet_id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(petId));
  s.Run();
}

// Ordered by skill id, not by when the skills were learnt; empty if nothing waits.
std::vector<std::uint32_t> PendingSkills::List(std::uint64_t role, std::uint64_t petId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT skill_id FROM pet_pending_skills WHERE role = ? AND pet_id = ? ORDER BY skill_id");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(petId));
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return out;
}

namespace {

struct NewSkillHandlers {
  ServerContext& ctx;
  ServerPets& pets;
  PendingSkills& pending;

  // Index 0 gives the skill up, any other index replaces the skill in that slot. All refusals come
  // before the first write, so a refused choice leaves the entry pending and can be repeated with
  // another slot.
  void Select(Session& session, const pb::MsgPetTeamSelectNewSkillReq& req) {
    const std::uint64_t role = session.roleDbid;
    // Pet 0 in slot 0: the choice lets go and no skill is shown learned.
    const auto refuse = [&](const std::string& why) {
      LogRefusal(fmt::format("new skill {} for pet {}", req.skillid(), req.petid()), role, why);
      pb::MsgPetTeamSelectNewSkillRes none;
      none.set_petid(0);
      none.set_index(0);
      none.set_skillid(0);
      session.Send(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, none);
    };
    auto held = pets.FindPet(role, req.petid());
    if (!held) return refuse("no such pet");
    if (!pending.Has(role, req.petid(), req.skillid())) return refuse("not pending");
    // The index is unsigned, so only the upper end needs a check; 0 passes as giving up.
    if (req.index() > static_cast<std::uint32_t>(ePetConstDef::ePCD_PetMaxSkillNumber)) {
      return refuse(fmt::format("slot {} out of range", req.index()));
    }
    if (req.index() != 0) {
      const auto* skill = ctx.tables.Get<int32_t, SkillConfig>("Skill").Find(static_cast<std::int32_t>(req.skillid()));
      auto& slots = *held->info.mutable_skillinfo();
      const auto slot = std::find_if(slots.begin(), slots.end(), [&](const pb::MsgPetSkillInfo& s) { return s.skillindex() == req.index(); });
      // The slot must already hold a skill: a choice replaces one and never adds a slot to the
      // pet.
      if (skill == nullptr || slot == slots.end()) return refuse(fmt::format("no skill row or no skill in slot {}", req.index()));
      // A negative PP in the table becomes 0, as the cast alone would turn it into a huge number.
      // The new skill starts with its points full.
      const auto pp = static_cast<std::uint32_t>(std::max(0, (*skill)->PP));
      slot->set_skillid(req.skillid());
      slot->set_curentpp(pp);
      slot->set_maxpp(pp);
      pets.Store().Put(role, held->container, held->pos, held->info);
    }
    // Comes after the pet is stored: if the server stops in between, the skill still waits instead
    // of being lost.
    pending.Remove(role, req.petid(), req.skillid());
    ELOG_INFO("localserver: pet {} of role {} {} skill {}", req.petid(), role, req.index() == 0 ? "gave up" : "learned",
              req.skillid());
    // Giving up changes nothing on the pet, so there is nothing to push. For a replacement the pet
    // goes out before the answer.
    if (req.index() != 0) pets.SyncPositions(session, {{held->container, held->pos}});
    pb::MsgPetTeamSelectNewSkillRes res;
    res.set_petid(req.petid());
    res.set_index(req.index());
    res.set_skillid(req.skillid());
    session.Send(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, res);
  }
};

}  // namespace

PendingSkills& RegisterNewSkillFeature(ServerContext& ctx, ServerPets& pets) {
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  PendingSkills::AddMigrations(ctx.db);
  // Kept by the context because the handlers, the hook below and the caller all hold references to
  // this one object.
  PendingSkills& pending = ctx.Keep<PendingSkills>(ctx.db);
  NewSkillHandlers& h = ctx.Keep<NewSkillHandlers>(NewSkillHandlers{ctx, pets, pending});
  // Without this hook the rows of a deleted pet would stay in the table.
  pets.onDeleted.push_back([&pending](Session& session, std::uint64_t petObjId) { pending.RemovePet(session.roleDbid, petObjId); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgPetTeamSelectNewSkillReq>(
      L::Gate, MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgPetTeamSelectNewSkillReq& r) { h.Select(s, r); });
  return pending;
}
