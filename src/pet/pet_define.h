#pragma once
// The numbers that give the pet record's fields their meaning: containers, status conditions,
// natures, extra attribute systems and the pet limits. Value types, pet types and sexes are kept
// with the species table (config/tables/pet_config.h).
#include <cstdint>

#include "config/tables/pet_config.h"

enum ePetContainerType : std::uint32_t {
  ePCT_NoneContainer = 0,
  ePCT_TeamContainer = 1,
  ePCT_BagContainer = 2,
};

enum ePetStatus : std::uint32_t {
  ePS_Normal = 0,
  ePS_Burn = 1,
  ePS_Paralysis = 2,
  ePS_Sleep = 3,
  ePS_Frozen = 4,
  ePS_Poison = 5,
  ePS_Toxic = 6,
  ePS_Cnt = 7,
};

enum ePetExtraAttrSystemType : std::uint32_t {
  ePEAST_None = 0,
  ePEAST_ConsortiaSciTech = 1,
  ePEAST_Cnt = 2,
};

// Natures; what each raises and lowers comes from the nature table.
enum ePetCharacteristicsType : std::uint32_t {
  ePCT_Steady = 1,
  ePCT_Wistful = 2,
  ePCT_Daring = 3,
  ePCT_Stubborn = 4,
  ePCT_Unruly = 5,
  ePCT_Brash = 6,
  ePCT_Placid = 7,
  ePCT_Easy = 8,
  ePCT_Cheeky = 9,
  ePCT_Loose = 10,
  ePCT_Shy = 11,
  ePCT_Eager = 12,
  ePCT_Earnest = 13,
  ePCT_Merry = 14,
  ePCT_Artless = 15,
  ePCT_Humble = 16,
  ePCT_Soft = 17,
  ePCT_Still = 18,
  ePCT_Coy = 19,
  ePCT_Reckless = 20,
  ePCT_Serene = 21,
  ePCT_Tender = 22,
  ePCT_Saucy = 23,
  ePCT_Wary = 24,
  ePCT_Fickle = 25,
  ePCT_Cnt = 25,
};

// Pet limits. A struct scope keeps these apart from the role limits of the login layer.
struct ePetConstDef {
  static constexpr std::uint32_t ePCD_MaxLevel = 100;
  static constexpr std::uint32_t ePCD_PetTeamMaxNumbers = 6;
  static constexpr std::uint32_t ePCD_PetMaxSkillNumber = 4;
  static constexpr std::uint32_t ePCD_PetBagMaxNumbers = 900;
  static constexpr std::uint32_t ePCD_RuneSlotCnt = 6;
  static constexpr std::uint32_t ePCD_MaxStar = 30;
  static constexpr std::uint32_t ePCD_DegreeItemNumber = 6;
  static constexpr std::uint32_t ePCD_PetNameLength = 32;
  static constexpr std::uint32_t ePCD_Effort_OneAttrMaxValue = 252;
  static constexpr std::uint32_t ePCD_Effort_TotalAttrMaxValue = 510;
};
