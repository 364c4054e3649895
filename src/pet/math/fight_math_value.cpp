/*
 * Reads the constants of the pet maths by name and then serves them by number. The general
 * constants and the training multiples are loaded separately, each group at its own first use and
 * behind its own flag. Values and flags both live in the table set in scope, so a thread working
 * on another set loads that set's numbers and does not see these.
 */
#include "pet/math/fight_math_value.h"

#include <array>

#include "core/util/hotfix_hook.h"
#include "pet/math/pet_math_tables.h"

namespace {

// The position is the enum number: entry 0 belongs to eFMCT_HpInitialValue, entry 32 to
// eFMCT_TeamBaseSpice. A key inserted or moved here without the same change in the enum shifts
// every constant after it. The spelling, "Transitio" included, is what the table is searched by.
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

// The position is the rank less one, so rank 3 reads "TrainMultipleRare".
constexpr std::array<const char*, 6> kTrainMultipleKeys{
    "TrainMultipleNormal", "TrainMultipleAdvance", "TrainMultipleRare",
    "TrainMultipleEpic",   "TrainMultipleLegend",  "TrainMultipleMyth",
};

}  // namespace

// The range test keeps a number such as eFMCT_Cnt from reading past the array; it gets an empty
// key.
const char* FightMathValue::GetConstKey(eFightMathConstType _type) {
  if (_type < 0 || _type >= eFMCT_Cnt) return "";
  return kConstKeys[static_cast<std::size_t>(_type)];
}

void FightMathValue::initConstValue() {
  HOTFIX_STATIC_VOID(FightMathValue, initConstValue);
  const PetMathTables& tables = PetMathTables::Current();
  if (tables.constLoaded) return;
  for (std::size_t i = 0; i < kConstKeys.size(); ++i) tables.constValueDict[i] = tables.ConstFloat(kConstKeys[i]);
  tables.constLoaded = true;
}

float FightMathValue::GetMathValue(eFightMathConstType _type) {
  HOTFIX_STATIC_RET(FightMathValue, GetMathValue, static_cast<std::int32_t>(_type));
  const PetMathTables& tables = PetMathTables::Current();
  if (!tables.constLoaded) initConstValue();
  if (_type < 0 || _type >= eFMCT_Cnt) return 0.0f;
  return tables.constValueDict[static_cast<std::size_t>(_type)];
}

float FightMathValue::GetTrainMutiple(std::uint32_t _trainRank) {
  HOTFIX_STATIC_RET(FightMathValue, GetTrainMutiple, _trainRank);
  const PetMathTables& tables = PetMathTables::Current();
  if (!tables.trainLoaded) {
    for (std::uint32_t rank = 1; rank <= kTrainMultipleKeys.size(); ++rank) {
      tables.trainMutiple[rank] = tables.ConstFloat(kTrainMultipleKeys[rank - 1]);
    }
    tables.trainLoaded = true;
  }
  // Ranks 0 and 7 both end at index 1; index 0 is not filled by the loop above.
  return tables.trainMutiple[_trainRank >= 1 && _trainRank <= kTrainMultipleKeys.size() ? _trainRank : 1];
}
