#pragma once
// Which skills a species may learn, along its evolution chain, and which skills a skill machine
// teaches. Static, main thread only; the machine list follows reloads of the item table.
#include <cstdint>

namespace pb {
class MsgPetInfo;
}

class PetSkillTool {
 public:
  static bool IsHaveSkillItem(std::uint32_t _skillId);
  // Whether the species' own lists hold the skill.
  static bool CheckIsPetCanLearnSkillNoCheckEvolution(std::uint32_t _petCfgId, std::uint32_t _skillId);
  // Whether some species of the species' evolution chain can learn it; a species without an
  // evolution row learns nothing this way.
  static bool CheckIsPetCanLearnSkill(std::uint32_t _petCfgId, std::uint32_t _skillId);
  // The first non-zero skill of the pet that its chain cannot learn; 0 when there is none.
  static std::uint32_t GetInvalidSkill(const pb::MsgPetInfo* _petInfo);
  // True at the first skill whose id is not greater than the given one. No caller yet.
  static bool IsHaveSkill(const pb::MsgPetInfo* _petInfo, std::uint32_t _skillId);
};
