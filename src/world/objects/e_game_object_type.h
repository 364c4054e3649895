#pragma once
#include <cstdint>

// The kinds of scene objects; an id is unique within its kind only.
enum eGameObjectType : std::int32_t {
  eGOT_None = -1,
  eGOT_Player = 0,
  eGOT_Npc = 1,
  eGOT_ScenePet = 2,
  eGOT_DropItem = 3,
  eGOT_BerrySoftSoil = 4,
  eGOT_Cnt = 5,
};
