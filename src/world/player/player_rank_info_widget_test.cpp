/*
 * Checks the league grade lookup and the league block that shows its result. The fixture fills the
 * grade table with three rows, a small object tree stands in for the card's layout, and the ports
 * are replaced by lambdas that give the own player's place and points. Table and ports are
 * singletons, so TearDown empties both.
 */
#include "world/player/player_rank_info_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "config/tables/pvp_grade_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "proto/proxy_player.pb.h"
#include "world/player/player_info_ports.h"
#include "world/player/pvp_league_tool.h"

namespace {

// A league block's layout with its grade pictures.
engine::GameObject* LeagueBlock() {
  // The names and nesting repeat the paths that the widget's constructor looks up; a name spelled
  // otherwise would leave that control unfound.
  engine::GameObject* root = engine::GameObject::Create("PvpLeagueContainer");
  engine::GameObject::Create("NoThingSprite", root);
  engine::GameObject* box = engine::GameObject::Create("Container", root);
  engine::GameObject::Create("RankSprite", box)->AddComponent<engine::UISprite>();
  engine::GameObject::Create("RankNameSprite", box)->AddComponent<engine::UISprite>();
  engine::GameObject* title = engine::GameObject::Create("RankTitleLabel", box);
  engine::GameObject::Create("NumberLabel", title)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("NoInRankLabel", box);
  return root;
}

// Grade rows 1 (0 stars, grade 1), 2 (12 stars, grade 4) and 3 (30 stars, grade 6), loaded out of
// key order.
class LeagueGradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [id, grade, total] : {std::tuple{3u, 6u, 30u}, std::tuple{1u, 1u, 0u}, std::tuple{2u, 4u, 12u}}) {
      auto row = std::make_shared<PvpLeagueGradeConfig>();
      row->ID = id;
      row->Grade = grade;
      row->TotalStar = total;
      PvpLeagueGradeConfigMgr::Instance().config.Set(id, row);
    }
  }
  // Ports left set would feed this case's place and points to whichever test runs next in the
  // process.
  void TearDown() override {
    PvpLeagueGradeConfigMgr::Instance().config.Clear();
    PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
    ports.isOpenSysFunc = nullptr;
    ports.getLeagueRankIndex = nullptr;
    ports.getLeaguePoint = nullptr;
  }
};

TEST_F(LeagueGradeTest, AStarTotalReachesTheLastRowInKeyOrderAtOrBelowIt) {
  struct Case {
    std::uint32_t stars;
    std::uint32_t grade;
  };
  // Each threshold is tried from both sides: 11 stars still give grade 1 and 12 give grade 4, 29
  // stay at 4 and 30 reach 6. Beyond the last row, 500 stars keep grade 6.
  for (const Case c : {Case{0, 1}, Case{11, 1}, Case{12, 4}, Case{29, 4}, Case{30, 6}, Case{500, 6}}) {
    SCOPED_TRACE(c.stars);
    const PvpLeagueGradeConfig* row = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(c.stars);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Grade, c.grade);
  }
  PvpLeagueGradeConfigMgr::Instance().config.Clear();
  // An empty table gives null, which callers have to expect.
  EXPECT_EQ(PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(10), nullptr);
}

TEST_F(LeagueGradeTest, TheOwnLeagueBlockShowsThePlaceWithTheGradeOfTheStarsItsPointsMake) {
  PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  // Opens the league function alone, so the block shows its container only if it asks with its own
  // number.
  ports.isOpenSysFunc = [](std::uint32_t function) { return function == PlayerPvpLeagueInfoWidget::kLeagueFunction; };
  ports.getLeagueRankIndex = [] { return 9u; };
  ports.getLeaguePoint = [] { return 129u; };  // 12 stars
  PlayerPvpLeagueInfoWidget widget(LeagueBlock());
  widget.RefreshPlayer();
  EXPECT_FALSE(widget.GetNothingSprite()->activeSelf());
  EXPECT_TRUE(widget.GetInfoContainer()->activeSelf());
  EXPECT_EQ(widget.GetRankNumberLabel()->text(), "9");
  EXPECT_FALSE(widget.GetNoInRankLabel()->activeSelf());
  // The 12 stars land exactly on the second row, whose grade is 4; taking the points undivided
  // would reach grade 6.
  EXPECT_EQ(widget.GetRankSprite()->spriteName, "pvp_arena_rank4");
  EXPECT_FLOAT_EQ(widget.GetRankSprite()->gameObject()->transform()->localScale().x, PvpLeagueTool::kGradeSpriteScale);
  EXPECT_EQ(widget.GetRankNameSprite()->spriteName, "PvpLeague_RankName4");
  EXPECT_EQ(widget.GetRankNameSprite()->width(), 151);
  // Another player's record at grade 6 (30 stars): the narrower name.
  pb::MsgProxyPlayerPvpLeagueInfo other;
  other.set_issysopen(true);
  other.set_rank(2);
  other.set_star(30);
  widget.Refresh(&other);
  EXPECT_EQ(widget.GetRankNameSprite()->spriteName, "PvpLeague_RankName6");
  EXPECT_EQ(widget.GetRankNameSprite()->width(), 122);
  // No row for the stars leaves the pictures as they were.
  PvpLeagueGradeConfigMgr::Instance().config.Clear();
  // The new place shows that the refresh ran through, while the name sprite from grade 6 stays
  // because no row was found.
  other.set_rank(5);
  widget.Refresh(&other);
  EXPECT_EQ(widget.GetRankNumberLabel()->text(), "5");
  EXPECT_EQ(widget.GetRankNameSprite()->spriteName, "PvpLeague_RankName6");
}

}  // namespace
