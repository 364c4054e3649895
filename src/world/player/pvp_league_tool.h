#pragma once
// The league's grade lookups and pictures shared by the player card, the grade widgets and the
// league screens: the grade row a total of stars reaches, the stars inside it, the rank-reward
// rows, the repeated held item of a team, the grade badge and the grade name sprites. Stateless;
// main thread only. The start-search checks need the league's state and live in PvpLeagueMgr.
#include <cstdint>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/pvp_grade_config.h"
#include "proto/pet.pb.h"

namespace engine {
class UISprite;
}

class RewardItemWidget;

class PvpLeagueTool {
 public:
  static constexpr std::uint32_t kPointsPerStar = PvpLeagueGradeConfigMgr::kPointsPerStar;
  static constexpr std::uint32_t kTopGradeStars = 5;

  static constexpr const char* kGradeAtlas = "Pvp3Atals";
  static constexpr float kGradeSpriteScale = 0.8f;

  // The last row in key order whose total is at most the stars; none below the first row.
  static const PvpLeagueGradeConfig* GetPvpLeagueGradeCfgByTotalStar(std::uint32_t _totalStar);
  // The stars shown inside the grade the total reaches: 5 at the top grade; 0 with no grade row.
  static std::uint32_t GetCurGradeStarByTotalStar(std::uint32_t _totalStar);
  // A rank below the table's last rank (not 0) finds its rank row, any other its grade's row.
  static const PvpLeagueRankRewardConfig* GetPvpLeagueRankConfigByRankIndexAndGrade(std::uint32_t _rankIndex,
                                                                                    std::uint32_t _grade);
  // The same with the grade that the points reach (ten points make a star); none without one.
  static const PvpLeagueRankRewardConfig* GetPvpLeagueRankConfigyRankIndexAndPoint(std::uint32_t _rankIndex,
                                                                                   std::uint32_t _point);
  // The first held item two pets of the list share; items with id 0 never count.
  static std::uint32_t GetPetTeamRepeatedItem(const std::vector<pb::MsgPetInfo>& _pets);
  // Diamonds, the items, then league store points, in that order.
  static std::vector<RewardItem> GetRankRewardItemList(const PvpLeagueRankRewardConfig& _cfg);
  static void SetRankRewardWidgetList(const std::vector<RewardItemWidget*>& _widgets,
                                      const PvpLeagueRankRewardConfig& _cfg);
  // "pvp_arena_rank{grade}", sized to its picture and scaled 0.8.
  static void SetGradeSprite(engine::UISprite* _sprite, std::uint32_t _grade);
  // "PvpLeague_RankName{grade}"; the two top grades' names are narrower.
  static void SetGradeNameSprite(engine::UISprite* _sprite, std::uint32_t _grade);
};
