#pragma once
// The skills a pet made at a level starts with: its initial skills, then the level-up skills it
// reached, in a ring of four slots where the newest overwrite the oldest and a status skill never
// pushes out the only damaging skill. The tables are passed in, so the game server builds its NPC
// pets by the same rule. Static, any thread (the rows are only read).
#include <cstdint>
#include <functional>
#include <map>

#include "proto/pet.pb.h"

class PetConfig;
class SkillConfig;

class SkillTool {
 public:
  // The skill given when no other is: an empty map gets it in slot 1.
  static constexpr std::int32_t kDefaultSkill = 1039;
  static constexpr std::uint32_t kMaxLevel = 100;
  using SkillLookup = std::function<const SkillConfig*(std::int32_t)>;

  static std::map<std::uint32_t, const SkillConfig*> GetPetCreateSkillList(const PetConfig* _petCfg, std::uint32_t _lv,
                                                                           const SkillLookup& _skill);
  static pb::MsgPetSkillInfo GetMsgPetSkillInfo(const SkillConfig& _skillCfg, std::uint32_t _index);
  // Whether the slot holds the map's only damaging skill.
  static bool IsOnlyAttackSkill(const std::map<std::uint32_t, const SkillConfig*>& _skills, std::uint32_t _index);
};
