/*
 * Evolves pets into the next stage of their species, either at the player's request by using items
 * or on its own after a level change. Both ways collect the table rows that start from the pet's
 * species, test a row with Evolve::Check and carry it out with Evolve::Apply, which writes the bag
 * and pet in one transaction, pushes them and runs the onEvolved hooks. A request is answered with
 * a response and a level-up evolution is announced with a sync, both carrying the record Apply
 * returns.
 */
#include "tools/localserver/core/growth/evolution/evolution_feature.h"

#include <algorithm>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_growth_rules.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

// One name for both the declaration at registration and every later lookup, which have to agree.
constexpr const char* kEvolutionTable = "petevolution";

const ConfigTable<uint32_t, PetEvolutionConfig>& Rows(ServerContext& ctx) {
  return ctx.tables.Get<uint32_t, PetEvolutionConfig>(kEvolutionTable);
}

// The rows whose FromSpecies is the species, in table order.
std::vector<const PetEvolutionConfig*> NextStages(ServerContext& ctx, std::uint32_t species) {
  // The pointers refer to rows the table owns and are meant for use within one request. A species
  // with no further stage gives an empty list.
  std::vector<const PetEvolutionConfig*> next;
  for (const auto& [id, row] : Rows(ctx)) {
    if (row->FromSpecies == species) next.push_back(row.get());
  }
  return next;
}

}  // namespace

std::int32_t ServerEvolution::Hour() const {
  // Whole hours of the server's clock, with the remainder dropped: second 50399, or 13:59:59, is
  // still hour 13.
  return static_cast<std::int32_t>(ctx.SecondOfDay() / 3600);
}

namespace {

// Built anew for each request or level change. The hour is fixed at that moment, so all rows tried
// in one go are judged by the same time of day.
struct Evolve {
  ServerEvolution& owner;
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  std::int32_t hour;

  // Whether the row's conditions hold for the pet with the role's bag; the refusal otherwise.
  std::optional<std::string> Check(std::uint64_t role, const pb::MsgPetInfo& pet, const PetEvolutionConfig& row) {
    PetGrowthPurse purse;
    // The rule asks for item counts through this callback, which reads the role's bag at the
    // moment of the check. It captures this and must not outlive the struct; the purse is local,
    // so it does not.
    purse.itemCount = [this, role](std::uint32_t id) { return items.Store().Count(role, id); };
    // A row's ID is the species it leads to; Apply writes it into the pet. A target without a
    // species row is passed to the rule as unknown.
    const bool known = FindRow(pets.MathTables().species, static_cast<std::int32_t>(row.ID)) != nullptr;
    const PetSendCheck check = PetGrowthRules::CheckEvolution(pet, row, purse, hour, known);
    if (check.send) return std::nullopt;
    // The rule may refuse without a hint, and the fallback keeps the refusal from being empty
    // text.
    return check.hint.empty() ? std::string("the target species has no row or the day time does not read") : check.hint;
  }

  // Changes the species at the position, takes the materials, stores and pushes; the evolution
  // record the answer carries.
  std::optional<pb::MsgPetEvolutionInfo> Apply(Session& session, const StoredPet& held, const PetEvolutionConfig& row) {
    const std::uint64_t role = session.roleDbid;
    // A copy, so held keeps the old species for the log line and the evolution record.
    pb::MsgPetInfo pet = held.info;
    const PetMathTables::Scope scope(pets.MathTables());
    // The maximum follows from the species, so it has to be read once before and once after the
    // species is set.
    const std::uint32_t maxBefore = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    pet.set_petcfgid(row.ID);
    const std::uint32_t maxAfter = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    // The hit points lost stay lost; a fainted pet stays fainted.
    if (pet.hp() > 0) {
      // At 80 of 100 with a new maximum of 150 the pet gets 130, still 20 short. The sum is signed
      // because the maximum may shrink: 10 + 60 - 100 is -30, which the clamp lifts to 1 so that
      // evolving does not make a pet faint.
      const std::int64_t hp = static_cast<std::int64_t>(pet.hp()) + maxAfter - maxBefore;
      pet.set_hp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(hp, 1, maxAfter)));
    }
    std::vector<ItemChange> used;
    // Only item-use stages take materials; a level-up stage leaves the list empty and the bag
    // untouched. An item without a matching number counts as 0 and is skipped.
    if (row.EvolvedType == ePetEvolveType::ePT_UseItem) {
      for (std::size_t i = 0; i < row.ItemId.size(); ++i) {
        const std::uint32_t need = i < row.ItemNumber.size() ? row.ItemNumber[i] : 0;
        if (row.ItemId[i] != 0 && need > 0) used.push_back({row.ItemId[i], -static_cast<std::int64_t>(need)});
      }
    }
    std::vector<pb::MsgItemInfo> bag;
    {
      ServerDb::Transaction tx(ctx.db);
      if (!used.empty()) {
        const auto changed = items.Store().Apply(role, used);
        // Leaves before the pet is stored and before the commit; the callers turn the missing
        // record into a refusal or false.
        if (!changed) return std::nullopt;
        bag = *changed;
      }
      pets.Store().Put(role, held.container, held.pos, pet);
      tx.Commit();
    }
    if (!bag.empty()) ServerItems::Push(session, bag);
    pets.SyncPositions(session, {{held.container, held.pos}});
    // The hooks run once the change is committed and pushed, but before the caller sends its
    // message. They get the pet in its new form.
    for (const auto& hook : owner.onEvolved) hook(session, pet);
    ELOG_INFO("localserver: pet {} of role {} evolved from species {} into {}", pet.petobjid(), role,
              held.info.petcfgid(), row.ID);
    pb::MsgPetEvolutionInfo info;
    info.set_frompetcfgid(held.info.petcfgid());
    info.set_evolvedpetcfgid(row.ID);
    info.set_petsextype(pet.sex());
    info.set_isshiny(pet.isshiny());
    info.set_petid(pet.petobjid());
    return info;
  }
};

}  // namespace

std::optional<std::string> ServerEvolution::Request(Session& session, std::uint64_t petId, std::uint32_t targetSpecies) {
  const std::uint64_t role = session.roleDbid;
  const std::optional<StoredPet> held = pets.FindPet(role, petId);
  // Only pets in the team evolve by request; one in the bag is refused like one that does not
  // exist.
  if (!held || held->container != PetStore::kTeam) return "no team pet " + std::to_string(petId);
  if (held->info.isegg()) return "the pet is an egg";
  const std::vector<const PetEvolutionConfig*> next = NextStages(ctx, held->info.petcfgid());
  // The wanted species is looked for among the direct next stages only, so a request cannot skip a
  // stage.
  const auto row = std::find_if(next.begin(), next.end(), [&](const PetEvolutionConfig* r) { return r->ID == targetSpecies; });
  if (row == next.end()) return "species " + std::to_string(targetSpecies) + " is no next stage of the pet's species";
  // Level-up stages are left to AfterLevelChange, even when the pet already meets their
  // conditions.
  if ((*row)->EvolvedType != ePetEvolveType::ePT_UseItem) return "that stage does not evolve by item use";
  Evolve evolve{*this, ctx, pets, items, Hour()};
  if (auto refusal = evolve.Check(role, held->info, **row)) return refusal;
  const auto info = evolve.Apply(session, *held, **row);
  if (!info) return "the bag changed under it";
  pb::MsgPetTeamEvolutionRes res;
  res.set_petid(petId);
  *res.mutable_evolutioninfo() = *info;
  session.Send(MSG_PET_TEAM_EVOLUTION_RES, res);
  return std::nullopt;
}

// Returns true when the pet evolved. It does at most one stage per call, the first fitting row in
// table order, so the order of rows decides between branches.
bool ServerEvolution::AfterLevelChange(Session& session, std::uint32_t container, std::uint32_t pos) {
  const std::uint64_t role = session.roleDbid;
  const std::optional<StoredPet> held = pets.Store().At(role, container, pos);
  if (!held || held->info.isegg()) return false;
  Evolve evolve{*this, ctx, pets, items, Hour()};
  for (const PetEvolutionConfig* row : NextStages(ctx, held->info.petcfgid())) {
    // Check returns a refusal, so a value here means the conditions do not hold and the next row
    // is tried.
    if (row->EvolvedType != ePetEvolveType::ePT_LevelUp || evolve.Check(role, held->info, *row)) continue;
    const auto info = evolve.Apply(session, *held, *row);
    if (!info) return false;
    pb::MsgPetEvolutionSync sync;
    *sync.mutable_evolutioninfo() = *info;
    session.Send(MSG_PET_EVOLUTION_SYNC, sync);
    return true;
  }
  return false;
}

ServerEvolution& RegisterEvolutionFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items) {
  ctx.tables.Declare<uint32_t, PetEvolutionConfig>(kEvolutionTable);
  auto& evolution = ctx.Keep<ServerEvolution>(ctx, pets, items);
  // Refusals are handled in the lambda itself: it logs the reason and sends an all-zero answer, so
  // the client gets a reply either way.
  ctx.handlers.Handle<pb::MsgPetTeamEvolutionReq>(
      Session::Listener::Gate, MSG_PET_TEAM_EVOLUTION_REQ, Needs::InWorld,
      [&evolution](Session& s, const pb::MsgPetTeamEvolutionReq& r) {
        if (auto refusal = evolution.Request(s, r.petid(), r.evolvedpetcfgid())) {
          ELOG_WARN("localserver: evolution of pet {} of role {} into {} refused: {}", r.petid(), s.roleDbid,
                    r.evolvedpetcfgid(), *refusal);
          // Pet 0 from species 0 into 0: the button lets go and no evolution is shown.
          pb::MsgPetTeamEvolutionRes none;
          none.set_petid(0);
          pb::MsgPetEvolutionInfo& info = *none.mutable_evolutioninfo();
          info.set_frompetcfgid(0);
          info.set_evolvedpetcfgid(0);
          info.set_petsextype(0);
          info.set_isshiny(false);
          info.set_petid(0);
          s.Send(MSG_PET_TEAM_EVOLUTION_RES, none);
        }
      });
  // Level changes reach the evolution through this hook, and its result is dropped. The stored pet
  // may have a new species afterwards, so code that changes levels must not write back a copy read
  // earlier.
  pets.onLevelChanged.push_back([&evolution](Session& s, std::uint32_t container, std::uint32_t pos) {
    evolution.AfterLevelChange(s, container, pos);
  });
  return evolution;
}
