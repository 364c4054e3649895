#pragma once
// Stateless helpers of the arena and leaderboard screens: the arena grade of a ladder place and
// the grade pictures.
#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ArenaTool {
 public:
  // The arena grade row of a place: the row with the smallest rank condition that still holds
  // the place (rows without a condition are skipped); past every condition, the last row loaded.
  // The points do not count.
  static std::uint32_t GetArenaGradeId(std::uint32_t _arenaPoint, std::uint32_t _rankIndex);
  // The grade of that row; 7 when the table has no such row.
  static std::uint32_t GetArenaGrade(std::uint32_t _arenaPoint, std::uint32_t _rankIndex);
  // "Arena_GradeRank{grade}"; with _resize, grades 1 to 7 take their picture's size.
  static void SetGradeSprite(engine::UISprite* _sprite, std::uint32_t _grade, bool _resize);
  static void SetGradeNameSprite(engine::UISprite* _sprite, std::uint32_t _grade);
  // The place, or "PlayerNoInRank" while the player holds none.
  static void SetRankIndex(engine::UILabel* _label, std::uint32_t _rankIndex);
};
