/*
 * Looks up and changes values in the pet's message record itself, so other holders of that record
 * see the change without a copy back. Skills are searched for by their slot or id, not by their
 * position in the list.
 */
#include "battle/object/pet_info.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "pet/math/pet_growth_tools.h"

PetInfo::PetInfo(pb::FightPet* _fightPet, FightCamp* _camp)
    : fightCamp(_camp),
      petCfg(PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(_fightPet->petcfgid()))),
      fightPet(_fightPet) {}

pb::FightPetSkill* PetInfo::GetSkill(std::uint32_t _slot) const {
  for (pb::FightPetSkill& s : *fightPet->mutable_skillinfo()) {
    if (s.skillindex() == _slot) return &s;
  }
  return nullptr;
}

bool PetInfo::IsHaveSkillId(std::uint32_t _skillId) const {
  const auto& skills = fightPet->skillinfo();
  return std::any_of(skills.begin(), skills.end(), [&](const pb::FightPetSkill& s) { return s.skillid() == _skillId; });
}

void PetInfo::AddHp(std::int32_t _change) {
  // Signed 64-bit arithmetic lets a loss go below zero before the clamp: 5 hit points with a
  // change of -9 give -4, stored as 0.
  const std::int64_t hp = std::clamp<std::int64_t>(std::int64_t{fightPet->hp()} + _change, 0, fightPet->maxhp());
  fightPet->set_hp(static_cast<std::uint32_t>(hp));
}

void PetInfo::AddPP(std::uint32_t _slot, std::uint32_t _amount) {
  // A slot without a record is ignored.
  if (pb::FightPetSkill* s = GetSkill(_slot)) s->set_curentpp(s->curentpp() + _amount);
}

std::uint32_t PetInfo::GetDegreeQuaility() const {
  return PetDegreeTool::GetPetDegreeQuality(static_cast<std::int32_t>(fightPet->petcfgid()), fightPet->degree());
}
