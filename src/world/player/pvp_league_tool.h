#pragma once
// The league's grade lookups and pictures shared by the player card and the grade widgets: the
// grade row a total of stars reaches, the grade badge and the grade name sprites. Main thread
// only.
#include <cstdint>

#include "config/tables/pvp_grade_config.h"

namespace engine {
class UISprite;
}

class PvpLeagueTool {
 public:
  static constexpr const char* kGradeAtlas = "Pvp3Atals";
  static constexpr float kGradeSpriteScale = 0.8f;

  // The last row in key order whose total is at most the stars; none below the first row.
  static const PvpLeagueGradeConfig* GetPvpLeagueGradeCfgByTotalStar(std::uint32_t _totalStar);
  // "pvp_arena_rank{grade}", sized to its picture and scaled 0.8.
  static void SetGradeSprite(engine::UISprite* _sprite, std::uint32_t _grade);
  // "PvpLeague_RankName{grade}"; the two top grades' names are narrower.
  static void SetGradeNameSprite(engine::UISprite* _sprite, std::uint32_t _grade);
};
