#pragma once
#include <cstdint>

// What a preview request shows; the key of the preview class.
enum eModelPreviewType : std::int32_t {
  eMPT_None = 0,
  eMPT_Ride = 1,
  ePMT_Npc = 2,
  ePMT_NpcUpper = 3,
  ePMT_Player = 4,
  ePMT_Stylish = 5,
  ePMT_Pet = 6,
  ePMT_PlayerAndPet = 7,
  ePMT_RuneTowerNpc = 8,
  ePMT_EvolveTrailNpc = 9,
  ePMT_AbilityPlane = 10,
  ePMT_TrainChallengeNpc = 11,
};
