// The league's rank reward table and rule screen on the shipped templates: the place labels,
// medals and row names of the reward rows, the player's own part, and the rule paragraphs with the
// grade block's place and the stored rule number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_reward_ui.h"
#include "pvp/league/ui/pvp_league_rule_ui.h"

namespace league_rank_screens_test {

// Works on the real singletons, so whatever SetUp and the tests put into the league manager, the
// reward table and the rank limit has to be taken out again in TearDown, or it would reach later
// tests.
class LeagueRankScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PvpLeagueRewardUI>();
    UIMgr::Instance().RegisterUIType<PvpLeagueRuleUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // Gives the unranked message a known text, which the second test compares with the player's
    // label.
    Messages("PlayerNoInRank\tNot ranked\n");
    league.Init();
  }
  void TearDown() override {
    league.Release();
    PvpLeagueRankRewardConfigMgr::Instance().config.Clear();
    // The limit is a static that a test below raises to 10; clearing the table does not reset it.
    PvpLeagueRankRewardConfig::MAX_RANK_REWARD = 0;
    NetScreenFixture::TearDown();
  }
  static void Row(std::uint32_t id, std::vector<std::uint32_t> range, std::uint32_t grade, std::vector<std::uint32_t> items = {}) {
    auto row = std::make_shared<PvpLeagueRankRewardConfig>();
    row->ID = id;
    row->RankRange = std::move(range);
    row->Grade = grade;
    row->Diamond = 10;
    // The counts are sized from items before the next line moves it away; the other way round, the
    // size would be read from a moved-from vector. Each item gets a count of 1.
    row->ItemNumber = std::vector<std::uint32_t>(items.size(), 1);
    row->ItemId = std::move(items);
    PvpLeagueRankRewardConfigMgr::Instance().config.Set(id, row);
  }
  // Tests call this after opening, closing or receiving, so that the screen has clock steps to
  // settle before it is checked.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
};

TEST_F(LeagueRankScreensTest, RewardRowsShowMedalsForTheFirstThreePlacesAndLabelsForTheRest) {
  struct Case {
    const char* what;
    std::uint32_t id;
    std::vector<std::uint32_t> range;
    bool labelShown;
    std::string label;
    std::uint32_t background;
  };
  const std::vector<Case> cases{
      {"place 1", 1, {1, 1}, false, "", 1},
      {"place 3", 3, {3, 3}, false, "", 3},
      {"place 4", 4, {4, 4}, true, "4", 4},
      {"places 4 to 10", 5, {4, 10}, true, "4~10", 4},
      {"places 1 to 3 are a range", 2, {1, 3}, true, "1~3", 4},
      {"a grade row", 7, {}, true, "------", 4},
      {"an open first bound", 6, {0, 5}, true, "------", 4},
      {"one number only", 8, {9}, true, "------", 4},
      {"far down the table", 12000, {9000, 9999}, true, "9000~9999", 4},
  };
  // Rows go in before the screen opens, because opening is when it reads the table. The row
  // without a range gets grade 2, the others grade 0.
  for (const Case& c : cases) Row(c.id, c.range, c.range.empty() ? 2u : 0u);
  PvpLeagueRewardUI* ui = PvpLeagueRewardUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->SetVisible(true, false);
  Steps();
  ASSERT_TRUE(ui->IsVisible());
  ASSERT_NE(ui->GetGrid(), nullptr);
  for (const Case& c : cases) {
    PvpLeagueRewardGridItem* row = ui->GetGrid()->GetValue(c.id);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_EQ(row->GetRankLabel()->gameObject()->activeSelf(), c.labelShown) << c.what;
    if (c.labelShown) { EXPECT_EQ(row->GetRankLabel()->text(), c.label) << c.what; }
    // Checks all four backgrounds, so a second one left on fails too. Backgrounds count from 1 and
    // GetRankBg from 0.
    for (std::uint32_t bg = 1; bg <= 4; ++bg) {
      EXPECT_EQ(row->GetRankBg(bg - 1)->gameObject()->activeSelf(), bg == c.background) << c.what << ", background " << bg;
    }
    EXPECT_EQ(row->GetGameObject()->name(), std::to_string(90000000 + c.id)) << c.what;
  }
  // The grid lists the rows by ID, also past four digits.
  std::vector<std::string> names;
  // Names are read in the grid's own child order, so the first and last show whether ID 12000
  // really lands behind the single-digit IDs.
  for (engine::Transform* child : ui->GetGrid()->GetUIGrid()->GetChildList()) names.push_back(child->gameObject()->name());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "90000001");
  EXPECT_EQ(names.back(), "90012000");
}

// The two rows differ in their items so that the tip tells them apart: the place row lists item
// 1001 and would show the tip, while the grade row lists none and keeps it hidden.
TEST_F(LeagueRankScreensTest, AnUnrankedPlayerSeesTheNotRankedTextAndTheRewardOfTheGrade) {
  Row(1, {1, 10}, 0, {1001});
  Row(2, {}, 1);
  PvpLeagueRankRewardConfig::MAX_RANK_REWARD = 10;
  PvpLeagueRewardUI* ui = PvpLeagueRewardUI::Instance();
  ui->SetVisible(true, false);
  Steps();
  EXPECT_EQ(ui->GetPlayerRankLabel()->text(), "Not ranked");
  EXPECT_FALSE(ui->GetRewardItemTipLabel()->gameObject()->activeSelf()) << "the grade row lists no items";
}

TEST_F(LeagueRankScreensTest, TheRuleTextBecomesUpToTenParagraphsWithTheGradeBlockBelowThem) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> paragraphs;
    std::uint32_t number;
  };
  std::string twelve;
  std::vector<std::string> firstTen;
  // Builds twelve pieces, each closed by a separator, and expects the first ten; pieces 11 and 12
  // have no label to go to.
  for (int i = 1; i <= 12; ++i) {
    twelve += "rule " + std::to_string(i) + ";";
    if (i <= 10) firstTen.push_back("rule " + std::to_string(i));
  }
  const std::vector<Case> cases{
      {"empty pieces and spaces dropped", "a;;b ; c", {"a", "b", "c"}, 3},
      {"more pieces than labels", twelve, firstTen, 7},
      {"an empty text", "", {}, 9},
      {"only separators and blanks", " ; ;", {}, 2},
  };
  PvpLeagueRuleUI* ui = PvpLeagueRuleUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->Init();
  // One screen instance serves the cases in turn, so the empty text right after the ten paragraphs
  // also checks that old paragraphs are hidden again.
  for (const Case& c : cases) {
    pb::MsgPvpLeagueRuleDescRes res;
    res.set_ruledesc(c.text);
    res.set_ruledescnumber(c.number);
    // The answer itself opens the screen; nothing in the loop makes it visible by hand.
    Receive(MSG_PVPLEAGUE_RULEDESC_RES, res);
    Steps();
    ASSERT_TRUE(ui->IsVisible()) << c.what;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < PvpLeagueRuleUI::kRuleLabels; ++i) {
      engine::UILabel* label = ui->GetRuleLabel(i);
      ASSERT_NE(label, nullptr);
      // A paragraph is shown or hidden through its label's parent, so the parent's state decides
      // whether the text counts.
      if (label->gameObject()->parent()->activeSelf()) shown.push_back(label->text());
    }
    EXPECT_EQ(shown, c.paragraphs) << c.what;
    // The block moves 70 down per paragraph from 505: three paragraphs put it at 295, ten at -195,
    // and none leaves it at 505.
    EXPECT_FLOAT_EQ(ui->GetGradeWidget()->transform()->localPosition().y, 505.0f - 70.0f * static_cast<float>(c.paragraphs.size()))
        << c.what;
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::PVPLEAGUE_RESC_RULE_TYPE, 0), static_cast<std::int32_t>(c.number)) << c.what;
    // Closed between cases, so that the next visibility check depends on that case's own message.
    ui->SetVisible(false, false);
    Steps();
  }
  // Asking sends the empty request; the screen waits for the answer.
  TakeSent();
  // The messages sent earlier were taken out just above, so the list below holds what this call
  // sends.
  ui->ShowUI();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PVPLEAGUE_RULEDESC_REQ);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace league_rank_screens_test
