#pragma once
#include <cstdint>

// Title badges: PvP grades 1 to 10 and arena ranks 101 to 107; the player title table names each.
// One definition for the tables and the world, so no two libraries see different types.
enum class ePlayerTitleType : std::uint32_t {
  ePTT_None = 0,
  ePTT_TitleLevel_1 = 1,
  ePTT_TitleLevel_2 = 2,
  ePTT_TitleLevel_3 = 3,
  ePTT_TitleLevel_4 = 4,
  ePTT_TitleLevel_5 = 5,
  ePTT_TitleLevel_6 = 6,
  ePTT_TitleLevel_7 = 7,
  ePTT_TitleLevel_8 = 8,
  ePTT_TitleLevel_9 = 9,
  ePTT_TitleLevel_10 = 10,
  ePTT_TitleLevel_101 = 101,
  ePTT_TitleLevel_102 = 102,
  ePTT_TitleLevel_103 = 103,
  ePTT_TitleLevel_104 = 104,
  ePTT_TitleLevel_105 = 105,
  ePTT_TitleLevel_106 = 106,
  ePTT_TitleLevel_107 = 107,
};
