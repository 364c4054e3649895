// The seven-day window over pushed states: day tabs locked beyond the login count, the sub-tab
// categories, the row order, the showcase wrapping, the point bar, the shop rows' discount text.
#include "activity/openserv/seven_day_activity_ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activity/manager/accumulate_login_mgr.h"
#include "activity/openserv/open_serv_aty_info_grid_item.h"
#include "activity/openserv/open_serv_aty_shop_grid_item.h"
#include "activity/openserv/open_serv_mgr.h"
#include "config/framework/config_utility.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "pet/manager/pet_mgr.h"
#include "proto/open_serv.pb.h"
#include "proto/welfare.pb.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace {

// The column line sits on top of every row set given to Rows, so each row string must supply nine
// tab-separated values in this order. For an offer row, Param1 is the price and Param2 the list
// price; for the other rows used here, Param1 is the count that finishes the row.
constexpr const char* kRowHeader = "n\nID\tDay\tAtyType\tParam1\tParam2\tGetPoint\tDesc\tTabCategory\tGetGold\n";

// Drives the real window through pushed messages and reads the result back from the scene objects
// by path, so the object names in the tests are part of what is checked. Each test starts from the
// same tables and states and overrides them with Rows, Push, Login or Points as needed.
class SevenDayActivityUITest : public MainUITest {
 protected:
  void SetUp() override {
    Register<SevenDayActivityUI>("SevenDayActivityUI");
    MainUITest::SetUp();
    UIContextMgr::Instance().Init();
    AccumulateLoginMgr::Instance().Init();
    PetMgr::Instance().Init();
    OpenServMgr::Instance().Init();
    // Day 1: a draw row and a catch row in 11, an offer in 12; day 2: rows in 21 and 22; day 4 a
    // finished row.
    Rows("1\t1\teOSAT_DrawLottery\t1\t0\t30\tDraw\t11\t100\n"
         "2\t1\teOSAT_PetCatch\t5\t0\t10\tCatch\t11\t100\n"
         "3\t1\teOSAT_BuyItemByDiamond\t60\t0\t0\tOffer\t12\t100\n"
         "4\t2\teOSAT_DrawLottery\t3\t0\t0\tDraw more\t21\t100\n"
         "5\t2\teOSAT_BuyPower\t1\t0\t0\tPower\t22\t100\n"
         "6\t4\teOSAT_BuyPower\t1\t0\t0\tPower\t41\t100\n");
    // Seven rows, one for each entry of kBreakpoints, 50 points apart. The expected bar values in
    // the point bar test are computed from this spacing.
    ConfigUtility::FilleConfig<std::uint32_t, OpenServPointRewardConfig>(
        "n\nID\tNeedPoint\tGetDiamond\n1\t50\t10\n2\t100\t10\n3\t150\t10\n4\t200\t10\n5\t250\t10\n6\t300\t10\n7\t350\t10\n",
        OpenServPointRewardConfigMgr::Instance().config, "reward/openservpointreward");
    // The sub-tab names are keyed by the TabCategory number, so category 21 reads "More". The shop
    // row text takes the discount number in place of {0}.
    Messages("SevenDay_TabName_11\tTasks\nSevenDay_TabName_12\tOffers\nSevenDay_TabName_21\tMore\nSevenDay_TabName_22\tPower\n"
             "OpenServAtyShopGridItem_0\t{0} off\n");
    // Rows 1, 4 and 6 reach their Param1 (1 of 1, 3 of 3, 1 of 1) and are untaken, so days 1, 2
    // and 4 each have a finished row. Row 2 stands at 2 of 5 and row 5 at 0 of 1. The red point
    // checks depend on this spread.
    Push({{1, {State(1, 1, false), State(2, 2, false), State(3, 0, false)}},
          {2, {State(4, 3, false), State(5, 0, false)}},
          {4, {State(6, 1, false)}}});
    ui = SevenDayActivityUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
  }
  // Releases the managers in the reverse of the order in which SetUp initialised them, with the
  // base fixture last.
  void TearDown() override {
    OpenServMgr::Instance().Release();
    PetMgr::Instance().Release();
    AccumulateLoginMgr::Instance().Release();
    UIContextMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Replaces the whole reward table instead of adding to it. InitDayRewardDict has to follow the
  // fill, because lookups by day, such as GetListByDayIndex, would otherwise not match the new
  // rows. It sends nothing to the window; tests that change rows push states afterwards.
  static void Rows(const std::string& rows) {
    OpenServAtyRewardConfigMgr& mgr = OpenServAtyRewardConfigMgr::Instance();
    mgr.config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, OpenServAtyRewardConfig>(kRowHeader + rows, mgr.config, "reward/openservatyreward");
    mgr.InitDayRewardDict();
  }
  static pb::MsgOpenServRwdAtyState State(std::uint32_t id, std::uint32_t count, bool taken) {
    pb::MsgOpenServRwdAtyState s;
    s.set_id(id);
    s.set_finishcnt(count);
    s.set_isgetrwd(taken);
    return s;
  }
  // Packs all the given days into a single sync message, with each state copied into its day's
  // entry.
  static void Push(std::initializer_list<std::pair<std::uint32_t, std::vector<pb::MsgOpenServRwdAtyState>>> days) {
    pb::MsgOpenServAtyDayInfoSync sync;
    for (const auto& [day, states] : days) {
      auto* info = sync.add_dayinfo();
      info->set_day(day);
      for (const auto& s : states) *info->add_atyrwdstate() = s;
    }
    Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, sync);
  }
  static void Login(std::uint32_t days) {
    pb::MsgAccumulateLoginSync sync;
    sync.set_logincnt(days);
    Receive(MSG_ACCUMULATE_LOGIN_SYNC, sync);
  }
  // The value is the running total, not an increment: the point bar test goes from 900 down to
  // 120.
  static void Points(std::uint32_t total) {
    pb::MsgOpenServPointRwdInfoSync sync;
    sync.set_totalpoint(total);
    Receive(MSG_OPENSERV_POINTRWD_INFO_SYNC, sync);
  }
  // Steps five frames after showing the window, so callers check its state only after the opening
  // has had frames to run.
  void Open() {
    ui->SetVisible(true, false);
    clock.StepFrames(5);
  }
  static engine::GameObject* At(const std::string& path) { return engine::UIDriver::Find("UI Root/SevenDayActivityUI/" + path); }
  // Tests activeInHierarchy, so an object under a hidden container counts as not shown even if it
  // is active itself. A path that finds nothing also gives false.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = At(path);
    return go != nullptr && go->activeInHierarchy();
  }
  // The descriptions of the visible quest rows, in the list's order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> out;
    // Probes the names Item1 to Item10 directly, so at most ten rows are seen. Shop rows live
    // under another container, which is why a day showing the shop list gives an empty result.
    for (int i = 1; i <= 10; ++i) {
      const std::string row = "RightContainer/QuestContainer/ItemScrollView/Grid/Item" + std::to_string(i);
      if (!Shown(row)) continue;
      auto* desc = EngineExtends::GetChildControl<engine::UILabel>(At(row), "MiddleContainer/DescLabel");
      // A row without its label still adds an entry, so a broken row shows up as "?" instead of
      // shortening the list.
      out.push_back(desc != nullptr ? desc->text() : std::string("?"));
    }
    return out;
  }

  SevenDayActivityUI* ui = nullptr;
};

TEST_F(SevenDayActivityUITest, DaysBeyondTheLoginCountAreLockedAndTheWindowOpensOnTheLastReachedDay) {
  struct Case {
    std::uint32_t login;
    std::int32_t selected;
    std::int32_t firstLocked;
  };
  // Tab indices count from 0 and days from 1. Login 3 selects index 2 (day 3) and locks from index
  // 3. Login 9 exceeds the seven days, so the selection stops at index 6 and firstLocked 7 means
  // no tab is locked.
  const Case cases[] = {{3, 2, 3}, {9, 6, 7}};
  for (const Case& c : cases) {
    Login(c.login);
    Open();
    EXPECT_EQ(ui->GetDayTabContainer()->GetIndex(), c.selected) << "login " << c.login;
    EXPECT_EQ(ui->GetRightContainer()->GetDayIndex(), c.selected + 1);
    for (std::int32_t i = 0; i < 7; ++i) {
      const std::string tab = "TabContainer/TabButton" + std::to_string(i + 1);
      EXPECT_EQ(Shown(tab + "/LockSprite"), i >= c.firstLocked) << "login " << c.login << " tab " << i;
      // Days 1, 2 and 4 hold a finished row; a day marks its tab only once it is reached.
      const bool finished = i == 0 || i == 1 || i == 3;
      // With login 3 only tabs 0 and 1 are marked, since day 4 has a finished row but is not
      // reached; with login 9 tab 3 is marked too.
      EXPECT_EQ(Shown(tab + "/Redpoint"), finished && c.login >= static_cast<std::uint32_t>(i + 1)) << "login " << c.login << " tab " << i;
    }
    // Index 5 is day 6: login 3 leaves the selection at 2, while login 9 moves it to 5.
    ui->GetDayTabContainer()->OnSelectButton(5);
    EXPECT_EQ(ui->GetDayTabContainer()->GetIndex(), c.login >= 6 ? 5 : c.selected) << "a locked day cannot be chosen";
    // The window is closed between cases because the day is chosen from the login count on
    // opening.
    ui->SetVisible(false, false);
    clock.StepFrames(2);
  }
}

TEST_F(SevenDayActivityUITest, SubTabsFollowTheDaysCategoriesAndAnOfferListIsAShopList) {
  Login(2);
  Open();
  ASSERT_EQ(ui->GetRightContainer()->GetDayIndex(), 2);
  CommonTabContainer* sub = ui->GetRightContainer()->GetTabContainer();
  EXPECT_EQ(sub->GetIndex(), 0);
  EXPECT_TRUE(Shown("RightContainer/QuestContainer"));
  EXPECT_FALSE(Shown("RightContainer/ShopContainer"));
  auto label = [](std::int32_t i) {
    // The sub-tab buttons are reached as children of TopContainer by position, so the child order
    // must match the tab index.
    auto* l = engine::UIDriver::Find("UI Root/SevenDayActivityUI/RightContainer/TopContainer")->transform()->GetChild(i)->gameObject();
    auto* text = EngineExtends::GetChildControl<engine::UILabel>(l, "SelectSprite/NameLabel");
    return text != nullptr ? text->text() : std::string("?");
  };
  EXPECT_EQ(label(0), "More");
  EXPECT_EQ(label(1), "Power");
  EXPECT_EQ(sub->GetTabButton(0)->IsVisible(), true);
  EXPECT_EQ(sub->GetTabButton(1)->IsVisible(), true);
  struct Case {
    std::int32_t day;
    std::int32_t subTab;
    std::vector<std::string> rows;
    bool shop;
  };
  // The sub-tab index survives the day change.
  const Case cases[] = {{2, 0, {"Draw more"}, false}, {2, 1, {"Power"}, false}, {1, 1, {}, true}, {1, 0, {"Draw", "Catch"}, false}};
  for (const Case& c : cases) {
    ui->GetDayTabContainer()->Select(c.day - 1, true);
    // Clicks only when the index differs. In the third case nothing is clicked: index 1 carries
    // over from day 2 to day 1, where it selects category 12, the offer list.
    if (sub->GetIndex() != c.subTab) sub->OnSelectButton(c.subTab);
    EXPECT_EQ(sub->GetIndex(), c.subTab);
    EXPECT_EQ(Listed(), c.rows) << c.day << "/" << c.subTab;
    EXPECT_EQ(Shown("RightContainer/ShopContainer"), c.shop) << c.day << "/" << c.subTab;
    EXPECT_EQ(Shown("RightContainer/QuestContainer"), !c.shop) << c.day << "/" << c.subTab;
  }
  // Puts the offer in category 11 beside two quest rows. The loop ended on day 1, sub-tab 0, so
  // the push below redraws exactly this list, and a single offer among quests is enough to switch
  // containers.
  Rows("1\t1\teOSAT_DrawLottery\t1\t0\t30\tDraw\t11\t100\n3\t1\teOSAT_BuyItemByDiamond\t60\t100\t0\tOffer\t11\t100\n"
       "7\t1\teOSAT_PlayerLv\t5\t0\t0\tLevel\t11\t100\n");
  Push({{1, {State(1, 1, false), State(3, 0, false), State(7, 0, false)}}});
  EXPECT_TRUE(Shown("RightContainer/ShopContainer")) << "kinds 1 and 100 mixed show the shop list";
  EXPECT_FALSE(Shown("RightContainer/QuestContainer"));
}

TEST_F(SevenDayActivityUITest, RowsSortCompleteThenIncompleteThenOffersThenTaken) {
  Rows("1\t1\teOSAT_DrawLottery\t1\t0\t0\tA\t11\t100\n2\t1\teOSAT_DrawLottery\t2\t0\t0\tB\t11\t100\n"
       "3\t1\teOSAT_BuyItemByDiamond\t60\t100\t0\tC\t11\t100\n4\t1\teOSAT_DrawLottery\t1\t0\t0\tD\t11\t100\n"
       "5\t1\teOSAT_DrawLottery\t1\t0\t0\tE\t11\t100\n6\t1\teOSAT_DrawLottery\t1\t0\t0\tF\t11\t100\n"
       "7\t1\teOSAT_DrawLottery\t1\t0\t0\tG\t11\t100\n");
  // 1 complete, 2 under way, 3 an offer, 4 taken, 5 complete, 6 without a state, 7 under way.
  Push({{1, {State(1, 1, false), State(2, 1, false), State(3, 0, false), State(4, 1, true), State(5, 1, false), State(7, 0, false)}}});
  // SortRows is static and reads the pushed states, so the order can be checked before the window
  // is opened.
  const auto rows = SevenDayActivityRightContainer::SortRows(OpenServAtyRewardConfigMgr::Instance().GetListByDayIndex(1));
  std::vector<std::uint32_t> ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  // 1 and 5 are complete, 2 (1 of 2) and 7 (0 of 1) are under way, and 3 is the untaken offer.
  // Taken row 4 and stateless row 6 share the last group, so there only the id decides.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 5, 2, 7, 3, 4, 6}));
  Login(1);
  Open();
  engine::GameObject* first = At("RightContainer/ShopContainer/BuyScrollView/Grid/Item1");
  ASSERT_NE(first, nullptr) << "an offer in the list makes it the shop list";
}

TEST_F(SevenDayActivityUITest, TheShowcaseWrapsAroundBothWays) {
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nSeventDay_UIShowPet\t1;2;3\n",
                                                           ConstValueConfigMgr::Instance().config, "ConstValue");
  Login(1);
  Open();
  SevenDayActivityLeftContainer* left = ui->GetLeftContainer();
  EXPECT_EQ(left->GetCurIndex(), 0);
  struct Step {
    bool right;
    std::int32_t index;
  };
  // Starting from index 0 of three pets, left wraps to 2 and right wraps back to 0; three more
  // steps right give 1, 2 and 0 again.
  const Step steps[] = {{false, 2}, {true, 0}, {true, 1}, {true, 2}, {true, 0}};
  for (const Step& s : steps) {
    if (s.right) {
      left->OnRightClick();
    } else {
      left->OnLeftClick();
    }
    EXPECT_EQ(left->GetCurIndex(), s.index);
  }
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  Open();
  EXPECT_EQ(left->GetCurIndex(), 0) << "each opening starts on the first pet";
}

TEST_F(SevenDayActivityUITest, ThePointBarStandsBetweenItsBreakpoints) {
  Login(1);
  Open();
  struct Case {
    std::uint32_t points;
    float bar;
  };
  // The bar runs linearly between neighbouring breakpoints and starts from 0 at 0 points. 75 is
  // halfway from 50 to 100, so 0.05 + 0.5 * (0.21 - 0.05) = 0.13; 275 is halfway between 0.68 and
  // 0.845, giving 0.7625. Beyond the last row's 350 points it stays at 1.
  const Case cases[] = {{0, 0.0f}, {25, 0.025f}, {50, 0.05f}, {75, 0.13f}, {275, 0.7625f}, {325, 0.9225f}, {350, 1.0f}, {900, 1.0f}};
  engine::UIProgressBar* bar = EngineExtends::GetChildControl<engine::UIProgressBar>(At("LeftContainer/RwdContainer"), "ProgressBar");
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    Points(c.points);
    EXPECT_NEAR(bar->value(), c.bar, 1e-5) << c.points << " points";
  }
  // 120 points pass the rows at 50 and 100 but not the one at 150, so the second widget is lit and
  // the third is masked.
  Points(120);
  EXPECT_TRUE(Shown("LeftContainer/RwdContainer/Grid/ItemWidget2/ForeGround"));
  EXPECT_TRUE(Shown("LeftContainer/RwdContainer/Grid/ItemWidget2/SelectedSprite")) << "reached and not taken";
  EXPECT_TRUE(Shown("LeftContainer/RwdContainer/Grid/ItemWidget3/MaskSprite"));
}

TEST_F(SevenDayActivityUITest, AnOfferWithoutAListPriceShowsNoDiscount) {
  Login(1);
  Open();
  // Sub-tab 1 of day 1 is category 12, which holds only the offer, row 3.
  ui->GetRightContainer()->GetTabContainer()->OnSelectButton(1);
  engine::GameObject* row = At("RightContainer/ShopContainer/BuyScrollView/Grid/Item1");
  ASSERT_NE(row, nullptr);
  auto* discount = EngineExtends::GetChildControl<engine::UILabel>(row, "TopContainer/DiscountSprite/NumberLabel");
  ASSERT_NE(discount, nullptr);
  EXPECT_EQ(discount->text(), "") << "row 3's list price is 0";
  // 68 / 128 * 10 = 5.3125, shown with one decimal as 5.3. The offer is now in category 11, the
  // day's only one, hence the switch to sub-tab 0 below.
  Rows("3\t1\teOSAT_BuyItemByDiamond\t68\t128\t0\tOffer\t11\t100\n");
  Push({{1, {State(3, 0, false)}}});
  ui->GetRightContainer()->GetTabContainer()->OnSelectButton(0);
  // Reads the label fetched before the push, so the list must reuse its first row object when it
  // refreshes.
  EXPECT_EQ(discount->text(), "5.3 off");
}

// FormatLeftTime is static, so this test needs neither the fixture nor a window.
TEST(SevenDayLeftTimeTest, TheTimeLeftReadsHoursMinutesAndSeconds) {
  struct Case {
    std::uint32_t seconds;
    const char* text;
  };
  // 3661 is one hour, one minute and one second, which checks each field's carry and zero padding.
  // 90061 is a full day more, and the hours go on to 25 instead of starting over.
  const Case cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {90061, "25:01:01"}};
  for (const Case& c : cases) EXPECT_EQ(SevenDayActivityRightContainer::FormatLeftTime(c.seconds), c.text);
}

}  // namespace
