// The grade box and season reward screens on the shipped templates: each box's button for a mode's
// record and claims, the redraw on a claimed-box push, and the season screen's tabs, arrows, ladder
// and the grade kept within the mode it opens for.
#include "pvp/grade/pvp_grade_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/grade.pb.h"
#include "proto/msg_types.h"
#include "pvp/grade/pvp_grade_mgr.h"

namespace grade_screens_test {

// League grades 1 to 5 and twelve arena grades; league boxes for grades 1 to 5, daily rewards
// for grades 1 to 4 and monthly ones for 1 and 2.
std::string GradeRows() {
  // Ids 1 to 5 belong to the league and 101 to 112 to the arena, so the two modes share one table
  // without an id clash.
  std::string t = "n\nID\tLeagueType\tGrade\tGradeName\tGradePoint\tLeagueRank\tAtlasName\tSpriteName\n";
  for (int g = 1; g <= 5; ++g) {
    // Points run 0, 100, 200, 300, 400 and ranks 5, 4, 3, 2, 1. Grade 5 is thus the one row with
    // rank 1, which the screen words differently from the other ranks.
    t += std::to_string(g) + "\teGLT_PvpLeague\t" + std::to_string(g) + "\tL" + std::to_string(g) + "\t" + std::to_string(100 * (g - 1)) +
         "\t" + std::to_string(g == 5 ? 1 : 6 - g) + "\tPvp3Atals\tlg" + std::to_string(g) + "\n";
  }
  // Twelve rows are two more than the ladder's ten widgets, so the ladder test covers a mode with
  // too many grades.
  for (int g = 1; g <= 12; ++g) {
    t += std::to_string(100 + g) + "\teGLT_Arena\t" + std::to_string(g) + "\tA" + std::to_string(g) + "\t0\t2\tPvp3Atals\tag\n";
  }
  return t;
}

// The tens digit of an id tells the kind of row and the last digit its grade: 13 is the league box
// of grade 3, 24 the daily reward of grade 4, 32 the monthly one of grade 2. The tests use these
// ids in claims and pushes.
std::string RewardRows() {
  std::string t = "n\nID\tLeagueType\tRwdType\tGrade\tGetGold\n";
  for (int g = 1; g <= 5; ++g) t += std::to_string(10 + g) + "\teGLT_PvpLeague\teGRT_Box\t" + std::to_string(g) + "\t100\n";
  for (int g = 1; g <= 4; ++g) t += std::to_string(20 + g) + "\teGLT_PvpLeague\teGRT_Day\t" + std::to_string(g) + "\t10\n";
  for (int g = 1; g <= 2; ++g) t += std::to_string(30 + g) + "\teGLT_PvpLeague\teGRT_Month\t" + std::to_string(g) + "\t50\n";
  t += "41\teGLT_Arena\teGRT_Box\t1\t5\n";
  return t;
}

// Fills the two config tables and feeds the manager server messages, so a test drives a screen the
// way the network would.
class PvpGradeScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PvpGradeBoxRewardUI>();
    UIMgr::Instance().RegisterUIType<SeasonPvpRewardUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // The three texts are, in order, the point condition, the rank condition for rank 1 and the
    // one for other ranks.
    Messages("PvpGradeWidget_0\t{0} points\nPvpGradeWidget_1\tfirst place\nPvpGradeWidget_2\ttop {0}\n");
    ConfigUtility::FilleConfig<uint32_t, PvpGradeConfig>(GradeRows(), PvpGradeConfigMgr::Instance().config, "Grade");
    ConfigUtility::FilleConfig<uint32_t, PvpGradeRwdConfig>(RewardRows(), PvpGradeRwdConfigMgr::Instance().config, "GradeRwd");
    mgr.Init();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the manager is released while the tables still hold their rows. The
    // tables are singletons, so without the clearing their rows would stay for the next test.
    mgr.Release();
    PvpGradeConfigMgr::Instance().config.Clear();
    PvpGradeRwdConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }
  // Runs a few frames so that an opened, closed or redrawn screen has settled before its widgets
  // are read.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // Delivers a grade record as a server reply. The type is the raw message number: the tests send
  // 2 for the league and 1 for the arena. Points and rank stay 0, so grade and mode are all that
  // differ between records.
  static void Grade(std::uint32_t type, std::uint32_t g) {
    pb::MsgGradeInfoRes res;
    res.set_leaguetype(type);
    res.set_grade(g);
    res.set_leaguepoint(0);
    res.set_rankindex(0);
    Receive(MSG_GRADE_INFO_RES, res);
  }
  // Delivers a claimed-box push. The ids are reward row ids, not grades.
  static void Claimed(const std::vector<std::uint32_t>& ids) {
    pb::MsgGradeRwdBoxIdSync sync;
    for (const auto id : ids) sync.add_cfgid(id);
    Receive(MSG_GRADE_RWDBOX_ID_SYNC, sync);
  }
  // Per box: "get", "grey", "claimed" or "" (nothing shown), and its title.
  static std::vector<std::string> Boxes(PvpGradeBoxRewardUI* ui) {
    std::vector<std::string> out;
    for (const auto& box : ui->GetBoxList()) {
      engine::GameObject* go = box->GetGameObject();
      // Widgets left over from a mode with more boxes are inactive and are not reported.
      if (go == nullptr || !go->activeSelf()) continue;
      const auto shown = [go](const char* child) { return EngineExtends::FindChildWithPath(go, child)->activeSelf(); };
      // The first active child wins, so a box showing both the claim and the grey button would
      // read "get".
      std::string state = shown("GetButton") ? "get" : shown("GrayButton") ? "grey" : shown("LQSprite") ? "claimed" : "";
      // A box with no state still yields its title and a space, such as "L1 ".
      out.push_back(EngineExtends::GetChildControl<engine::UILabel>(go, "TitleLabel")->text() + " " + state);
    }
    return out;
  }
  template <class T>
  static bool Shown(T* ui, const std::string& path) {
    // A path that leads nowhere counts as hidden, so only a true result proves that the child
    // exists.
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    return go != nullptr && go->activeSelf();
  }

  PvpGradeMgr& mgr = PvpGradeMgr::Instance();
};

TEST_F(PvpGradeScreensTest, EachBoxShowsClaimGreyOrClaimedForTheModesRecord) {
  // With grade 3 reached and row 12 claimed, boxes 1 and 3 can be claimed, box 2 is done, and 4
  // and 5 lie above the player's grade.
  Grade(2, 3);
  Claimed({12});
  PvpGradeBoxRewardUI* ui = PvpGradeBoxRewardUI::Instance();
  ui->ShowUI(eGradeLeagueType::eGLT_PvpLeague);
  Steps();
  EXPECT_EQ(Boxes(ui), (std::vector<std::string>{"L1 get", "L2 claimed", "L3 get", "L4 grey", "L5 grey"}));

  // A claim sends the box's row; the server's push redraws the open screen.
  TakeSent();
  // Index 2 is the box of grade 3, whose row id is 13; that is the id expected in the request.
  engine::GameObject* third = ui->GetBoxList()[2]->GetGameObject();
  EngineExtends::FindChildWithPath(third, "GetButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgGradeGetRwdReq>(sent[0]).cfgid(), 13u);
  Claimed({12, 13});
  Steps();
  EXPECT_EQ(Boxes(ui), (std::vector<std::string>{"L1 get", "L2 claimed", "L3 claimed", "L4 grey", "L5 grey"}));

  // A mode with one box hides the others; back to the league, the widgets are reused.
  ui->SetVisible(false, false);
  Steps();
  Grade(1, 1);
  ui->ShowUI(eGradeLeagueType::eGLT_Arena);
  Steps();
  EXPECT_EQ(Boxes(ui), (std::vector<std::string>{"A1 get"}));
  // The list keeps all five widgets although one is shown.
  EXPECT_EQ(ui->GetBoxList().size(), 5u);
}

TEST_F(PvpGradeScreensTest, WithoutARecordBoxesShowOnlyTheirTitles) {
  PvpGradeBoxRewardUI* ui = PvpGradeBoxRewardUI::Instance();
  ui->ShowUI(eGradeLeagueType::eGLT_PvpLeague);
  Steps();
  // Stops the test on an empty list, which the loop below would otherwise pass without checking a
  // box.
  ASSERT_EQ(ui->GetBoxList().size(), 5u);
  for (const auto& box : ui->GetBoxList()) {
    EXPECT_FALSE(EngineExtends::FindChildWithPath(box->GetGameObject(), "GetButton")->activeSelf());
  }
}

TEST_F(PvpGradeScreensTest, TheSeasonScreensTabsAndArrowsStopAtBothEnds) {
  SeasonPvpRewardUI* ui = SeasonPvpRewardUI::Instance();
  ui->ShowUI(eGradeLeagueType::eGLT_PvpLeague);
  Steps();
  EXPECT_EQ(ui->GetSelectedKind(), eGradeRwdType::eGRT_Day);
  struct Step {
    int action;  // -1 previous, +1 next, 2 the second tab, 0 the first tab
    std::uint32_t grade;
    bool left;
    bool right;
  };
  // Daily rows cover grades 1 to 4, so the right arrow goes at 4 and a further step stays there.
  // An arrow shows only if the neighbouring grade has a row of the selected kind: at grade 1 on
  // the monthly tab, grade 2 has one.
  const std::vector<Step> steps = {
      {0, 1, false, true}, {-1, 1, false, true}, {1, 2, true, true}, {1, 3, true, true}, {1, 4, true, false},
      {1, 4, true, false},
      // Monthly rows stop at grade 2: the grade viewed stays, with no monthly neighbour either side.
      {2, 4, false, false}, {-1, 4, false, false}, {0, 4, true, false},
      {-1, 3, true, true}, {-1, 2, true, true}, {-1, 1, false, true}, {2, 1, false, true},
  };
  for (const Step& s : steps) {
    if (s.action == -1) ui->PrevGrade();
    if (s.action == 1) ui->NextGrade();
    // Halving the action gives the tab index: 0 stays 0 and 2 becomes 1.
    if (s.action == 0 || s.action == 2) ui->OnSelectTab(s.action / 2);
    EXPECT_EQ(ui->GetCurGrade(), s.grade);
    // No frame runs between the call and this check, so the arrows must be redrawn within the call
    // itself.
    EXPECT_EQ(Shown(ui, "DownContainer/DownSprite/LeftButton"), s.left) << "grade " << ui->GetCurGrade();
    EXPECT_EQ(Shown(ui, "DownContainer/DownSprite/RightButton"), s.right) << "grade " << ui->GetCurGrade();
  }
  const auto label = [ui](const std::string& path) {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path)->text();
  };
  // Grade 1 has rank 5 and grade 5 has rank 1, which gives the two wordings; grade 2 needs 100
  // points.
  EXPECT_EQ(label("MiddleContainer/RankContainer/PvpGradeWidget1/LimitLabel2"), "top 5");
  EXPECT_EQ(label("MiddleContainer/RankContainer/PvpGradeWidget5/LimitLabel2"), "first place");
  EXPECT_EQ(label("MiddleContainer/RankContainer/PvpGradeWidget2/LimitLabel"), "100 points");
}

TEST_F(PvpGradeScreensTest, TheLadderShowsTenGradesAndTheGradeViewedStaysInsideTheMode) {
  SeasonPvpRewardUI* ui = SeasonPvpRewardUI::Instance();
  ui->ShowUI(eGradeLeagueType::eGLT_Arena);
  Steps();
  const auto title = [ui](int i) {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(),
                                                          "MiddleContainer/RankContainer/PvpGradeWidget" + std::to_string(i) + "/TitleLabel")
        ->text();
  };
  EXPECT_EQ(title(1), "A1");
  // Grade 10 fills the last widget; grades 11 and 12 have none.
  EXPECT_EQ(title(10), "A10");
  ui->SetVisible(false, false);
  Steps();
  ui->ShowUI(eGradeLeagueType::eGLT_PvpLeague);
  Steps();
  while (ui->HasNextGrade()) ui->NextGrade();
  // The arrows follow the daily rewards, which end at grade 4, though the league has five grades.
  EXPECT_EQ(ui->GetCurGrade(), 4u);
  ui->SetVisible(false, false);
  Steps();
  // Reopened for the cross-server league, which has no grades: the grade falls back to 1.
  ui->ShowUI(eGradeLeagueType::eGLT_CrossPvp);
  Steps();
  EXPECT_EQ(ui->GetCurGrade(), 1u);
}

}  // namespace grade_screens_test
