#pragma once
// The tunable constants of the pet maths, read from the constant table at their first use and kept
// for the rest of the run (a later table change is seen after the next start). The maps belong to
// the table set in scope (PetMathTables): the client's, or the local server's on its thread.
#include <cstdint>

enum eFightMathConstType : std::int32_t {
  eFMCT_HpInitialValue = 0,
  eFMCT_AttackInitialValue = 1,
  eFMCT_DefenseInitialValue = 2,
  eFMCT_SpecialAttackInitialValue = 3,
  eFMCT_SpecialDefenseInitialValue = 4,
  eFMCT_SpeedInitialValue = 5,
  eFMCT_HpLevelIncrement = 6,
  eFMCT_HpAdvanceIncrement = 7,
  eFMCT_HpStarIncrement = 8,
  eFMCT_HpTrainIncrement = 9,
  eFMCT_HpIntimacyIncrement = 10,
  eFMCT_HpMultiple = 11,
  eFMCT_IndividualValuesTransitioWeight = 12,
  eFMCT_EffortValuesTransitioWeight = 13,
  eFMCT_RuneTransitioTransitionWeight = 14,
  eFMCT_LevelTransitionWeight = 15,
  eFMCT_AdvancePromotionTransitionWeight = 16,
  eFMCT_StarTransitionWeight = 17,
  eFMCT_TrainTransitionWeight = 18,
  eFMCT_IntimacyTransitionWeight = 19,
  eFMCT_ConsortiaTransitionWeight = 20,
  eFMCT_LevelDamageWeight = 21,
  eFMCT_AdvancePromotionDamageWeight = 22,
  eFMCT_StarDamageWeight = 23,
  eFMCT_TrainDamageWeight = 24,
  eFMCT_IntimacyDamageWeight = 25,
  eFMCT_DamageAdjustmentWeight = 26,
  eFMCT_DamageGuarantee = 27,
  eFMCT_DamageInitialWeight = 28,
  eFMCT_ConsortiaDamageWeight = 29,
  eFMCT_IndividualValuesWeight = 30,
  eFMCT_EffortValuesWeight = 31,
  eFMCT_TeamBaseSpice = 32,
  eFMCT_Cnt = 33,
};

class FightMathValue {
 public:
  // Loads the constants when none is held yet.
  static void initConstValue();
  // 0 for a constant the table lacks.
  static float GetMathValue(eFightMathConstType _type);
  // The multiple of the training rank (1 normal .. 6 myth); a rank outside them takes rank 1's.
  static float GetTrainMutiple(std::uint32_t _trainRank);

  // The constant-table key of a constant: its name without the prefix.
  static const char* GetConstKey(eFightMathConstType _type);
};
