// The arena grade of a place over the grade table's boundaries, and the grade pictures' sizes.
#include "pvp/arena/arena_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// Lets each test load its own grade rows into the process-wide table that ArenaTool reads.
class ArenaToolTest : public DialogTest {
 protected:
  void TearDown() override {
    DialogTest::TearDown();
    // The table and MaxID outlive the test, so rows left here would reach whatever test runs next.
    ArenaGradeConfigMgr::Instance().config.Clear();
    ArenaGradeConfig::MaxID = 0;
  }
  // Rows in the order given: id, grade, rank condition.
  static void Rows(const std::vector<std::array<std::uint32_t, 3>>& rows) {
    auto& table = ArenaGradeConfigMgr::Instance().config;
    table.Clear();
    for (const auto& r : rows) {
      auto row = std::make_shared<ArenaGradeConfig>();
      row->ID = r[0];
      row->Grade = r[1];
      row->RankCondition = r[2];
      table.Set(r[0], row);
      // Ends as the id of the last row given, not the largest one. An empty list skips the loop
      // and leaves the earlier value.
      ArenaGradeConfig::MaxID = r[0];
    }
  }
};

TEST_F(ArenaToolTest, GradeRowsFollowThePlaceAcrossTheConditions) {
  const struct {
    const char* what;
    std::vector<std::array<std::uint32_t, 3>> rows;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> placeToId;
  } tables[] = {
      {"conditions 10, 50, 200",
       {{1, 1, 10}, {2, 2, 50}, {3, 3, 200}},
       {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {50, 2}, {51, 3}, {200, 3}, {201, 3}, {100000, 3}}},
      {"loaded out of order with a last row without condition",
       {{5, 1, 10}, {3, 2, 100}, {9, 3, 0}},
       {{1, 5}, {10, 5}, {11, 3}, {100, 3}, {101, 9}, {5000, 9}}},
  };
  for (const auto& t : tables) {
    Rows(t.rows);
    for (const auto& [place, id] : t.placeToId) {
      EXPECT_EQ(ArenaTool::GetArenaGradeId(999, place), id) << t.what << " place " << place;
    }
  }
  // The second table is still loaded from the loop: place 5 finds row 5, place 50 row 3, and place
  // 500 falls through to row 9.
  EXPECT_EQ(ArenaTool::GetArenaGrade(0, 5), 1u);
  EXPECT_EQ(ArenaTool::GetArenaGrade(0, 50), 2u);
  EXPECT_EQ(ArenaTool::GetArenaGrade(0, 500), 3u);
  Rows({});
  // MaxID is still 9 from the table before, but the cleared table holds no row 9, so the fallback
  // grade applies.
  EXPECT_EQ(ArenaTool::GetArenaGrade(0, 1), 7u);  // no row at all
}

TEST_F(ArenaToolTest, GradePicturesTakeTheirSizeOnlyWhenAsked) {
  // The last three cases keep the starting size: 8 and 0 lie just outside the size table, and 4
  // lies inside it but asks for no resize.
  const struct {
    std::uint32_t grade;
    bool resize;
    std::int32_t width;
    std::int32_t height;
  } cases[] = {{1, true, 187, 188}, {2, true, 184, 188}, {3, true, 206, 207}, {4, true, 180, 222},
               {5, true, 190, 246}, {6, true, 231, 216}, {7, true, 209, 224}, {8, true, 40, 30},
               {0, true, 40, 30},   {4, false, 40, 30}};
  for (const auto& c : cases) {
    auto* sprite = engine::GameObject::Create("Grade", uiRoot)->AddComponent<engine::UISprite>();
    // No grade picture measures 40 by 30, so the checks below can tell a resized sprite from an
    // untouched one.
    sprite->SetDimensions(40, 30);
    ArenaTool::SetGradeSprite(sprite, c.grade, c.resize);
    EXPECT_EQ(sprite->spriteName, "Arena_GradeRank" + std::to_string(c.grade));
    EXPECT_EQ(sprite->width(), c.width) << c.grade;
    EXPECT_EQ(sprite->height(), c.height) << c.grade;
  }
}

}  // namespace
