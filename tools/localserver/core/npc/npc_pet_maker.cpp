/*
 * Builds an NPC's fighting pet from its config row by making an ordinary pet and then overriding
 * its sex, ability, star, degree, carried item and skills.
 */
#include "tools/localserver/core/npc/npc_pet_maker.h"

#include <algorithm>

#include "config/tables/npc_fight_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math_tables.h"
#include "pet/tools/skill_tool.h"
#include "tools/localserver/core/pets/pets_feature.h"

std::optional<pb::MsgPetInfo> MakeNpcPet(ServerContext& ctx, ServerPets& pets, std::uint64_t role, const NpcPetFightInfoConfig& f) {
  // The species depends on the role's starter, with 1 standing in when none is recorded.
  const std::uint32_t species = RelativeNpcPetId(pets.Store().Starter(role).value_or(1), f.petId);
  // A level of 0 becomes 1.
  auto pet = pets.MakePet(role, species, std::clamp<std::uint32_t>(f.Level, 1, SkillTool::kMaxLevel));
  if (!pet) {
    ELOG_WARN("localserver: an NPC pet names species {} without a row", species);
    return std::nullopt;
  }
  const PetConfig* row = FindRow(pets.MathTables().species, static_cast<std::int32_t>(species));
  if (f.SexType > 0) pet->set_sex(static_cast<std::uint32_t>(f.SexType));
  // Only the first entry decides whether the list applies; below 1, the pet keeps the ability
  // MakePet gave it.
  if (f.Ability && !f.Ability->empty() && f.Ability->front() >= 1) {
    pet->set_abilitytype(static_cast<std::uint32_t>((*f.Ability)[ctx.random.Below(role, f.Ability->size())]));
  }
  // A star of 0 falls back to the species' Rank, or to 0 without a species row.
  pet->set_star(f.Star != 0 ? f.Star : row != nullptr ? static_cast<std::uint32_t>(row->Rank) : 0u);
  pet->set_degree(f.Degree);
  pet->set_carryitemid(static_cast<std::uint32_t>(std::max(0, f.CarryItemId)));
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  const auto lookup = [&skills](std::int32_t id) -> const SkillConfig* {
    const auto* found = skills.Find(id);
    return found == nullptr ? nullptr : found->get();
  };
  // Skills are appended below, so those from MakePet must go first.
  pet->clear_skillinfo();
  if (!f.SkillId || f.SkillId->empty() || f.SkillId->front() < 1) {
    for (const auto& [slot, skill] : SkillTool::GetPetCreateSkillList(row, pet->level(), lookup)) {
      *pet->add_skillinfo() = SkillTool::GetMsgPetSkillInfo(*skill, slot);
    }
  } else {
    for (std::size_t i = 0; i < f.SkillId->size(); ++i) {
      // An unknown skill is skipped but keeps its slot number: if the second of three is unknown,
      // slots 1 and 3 are filled.
      if (const SkillConfig* skill = lookup((*f.SkillId)[i])) {
        *pet->add_skillinfo() = SkillTool::GetMsgPetSkillInfo(*skill, static_cast<std::uint32_t>(i + 1));
      }
    }
  }
  return pet;
}
