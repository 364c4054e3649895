/*
 * Tests the activity window with fake panels in place of the real ones. The fixture fills the
 * module table with factories, loads the window so that it builds the fakes, and keeps plain
 * pointers to them so that a test can switch their red points. Tests feed in activity lists as
 * server messages, open the window through its entry methods, and check the tabs, the selection,
 * the marks and the shared log of panel steps. Frames must be stepped after opening or closing
 * before the result is checked.
 */
#include "activity/ui/activity_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/ui/activity_desc_ui.h"
#include "activity/ui/activity_module_table.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "store/card/month_card_mgr.h"

namespace {

using namespace activity_test;
using A = eActivityType;

// A panel that records its steps in one shared log and answers a red point it is told.
class FakePanel : public IActivityUIModule {
 public:
  // The log belongs to the fixture and is shared by the fakes, so it shows the order of steps
  // across panels.
  FakePanel(engine::GameObject* root, eActivityType type, std::vector<std::string>& log_) : IActivityUIModule(root, type), log(log_) {}
  bool IsHaveRedPoint() override { return red; }
  void OnPreOpen() override { log.push_back("open " + std::to_string(static_cast<int>(activityType))); }
  void OnPreClose() override { log.push_back("close " + std::to_string(static_cast<int>(activityType))); }

  bool red = false;

 private:
  std::vector<std::string>& log;
};

class ActivityUITest : public MainUITest {
 protected:
  // The panels these tests host; the others have no module.
  static constexpr A kPanels[] = {A::eATT_Rank1, A::eATT_Rank2, A::eATT_AccumulateLogin, A::eATT_Level, A::eATT_DailyOneThreeSix,
                                  A::eATYT_OnePay, A::eATYT_MonthCard, A::eATYT_Food, A::eATYT_DailySign};

  // The order matters: the table must be filled before CheckLoadResource, because the window reads
  // its rows while building its controls. Init comes last and subscribes to the managers.
  void SetUp() override {
    Register<ActivityUI>("ActivityUI");
    Register<ActivityDescUI>("ActivityDescUI");
    MainUITest::SetUp();
    Messages("ActivityUI_0\tWelfare\nActivityUI_1\tActivities\n");
    // The table is a singleton and may hold rows from elsewhere, so it is emptied before the fakes
    // go in.
    ActivityModuleTable::Instance().Clear();
    for (const A type : kPanels) {
      ActivityModuleTable::Instance().Register(type, [this, type](engine::GameObject* container) {
        auto panel = std::make_unique<FakePanel>(container, type, log);
        // The window takes ownership of the panel through the returned pointer; the map only
        // observes it and is valid while the window keeps its modules.
        panels[type] = panel.get();
        return panel;
      });
    }
    ActivityInfoMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    ui = ActivityUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    // The registered factories capture this fixture, so they must not stay in the table after the
    // test.
    ActivityModuleTable::Instance().Clear();
    MonthCardMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    MainUITest::TearDown();
  }
  static void ReceiveList(const pb::MsgActivityInfoRes& list) { Receive(MSG_ACTIVITY_INFO_RES, list); }
  // Steps ten frames so that an opening or closing can finish.
  void Settle() { clock.StepFrames(10); }
  std::vector<A> Shown() const { return ui->GetTabContainer()->ShownTabs(); }
  A Selected() const { return ui->GetTabContainer()->GetChatTabType(); }
  // Throws for a type that is not in kPanels, since at() adds no entry.
  bool PanelShown(A type) const { return panels.at(type)->IsVisible(); }
  // A failed ASSERT here returns only from this helper; the calling test goes on.
  void Close() {
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/ActivityUI/BackContainer/BackButton"));
    Settle();
    ASSERT_FALSE(ui->IsVisible());
  }

  ActivityUI* ui = nullptr;
  std::vector<std::string> log;
  std::map<A, FakePanel*> panels;
};

TEST_F(ActivityUITest, EachWindowShowsItsOwnOpenTabsTheAlwaysShownOnesAndNeverTheHiddenOnes) {
  // Type 6 is the login tab and 28 the one-pay tab, both open. Type 5, the level tab, is listed
  // but closed and must stay out of the welfare window.
  ReceiveList(List({Activity(6, true), Activity(5, false), Activity(10, true), Activity(28, true), Activity(14, false)}));
  ui->ShowByWelfare();
  Settle();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetTitleLabel()->text(), "Welfare");
  // Food and daily sign have no entry in the list; they appear because they are always shown.
  EXPECT_EQ(Shown(), (std::vector<A>{A::eATT_AccumulateLogin, A::eATYT_Food, A::eATYT_DailySign}));
  EXPECT_EQ(Selected(), A::eATT_AccumulateLogin);
  EXPECT_TRUE(PanelShown(A::eATT_AccumulateLogin));
  Close();

  ui->ShowByActivity();
  Settle();
  EXPECT_EQ(ui->GetTitleLabel()->text(), "Activities");
  // 10 and the gift bag stay hidden whatever the list says.
  EXPECT_EQ(Shown(), (std::vector<A>{A::eATYT_OnePay, A::eATYT_MonthCard}));
  // The one-pay tab comes first in the shown list, yet the month card is selected because
  // ShowByActivity asks for it.
  EXPECT_EQ(Selected(), A::eATYT_MonthCard);
  EXPECT_TRUE(PanelShown(A::eATYT_MonthCard));
}

// eATT_None is no welfare type, so the activity window opens. The open type 10 wins the selection
// and its panel shows, although its tab button stays hidden.
TEST_F(ActivityUITest, WithoutARequestedTabThePriorityListChoosesEvenAHiddenTab) {
  ReceiveList(List({Activity(10, true), Activity(28, true)}));
  ui->ShowUIByTabType(A::eATT_None);
  Settle();
  EXPECT_FALSE(ui->IsWelfare());
  EXPECT_EQ(Selected(), A::eATT_DailyOneThreeSix);
  EXPECT_TRUE(PanelShown(A::eATT_DailyOneThreeSix));
  EXPECT_FALSE(ui->GetTabContainer()->GetActivityTabWidet(A::eATT_DailyOneThreeSix)->IsVisable());
}

TEST_F(ActivityUITest, TheWelfareWindowAfterACloseSelectsByPriority) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> open;
    A selected;
  };
  const Case cases[] = {
      {"both rankings", {2, 1, 6, 5}, A::eATT_Rank1},
      {"arena ranking", {2, 6, 5, 7}, A::eATT_Rank2},
      {"login before level", {5, 6}, A::eATT_AccumulateLogin},
      {"level", {5, 7}, A::eATT_Level},
      {"only the tabs always shown", {}, A::eATYT_Food},
  };
  // The order within a list must not count: {2, 1, 6, 5} still selects the first ranking, and {5,
  // 6} selects login, type 6, before level, type 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pb::MsgActivityInfoRes list;
    for (const std::uint32_t type : c.open) *list.add_msgatyinfos() = Activity(type, true);
    ReceiveList(list);
    // Starts from daily sign, which no case expects later. If the close kept the old request, the
    // welfare window would come up on this tab and the check below would fail.
    ui->ShowUIByTabType(A::eATYT_DailySign);
    Settle();
    EXPECT_EQ(Selected(), A::eATYT_DailySign);
    Close();
    EXPECT_EQ(ui->GetTabType(), A::eATT_None);
    ui->ShowByWelfare();
    Settle();
    EXPECT_TRUE(ui->IsWelfare());
    EXPECT_EQ(Selected(), c.selected);
    Close();
  }
}

// No list is sent, so only always shown types can appear. The gift bag is one of them but also a
// hidden type, and hiding wins: the activity window has the month card alone.
TEST_F(ActivityUITest, BeforeAnyListTheWindowShowsTheAlwaysShownTabs) {
  ui->ShowByWelfare();
  Settle();
  EXPECT_EQ(Shown(), (std::vector<A>{A::eATYT_Food, A::eATYT_DailySign}));
  EXPECT_EQ(Selected(), A::eATYT_Food);
  Close();
  ui->ShowByActivity();
  Settle();
  EXPECT_EQ(Shown(), std::vector<A>{A::eATYT_MonthCard});
  EXPECT_EQ(Selected(), A::eATYT_MonthCard);
}

TEST_F(ActivityUITest, ANewListRebuildsTheOpenWindowBackToTheRequestedTabAndOnlyMarksAClosedOne) {
  ReceiveList(List({Activity(1, true), Activity(6, true)}));
  ui->ShowUIByTabType(A::eATT_AccumulateLogin);
  Settle();
  EXPECT_TRUE(ui->IsWelfare());
  // The button name ends in the type's number, so TabButton1 is the first ranking.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ActivityUI/TabContainer/TabScrollView/Grid/TabButton1"));
  EXPECT_EQ(Selected(), A::eATT_Rank1);
  EXPECT_EQ(ui->GetTabType(), A::eATT_AccumulateLogin) << "a click changes only the strip's selection";
  // The added type 5 makes the strip rebuild, which drops the clicked tab and returns to the
  // requested login tab.
  ReceiveList(List({Activity(1, true), Activity(6, true), Activity(5, true)}));
  EXPECT_EQ(Selected(), A::eATT_AccumulateLogin);
  // ShownTabs answers in creation order, where level stands before login; the display order would
  // put login first.
  EXPECT_EQ(Shown(), (std::vector<A>{A::eATT_Rank1, A::eATT_Level, A::eATT_AccumulateLogin, A::eATYT_Food, A::eATYT_DailySign}));
  Close();

  // Closed: the tabs stay as they were, the marks follow.
  panels[A::eATT_Level]->red = true;
  // Type 5 is missing from this list, so a rebuild would hide the level tab. That it is still
  // visible shows that the closed window was not rebuilt, while its mark was updated.
  ReceiveList(List({Activity(6, true)}));
  EXPECT_TRUE(ui->GetTabContainer()->GetActivityTabWidet(A::eATT_Level)->IsVisable());
  EXPECT_TRUE(ui->GetTabContainer()->GetActivityTabWidet(A::eATT_Level)->IsRedSprite());
  // Reopened on the tab selected at the close: neither selection nor panel changes.
  log.clear();
  ui->ShowUIByTabType(A::eATT_AccumulateLogin);
  Settle();
  // log.front() is evaluated only when the check fails, so an empty log does no harm here.
  EXPECT_TRUE(log.empty()) << log.front();
  // Opening did rebuild the strip: the level tab, absent from the last list, is now hidden.
  EXPECT_FALSE(ui->GetTabContainer()->GetActivityTabWidet(A::eATT_Level)->IsVisable());
}

TEST_F(ActivityUITest, ShowingAPanelClosesEveryPanelFirstAndATypeWithoutOneChangesNothing) {
  log.clear();
  EXPECT_TRUE(ui->ShowActivityModule(A::eATT_Level));
  std::vector<std::string> expected;
  // The closes come in the order of the table's rows, not of registration: kPanels has the first
  // ranking before the second, here it is the other way round.
  for (const A type : {A::eATT_Rank2, A::eATT_Rank1, A::eATT_AccumulateLogin, A::eATT_Level, A::eATYT_OnePay,
                       A::eATT_DailyOneThreeSix, A::eATYT_MonthCard, A::eATYT_Food, A::eATYT_DailySign}) {
    expected.push_back("close " + std::to_string(static_cast<int>(type)));
  }
  // Level is type 5. It is closed among the others and opened last.
  expected.emplace_back("open 5");
  EXPECT_EQ(log, expected);
  log.clear();
  // The gift bag and Miraso have a tab but no panel here, the other two have neither. Neither
  // route may close the level panel.
  for (const A none : {A::eATT_None, A::eATYT_GiftBag, A::eATT_Miraso, A::eATT_LuckWheel}) {
    EXPECT_FALSE(ui->ShowActivityModule(none));
    ui->GetTabContainer()->ShowTabInfo(none);
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(PanelShown(A::eATT_Level));
  EXPECT_NE(ui->GetActivityModule<FakePanel>(), nullptr);
}

TEST_F(ActivityUITest, RedMarksFollowThePanelsWhetherTheWindowWasOpenedOrNot) {
  EXPECT_FALSE(ui->IsHaveRedPoint(true));
  EXPECT_FALSE(ui->IsHaveRedPoint(false));
  panels[A::eATYT_OnePay]->red = true;
  // An event of one manager brings all marks up to date, so the month card event lights the
  // one-pay tab.
  MonthCardMgr::Instance().OnMonthCardInfoAction.Invoke();
  EXPECT_TRUE(ui->IsHaveRedPoint(false));
  EXPECT_FALSE(ui->IsHaveRedPoint(true));
  EXPECT_TRUE(ui->GetTabContainer()->GetActivityTabWidet(A::eATYT_OnePay)->IsRedSprite());
  panels[A::eATYT_OnePay]->red = false;
  panels[A::eATYT_DailySign]->red = true;
  // An empty list works as a trigger too, though the window was never opened. One mark goes out
  // and the other comes on in the same pass.
  ReceiveList(List({}));
  EXPECT_FALSE(ui->IsHaveRedPoint(false));
  EXPECT_TRUE(ui->IsHaveRedPoint(true));
  EXPECT_FALSE(ui->GetTabContainer()->GetActivityTabWidet(A::eATYT_OnePay)->IsRedSprite());
  EXPECT_TRUE(ui->GetTabContainer()->GetActivityTabWidet(A::eATYT_DailySign)->IsRedSprite());
}

TEST_F(ActivityUITest, TheStripSortsEveryTabBySortListThenNumbersThenNames) {
  engine::GameObject* grid = engine::UIDriver::Find("UI Root/ActivityUI/TabContainer/TabScrollView/Grid");
  ASSERT_NE(grid, nullptr);
  std::vector<engine::Transform*> tabs;
  for (engine::Transform* t : grid->transform()->children()) tabs.push_back(t);
  // One button for each of the 19 tab types, hidden ones included, counted before the extra
  // objects are added.
  ASSERT_EQ(tabs.size(), 19u);
  // 77 is a number outside sortList, so it must come after the listed tabs but before the names
  // without a number.
  auto* odd = engine::GameObject::Create("TabButton77", grid);
  auto* named = engine::GameObject::Create("Header", grid);
  auto* other = engine::GameObject::Create("Footer", grid);
  tabs.push_back(named->transform());
  tabs.push_back(odd->transform());
  tabs.push_back(other->transform());
  // Reversed first, so that a sort that changes nothing cannot pass.
  std::reverse(tabs.begin(), tabs.end());
  std::sort(tabs.begin(), tabs.end(), &ActivityTabContainer::TabSort);
  std::vector<std::string> names;
  for (const engine::Transform* t : tabs) names.push_back(t->gameObject()->name());
  std::vector<std::string> expected;
  for (const A type : ActivityTabContainer::sortList) expected.push_back("TabButton" + std::to_string(static_cast<int>(type)));
  expected.insert(expected.end(), {"TabButton77", "Footer", "Header"});
  EXPECT_EQ(names, expected);
}

TEST_F(ActivityUITest, TheDescriptionScreenShowsTheTextUnchanged) {
  ActivityDescUI* desc = ActivityDescUI::Instance();
  ASSERT_NE(desc, nullptr);
  // An empty text must still open the screen.
  desc->Show("");
  Settle();
  EXPECT_TRUE(desc->IsVisible());
  EXPECT_EQ(desc->GetDescLabel()->text(), "");
  // The placeholder and the bold tags must survive, which shows that the text is neither formatted
  // nor stripped of markup.
  desc->Show("Rules {0} [b]as sent[/b]");
  Settle();
  EXPECT_EQ(desc->GetDescLabel()->text(), "Rules {0} [b]as sent[/b]");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ActivityDescUI/BgContainer/CloseButton"));
  Settle();
  EXPECT_FALSE(desc->IsVisible());
  EXPECT_EQ(desc->GetDescLabel()->text(), "Rules {0} [b]as sent[/b]");
}

}  // namespace
