#pragma once
#include <cstdint>

// Title badges over a player's head: PvP grades 1 to 10 and arena ranks 101 to 107.
enum ePlayerTitleType : std::int32_t {
  ePTT_None = 0,
  ePTT_TitleLevel_1 = 1,
  ePTT_TitleLevel_10 = 10,
  ePTT_TitleLevel_101 = 101,
  ePTT_TitleLevel_107 = 107,
};
