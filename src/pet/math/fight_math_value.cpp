#include "pet/math/fight_math_value.h"

#include <array>

#include "core/util/hotfix_hook.h"
#include "pet/math/pet_math_tables.h"

namespace {

constexpr std::array<const char*, eFMCT_Cnt> kConstKeys{
    "HpInitialValue",
    "AttackInitialValue",
    "DefenseInitialValue",
    "SpecialAttackInitialValue",
    "SpecialDefenseInitialValue",
    "SpeedInitialValue",
    "HpLevelIncrement",
    "HpAdvanceIncrement",
    "HpStarIncrement",
    "HpTrainIncrement",
    "HpIntimacyIncrement",
    "HpMultiple",
    "IndividualValuesTransitioWeight",
    "EffortValuesTransitioWeight",
    "RuneTransitioTransitionWeight",
    "LevelTransitionWeight",
    "AdvancePromotionTransitionWeight",
    "StarTransitionWeight",
    "TrainTransitionWeight",
    "IntimacyTransitionWeight",
    "ConsortiaTransitionWeight",
    "LevelDamageWeight",
    "AdvancePromotionDamageWeight",
    "StarDamageWeight",
    "TrainDamageWeight",
    "IntimacyDamageWeight",
    "DamageAdjustmentWeight",
    "DamageGuarantee",
    "DamageInitialWeight",
    "ConsortiaDamageWeight",
    "IndividualValuesWeight",
    "EffortValuesWeight",
    "TeamBaseSpice",
};

constexpr std::array<const char*, 6> kTrainMultipleKeys{
    "TrainMultipleNormal", "TrainMultipleAdvance", "TrainMultipleRare",
    "TrainMultipleEpic",   "TrainMultipleLegend",  "TrainMultipleMyth",
};

}  // namespace

const char* FightMathValue::GetConstKey(eFightMathConstType _type) {
  if (_type < 0 || _type >= eFMCT_Cnt) return "";
  return kConstKeys[static_cast<std::size_t>(_type)];
}

void FightMathValue::initConstValue() {
  HOTFIX_STATIC_VOID(FightMathValue, initConstValue);
  const PetMathTables& tables = PetMathTables::Current();
  auto& dict = tables.constValueDict;
  if (!dict.empty()) return;
  for (std::int32_t i = 0; i < eFMCT_Cnt; ++i) dict[i] = tables.ConstFloat(kConstKeys[static_cast<std::size_t>(i)]);
}

float FightMathValue::GetMathValue(eFightMathConstType _type) {
  HOTFIX_STATIC_RET(FightMathValue, GetMathValue, static_cast<std::int32_t>(_type));
  initConstValue();
  const auto& dict = PetMathTables::Current().constValueDict;
  auto it = dict.find(_type);
  return it == dict.end() ? 0.0f : it->second;
}

float FightMathValue::GetTrainMutiple(std::uint32_t _trainRank) {
  HOTFIX_STATIC_RET(FightMathValue, GetTrainMutiple, _trainRank);
  const PetMathTables& tables = PetMathTables::Current();
  auto& map = tables.trainMutiple;
  if (map.empty()) {
    for (std::uint32_t rank = 1; rank <= kTrainMultipleKeys.size(); ++rank) {
      map[rank] = tables.ConstFloat(kTrainMultipleKeys[rank - 1]);
    }
  }
  auto it = map.find(_trainRank);
  if (it == map.end()) it = map.find(1);
  return it == map.end() ? 0.0f : it->second;
}
