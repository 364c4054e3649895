/*
 * Works out which skills a pet gains from a level rise by taking the species' list at the old
 * level away from the list at the new one, and writes those that fit into the pet. The caller must
 * have raised the pet's level already, since the new level is read from the record.
 */
#include "tools/localserver/core/pets/pet_level_skills.h"

#include <algorithm>
#include <vector>

#include "pet/pet_define.h"

pb::MsgPetLearnSkillInfoList LearnLevelUpSkills(pb::MsgPetInfo& pet, const PetConfig& species, std::uint32_t fromLevel,
                                                const ConfigTable<int32_t, SkillConfig>& skills) {
  pb::MsgPetLearnSkillInfoList list;
  const std::vector<std::int32_t> before = species.GetCurCanLearnSkillIdList(static_cast<std::int32_t>(fromLevel));
  for (const std::int32_t id : species.GetCurCanLearnSkillIdList(static_cast<std::int32_t>(pet.level()))) {
    if (std::find(before.begin(), before.end(), id) != before.end()) continue;
    const auto known = std::find_if(pet.skillinfo().begin(), pet.skillinfo().end(),
                                    [&](const pb::MsgPetSkillInfo& s) { return s.skillid() == static_cast<std::uint32_t>(id); });
    if (known != pet.skillinfo().end()) continue;
    const auto* skill = skills.Find(id);
    if (skill == nullptr) continue;
    // Asked anew for each skill, since the adds below fill slots.
    const bool room = pet.skillinfo_size() < static_cast<int>(ePetConstDef::ePCD_PetMaxSkillNumber);
    if (room) {
      auto* s = pet.add_skillinfo();
      // The size includes the slot just added, so slots count from 1.
      s->set_skillindex(static_cast<std::uint32_t>(pet.skillinfo_size()));
      s->set_skillid(static_cast<std::uint32_t>(id));
      const auto pp = static_cast<std::uint32_t>(std::max(0, (*skill)->PP));
      s->set_curentpp(pp);
      s->set_maxpp(pp);
    }
    auto* learnt = list.add_skillinfo();
    learnt->set_skillid(static_cast<std::uint32_t>(id));
    learnt->set_isneedreplace(!room);
  }
  return list;
}
