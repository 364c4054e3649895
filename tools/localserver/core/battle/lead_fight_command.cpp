/*
 * Registers a developer command that starts a wild battle in which the lead's slot 1 skill cannot
 * win with one hit. The handler checks the species, picks the lead from the stored team, then
 * walks the levels upward. At each level it builds one weakest pet per nature with WeakestWild and
 * reckons the hit on it with FirstSkillHit. The first level at which all of them keep hit points
 * goes to BattleRoad::startWild; the search itself stores nothing.
 */
#include "tools/localserver/core/battle/lead_fight_command.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "tools/localserver/core/battle/battle_math.h"

namespace {

// A wild pet of the species at the level as the weakest one met of the nature: every individual
// value 0.
pb::MsgPetInfo WeakestWild(std::uint32_t species, std::uint32_t level, std::uint32_t nature) {
  pb::MsgPetInfo pet;
  pet.set_petcfgid(species);
  pet.set_level(level);
  pet.set_characterstictype(nature);
  pet.set_intimacylv(1);
  // The four lists are parallel and get six entries each; the train info entries stay empty
  // messages.
  for (int t = 0; t < 6; ++t) {
    pet.add_individualvalue(0);
    pet.add_effortvalue(0);
    pet.add_intimacyattrvalue(0);
    pet.add_pettraininfo();
  }
  return pet;
}

// The damage the skill in the lead's first slot does to the target, as the referee reckons a hit.
std::uint32_t FirstSkillHit(ServerContext& ctx, const PetMathTables& tables, const pb::MsgPetInfo& lead,
                            const pb::MsgPetInfo& target) {
  // Either row may be missing: without the lead's there is no same-type check, without the
  // target's no type factors, and the damage is still reckoned.
  const PetConfig* leadRow = FindRow(tables.species, static_cast<std::int32_t>(lead.petcfgid()));
  const PetConfig* targetRow = FindRow(tables.species, static_cast<std::int32_t>(target.petcfgid()));
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  const auto& attributes = ctx.tables.Get<uint32_t, AttributeConfig>("Attribute");
  std::uint32_t most = 0;
  // Only a damaging skill at index 1 counts. A status skill, one without power or an empty slot
  // leaves the result at 0, which a wild pet with any hit points outlasts.
  for (const auto& s : lead.skillinfo()) {
    if (s.skillindex() != 1) continue;
    const auto* found = skills.Find(static_cast<std::int32_t>(s.skillid()));
    if (found == nullptr) continue;
    const SkillConfig& skill = **found;
    if (skill.DamageClass == eSkillDamageClass::eSDC_Status || skill.Power <= 0) continue;
    const bool special = skill.DamageClass == eSkillDamageClass::eSDC_Special;
    BattleMath::DamageInput in;
    in.power = static_cast<std::uint32_t>(skill.Power);
    in.level = lead.level();
    // The damage class picks the pair of values: a special skill sets special attack against
    // special defence, any other damaging skill attack against defence.
    in.attack = PetMath::GetAttrValue(special ? ePetValueType::ePVT_SpeficAttack : ePetValueType::ePVT_Attack, lead);
    in.defence = PetMath::GetAttrValue(special ? ePetValueType::ePVT_SpeficDefense : ePetValueType::ePVT_Defense, target);
    if (leadRow != nullptr) in.sameType = std::ranges::find(leadRow->Type, skill.Type) != leadRow->Type.end();
    if (const auto* row = attributes.Find(static_cast<std::uint32_t>(skill.Type)); row != nullptr && targetRow != nullptr) {
      // A target of two types adds two factors; a pair the table does not know counts as 1.0, so
      // it changes nothing.
      for (const ePetAttributeType t : targetRow->Type) in.factors.push_back((*row)->GetFactor(static_cast<std::uint32_t>(t)).value_or(1.0f));
    }
    most = std::max(most, BattleMath::SkillDamage(in));
  }
  return most;
}

}  // namespace

void RegisterLeadFightCommand(ServerContext& ctx, ServerPets& pets, BattleRoad& road) {
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  ctx.tables.Declare<uint32_t, AttributeConfig>("Attribute");
  // Static, so the handler can still read it after this function has returned; the handler also
  // holds references to ctx, pets and road, which must outlive it.
  static const std::string usage = "fightlead <species>";
  ctx.devCommands.Add("fightlead", usage, Needs::InWorld, [&ctx, &pets, &road](Session& session, const DevCommands::Args& args) {
    if (args.size() != 1) throw DevCommandError("usage: " + usage);
    const auto species = static_cast<std::uint32_t>(DevCommands::Number(args, 0, usage));
    if (FindRow(pets.MathTables().species, static_cast<std::int32_t>(species)) == nullptr) {
      throw DevCommandError("species " + std::to_string(species) + " has no row");
    }
    const auto team = pets.Store().List(session.roleDbid, PetStore::kTeam);
    // The lead is the first pet in the store's order that can fight; eggs and fainted pets are
    // passed over.
    const auto lead = std::ranges::find_if(team, [](const StoredPet& p) { return !p.info.isegg() && p.info.hp() > 0; });
    if (lead == team.end()) throw DevCommandError("the role has no living team pet");
    // Must stay alive through the whole search: PetMath::GetAttrValue is called there without
    // being handed any tables.
    const PetMathTables::Scope scope(pets.MathTables());
    // A lead at level 30 starts the search at 29, one at level 1 stays at 1 so that the level
    // never reaches 0.
    const std::uint32_t from = lead->info.level() > 1 ? lead->info.level() - 1 : 1;
    // Up to the highest level: a lead trained over many runs can take a wild pet ten levels above
    // it in one hit, and the lowest level that outlasts the hit is still the one chosen.
    const std::uint32_t to = ePetConstDef::ePCD_MaxLevel;
    // Whatever nature the wild pet draws.
    std::vector<std::uint32_t> natures;
    if (const auto* rows = pets.MathTables().natures) {
      for (const auto& [id, row] : *rows) natures.push_back(id);
    }
    // Without one entry the loop over natures would not run, and the first level would pass
    // untested.
    if (natures.empty()) natures.push_back(0);
    // Stays at the starting level when no level up to the highest passes.
    std::uint32_t level = from;
    std::uint64_t hit = 0;
    std::uint32_t hp = 0;
    for (std::uint32_t l = from; l <= to; ++l) {
      bool outlasts = true;
      hit = 0;
      // Starts at the largest value so that the first nature's hit points replace it.
      hp = UINT32_MAX;
      for (const std::uint32_t nature : natures) {
        const pb::MsgPetInfo wild = WeakestWild(species, l, nature);
        const std::uint64_t h = FirstSkillHit(ctx, pets.MathTables(), lead->info, wild);
        const std::uint32_t p = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, wild);
        // The extremes are for the log only and may come from different natures: hits of 10 on 12
        // and 14 on 15 are logged as 14 and 12, yet the level passes, because each nature is
        // judged on its own pair.
        hit = std::max(hit, h);
        hp = std::min(hp, p);
        // A hit equal to the hit points already makes the pet faint, so 20 on 20 fails the level.
        if (h >= p) outlasts = false;
      }
      if (outlasts) {
        level = l;
        break;
      }
    }
    ELOG_INFO("localserver: role {} fights species {} at level {} for its lead at level {} (a hit of at most {} at {} hit points or more)",
              session.roleDbid, species, level, lead->info.level(), hit, hp);
    // startWild gives a reason when it refuses; it reaches the developer as the command's error.
    if (const auto refusal = road.startWild(session, species, level, 0)) throw DevCommandError(*refusal);
  });
}
