#pragma once
// The local referee's battle rules, rows of content/tables/battlerule.txt: what a skill, a battle
// ground, a status, a weather, an ability or a held item does in a battle.
#include <cstdint>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"

enum class eBattleRuleKind : int32_t {
  // Key: skill. Its hit gives the target Status with Chance percent, for Rounds rounds.
  eBRK_SkillStatus = 1,
  // Key: skill. Its use brings Weather for Rounds rounds.
  eBRK_SkillWeather = 2,
  // Key: room type. The battle ground of that room kind begins in Weather for Rounds rounds.
  eBRK_GroundWeather = 3,
  // Key: status. A pet with it loses Value percent of its maximum hit points each round and
  // misses its turn with Chance percent.
  eBRK_StatusRound = 4,
  // Key: weather. Skills of Type do Value percent of their damage in it.
  eBRK_WeatherDamage = 5,
  // A hit is critical with Chance percent and does Value percent of its damage.
  eBRK_Critical = 6,
  // Key: ability. Entering the field, the pet brings Weather for Rounds rounds.
  eBRK_AbilityEntry = 7,
  // Key: ability. Hit by a skill of Type, the pet takes Value percent of the damage.
  eBRK_AbilityHit = 8,
  // Key: item. Held, it restores Value percent of the maximum hit points once, at a round's end
  // when the pet's hit points are at most Chance percent; then it is used up.
  eBRK_HeldItem = 9,
  // Key: skill. Its hits are critical with Chance percent instead of the Critical row's.
  eBRK_SkillCritical = 10,
};

template <>
struct EnumNames<eBattleRuleKind> {
  using E = eBattleRuleKind;
  static constexpr EnumEntry<E> entries[] = {
      {"eBRK_SkillStatus", E::eBRK_SkillStatus},     {"eBRK_SkillWeather", E::eBRK_SkillWeather},
      {"eBRK_GroundWeather", E::eBRK_GroundWeather}, {"eBRK_StatusRound", E::eBRK_StatusRound},
      {"eBRK_WeatherDamage", E::eBRK_WeatherDamage}, {"eBRK_Critical", E::eBRK_Critical},
      {"eBRK_AbilityEntry", E::eBRK_AbilityEntry},   {"eBRK_AbilityHit", E::eBRK_AbilityHit},
      {"eBRK_HeldItem", E::eBRK_HeldItem},           {"eBRK_SkillCritical", E::eBRK_SkillCritical},
  };
};

class BattleRuleConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eBattleRuleKind Kind = eBattleRuleKind::eBRK_Critical;
  uint32_t Key = 0;
  uint32_t Status = 0;
  uint32_t Chance = 0;
  uint32_t Rounds = 0;
  uint32_t Weather = 0;
  uint32_t Type = 0;
  uint32_t Value = 0;
};

using BattleRules = ConfigTable<uint32_t, BattleRuleConfig>;

// The first row of the kind and key (and of the type, for the kinds that name one); null when none.
const BattleRuleConfig* FindBattleRule(const BattleRules& rules, eBattleRuleKind kind, std::uint32_t key,
                                       std::uint32_t type = 0);
