// The daily page's rows and box rows on their templates, fed by the managers' pushes.
#include "activity/daily/daily_info_widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "activity/daily/activeness_reward_containers.h"
#include "activity/daily/daily_goto_actions.h"
#include "activity/daily/daily_mgr.h"
#include "activity/daily/daily_quest_page.h"
#include "activity/stamina/stamina_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "mainui/reward/reward_ui.h"
#include "proto/charge.pb.h"
#include "proto/welfare.pb.h"
#include "store/card/month_card_mgr.h"
#include "ui/effect/effect_template_components.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "tests/support/source_tree.h"

namespace {

// Builds one template node as JSON. The components and children arrive as fragments already joined
// with commas and without brackets, and an empty fragment leaves its key out. The name goes in
// unescaped, so it must hold no quotes.
std::string Node(const std::string& name, const std::string& components, const std::string& children = "") {
  std::string n = "{\"name\": \"" + name + "\"";
  if (!components.empty()) n += ", \"components\": [" + components + "]";
  if (!children.empty()) n += ", \"children\": [" + children + "]";
  return n + "}";
}
const std::string kLabel = "{\"type\": \"UILabel\"}";
// The width matters beyond drawing: the long-press test compares where the pop-up lands for a
// weekly box with this 60 and for a daily box.
const std::string kSprite = "{\"type\": \"UISprite\", \"width\": 60}";
const std::string kButton = "{\"type\": \"UISprite\", \"width\": 60}, {\"type\": \"UICollider\"}, {\"type\": \"UIButton\"}";

// Mirrors the paths DailyInfoWidget::Init looks up, so node names and nesting must change together
// with that method. The ten ItemWidget nodes match kRewardSlots.
std::string RowTemplate() {
  std::string slots;
  // The comma goes in front of each item but the first, as JSON allows none after the last.
  for (int i = 1; i <= 10; ++i) slots += (i > 1 ? "," : "") + Node("ItemWidget" + std::to_string(i), kSprite);
  return Node("DailyInfoWidget", "",
              Node("PrefixContainer", "", Node("BgSprite1", kSprite) + "," + Node("BgSprite2", kSprite)) + "," +
                  Node("MainContainer", "", Node("TitleLabel", kLabel) + "," + Node("DescLabel", kLabel)) + "," +
                  Node("TitleContainer", "",
                       Node("TargetProgressBar", "{\"type\": \"UIProgressBar\"}", Node("NumberLabel", kLabel))) + "," +
                  Node("ButtonContainer", "", Node("GoButton", kButton) + "," + Node("GetButton", kButton) + "," + Node("DoneButton", kButton)) +
                  "," + Node("RwdItemContainer", "", Node("ScrollView", "", slots)));
}

// Gives a row of three boxes for either container. The two kinds differ in the nodes inside a
// button and in those beside the buttons: the daily row has the progress bar and the activeness
// labels, the weekly one a single DownLabel.
std::string BoxRowTemplate(bool weekly) {
  std::string boxes;
  for (int i = 1; i <= 3; ++i) {
    const std::string inner = weekly ? Node("GetSprite", kSprite) + "," + Node("ShineSprite", kSprite) + "," + Node("NewLabel", kLabel)
                                     : Node("NewLabel", kLabel) + "," + Node("OFFSprite", kSprite + ", {\"type\": \"Animation\"}") + "," +
                                           Node("ONSprite", kSprite);
    boxes += (i > 1 ? "," : "") + Node("Button" + std::to_string(i), kButton, inner);
  }
  const std::string own = weekly ? Node("DownLabel", kLabel)
                                 : Node("ActiveLabel", kLabel) + "," + Node("TargetProgressBar", "{\"type\": \"UIProgressBar\"}") + "," +
                                       Node("ActiveSprite", "", Node("NewLabel", kLabel));
  return Node(weekly ? "Weekly" : "Daily", "", boxes + "," + own);
}

// Tests the whole parent chain, so a control below a hidden parent counts as not shown. A null
// component also gives false, which means EXPECT_FALSE(Shown(...)) does not prove that the control
// exists.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Gives each test small tables, started managers and one row bound to a fresh template. State
// reaches the managers as received messages, through Task and Activeness, and claims are read back
// from the frames sent.
class DailyPageTest : public stamina_test::StaminaFixture {
 protected:
  void SetUp() override {
    StaminaFixture::SetUp();
    RegisterEffectTemplateComponents();
    MonthCardMgr::Instance().Init();
    DailyMgr::Instance().Init();
    // Task 3 has a target of 2 and three rewards: 10 diamonds, 50 egg points and 20 activeness.
    // Task 7 has a target of 0, the case in which a task is ready without any progress.
    ConfigUtility::FilleConfig<std::uint32_t, DailyConfig>(
        "n\nId\tTaskTypeNumber\tGroup\tTaskName\tDescribe\tParam1\tActiveness\tGetPower\tGetExp\tGoldReward\tDiamondReward\t"
        "LotteryEggPoint\tItemID\tItemNumber\n"
        "3\teDTT_LotteryEgg\t2\tLottery\tDraw {0} times\t2\t20\t0\t0\t0\t10\t50\t0\t0\n"
        "7\teDTT_BuyGold\t2\tGold\tBuy gold\t0\t5\t0\t0\t100\t0\t0\t0\t0\n",
        DailyConfigMgr::Instance().config, "Daily");
    // Rows 1 to 3 are the daily boxes at 30, 60 and 100 activeness, which are also the breakpoints
    // of the bar; row 4 is the weekly box at 300. Only box 1 gives gold.
    ConfigUtility::FilleConfig<std::uint32_t, DailyQuestRwdConfig>(
        "n\nID\tBoxRwdType\tNeedActiveness\tGetGold\n1\t1\t30\t100\n2\t1\t60\t0\n3\t1\t100\t0\n4\t2\t300\t0\n",
        DailyQuestRwdConfigMgr::Instance().config, "DailyQuestRwd");
    ConfigUtility::FilleConfig<std::uint32_t, MonthCardConfig>("n\nCardType\tBuyGetDiamond\tGetDiamond\tItemId\tItemNumber\n1\t300\t100\t0\t0\n2\t900\t300\t0\t0\n",
                                                               MonthCardConfigMgr::Instance().config, "MonthCard");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nMonthCard_GetDailyActiviness\t15\tx\nGoodMonthCard_GetDailyActiviness\t25\tx\n"
        "ForeverCard_GetDiamond\t40\tx\nForeverCard_GetDailyActiviness\t10\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    // The hint text takes the start and end of the power window, which gives "from 12 to 14" in
    // the go button test.
    Messages("Daily_Title_MonthCard_1\tCard\nDaily_Desc_MonthCard_1\t{0} a day\nDailyInfoWidget_0\tfrom {0} to {1}\n"
             "DailyActivenessRewardContainer_0\topened\nDailyActivenessRewardContainer_1\tnot yet\n"
             "WeeklyActivenessRewardContainer_2\tweek \n");
    row = Make(RowTemplate());
    widget.Init(row);
    (void)TakeSent();
  }
  // The managers and tables are singletons that outlive a test, so what SetUp started and filled
  // is released here before the base fixture goes down.
  void TearDown() override {
    DailyMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    DailyConfigMgr::Instance().Clear();
    DailyQuestRwdConfigMgr::Instance().Clear();
    MonthCardConfigMgr::Instance().Clear();
    StaminaFixture::TearDown();
  }
  engine::GameObject* Make(const std::string& json) {
    engine::GameObject* go = engine::UITemplate::Instantiate(json, uiRoot, "daily.tpl");
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns one. A caller that cannot go on with null checks again.
    EXPECT_NE(go, nullptr);
    return go;
  }
  // Delivers a sync holding this one task, so the row is fed the way a server push feeds it. The
  // widget itself does not listen: a test calls RefreshDaily afterwards, unless an open page does
  // the refreshing.
  static void Task(std::uint32_t id, std::uint32_t progress, bool taken) {
    pb::DailyTaskSync sync;
    auto* t = sync.add_dailyinfo();
    t->set_usid(id);
    t->set_curparam1(progress);
    t->set_isgetreward(taken ? 1 : 0);
    t->set_getrwdtime(0);
    Receive(MSG_DAILY_INFO_SYNC, sync);
  }
  // Today's and the week's activeness are separate counters, and dayBoxes lists the daily boxes
  // already claimed. Claimed weekly boxes are not set here.
  static void Activeness(std::uint32_t today, std::uint32_t week, std::vector<std::uint32_t> dayBoxes = {}) {
    pb::MsgDailyRwdInfoSync s;
    s.set_todayactiveness(today);
    s.set_weekactiveness(week);
    for (std::uint32_t b : dayBoxes) s.add_gettodayrwdboxid(b);
    Receive(MSG_DAILY_RWDINFO_SYNC, s);
  }
  // Which button shows, and the row's name.
  std::string Look() const {
    // Yields one word for the button and the name of the game object, such as "get 200003", so a
    // single comparison covers both the choice of button and the sort key.
    const char* button = Shown(widget.GetGetButton()) ? "get" : Shown(widget.GetDoneButton()) ? "done" : Shown(widget.GetGoButton()) ? "go" : "none";
    return std::string(button) + " " + row->name();
  }

  engine::GameObject* row = nullptr;
  DailyInfoWidget widget;
};

TEST_F(DailyPageTest, TheRowKindsShowTheirButtonTextBarAndSortName) {
  struct Case {
    const char* what;
    std::function<void(DailyInfoWidget&)> refresh;
    const char* look;
    const char* bar;
  };
  // The tables stay unchanged during this test, so the lambdas can share this pointer.
  const DailyConfig* draw = DailyConfigMgr::Instance().GetConfig(3);
  const Case cases[] = {
      {"task under way", [&](DailyInfoWidget& w) { Task(3, 1, false); w.RefreshDaily(draw); }, "go 810003", "1/2"},
      {"task done", [&](DailyInfoWidget& w) { Task(3, 2, false); w.RefreshDaily(draw); }, "get 200003", "2/2"},
      {"task taken", [&](DailyInfoWidget& w) { Task(3, 2, true); w.RefreshDaily(draw); }, "done 910003", "2/2"},
      {"month card before any push", [](DailyInfoWidget& w) { w.RefreshMonthCard(1); }, "go 800001", "0/1"},
      {"forever card before any push", [](DailyInfoWidget& w) { w.RefreshForeverCard(); }, "go 800101", "0/1"},
      {"power outside its window", [](DailyInfoWidget& w) { w.RefreshPower(); }, "go 800102", "0/1"},
      {"fatigue outside its window", [](DailyInfoWidget& w) { w.RefreshFatigue(); }, "none 800103", "0/1"},
  };
  // The cases run in order on one widget, so each one also checks that nothing of the previous
  // kind shows through. The card cases need to come before the card push further down, as they
  // expect the state without one.
  for (const Case& c : cases) {
    c.refresh(widget);
    EXPECT_EQ(Look(), c.look) << c.what;
    EXPECT_EQ(widget.GetBarLabel()->text(), c.bar) << c.what;
  }
  // The last case was the fatigue row. The kind starts out as the daily one, so this value must
  // have been set by a refresh.
  EXPECT_EQ(widget.GetWidgetType(), eDailyIntoWidgetType::eDIWT_Fatigue);

  pb::MsgMonthCardInfoSync cards;
  auto* card = cards.add_monthdiamond();
  card->set_type(1);
  // Days left and nothing taken today lead to Get, while the permanent card, bought and already
  // taken, leads to Done. Both branches come from one push.
  card->set_leftday(20);
  card->set_istodaygetmonthdiamond(false);
  cards.set_havebuyforevercard(true);
  cards.set_istodaygetforeverdiamond(true);
  Receive(MSG_MONTHCARD_INFO_SYNC, cards);
  widget.RefreshMonthCard(1);
  EXPECT_EQ(Look(), "get 100001");
  EXPECT_EQ(widget.GetTitleLabel()->text(), "Card");
  EXPECT_EQ(widget.GetDescLabel()->text(), "100 a day");
  widget.RefreshForeverCard();
  EXPECT_EQ(Look(), "done 900101");
  EXPECT_EQ(widget.GetBarLabel()->text(), "1/1");
  // Half past twelve lies inside the fatigue window, so the same row that had no button above now
  // offers Get.
  Hour(12, 30);
  widget.RefreshFatigue();
  EXPECT_EQ(Look(), "get 100103");

  Task(3, 1, false);
  widget.RefreshDaily(draw);
  EXPECT_EQ(widget.GetDescLabel()->text(), "Draw 2 times");
  EXPECT_FLOAT_EQ(widget.GetBar()->value(), 0.5f);
  // Progress 0 of 0 counts as met because 0 < 0 is false: the button is Get although the bar stays
  // empty.
  Task(7, 0, false);
  widget.RefreshDaily(DailyConfigMgr::Instance().GetConfig(7));
  EXPECT_EQ(widget.GetBarLabel()->text(), "0/0");
  EXPECT_FLOAT_EQ(widget.GetBar()->value(), 0.0f) << "no target reads empty";
  EXPECT_EQ(Look(), "get 200007");
  // Clear runs before the null check, so the buttons go while the name from task 7 remains.
  widget.RefreshDaily(nullptr);
  EXPECT_EQ(Look(), "none 200007") << "cleared, the name kept";
}

TEST_F(DailyPageTest, RewardSlotsFillThenFrameThenHideAndBackgroundsFollowTheIndex) {
  Task(3, 2, false);
  widget.RefreshDaily(DailyConfigMgr::Instance().GetConfig(3));  // diamonds, egg points, activeness
  for (std::size_t i = 0; i < DailyInfoWidget::kRewardSlots; ++i) {
    // Visibility alone does not tell a filled slot from a framed one: slots 0 to 2 hold rewards, 3
    // and 4 are frames, and both report visible.
    EXPECT_EQ(widget.GetRewardSlot(i)->IsVisible(), i < DailyInfoWidget::kFramedSlots) << "slot " << i;
  }
  struct Case {
    std::int32_t index;
    bool first, second;
  };
  // 0 and 7 lie outside 1 to 3 and fall back to the first background, while 3 is in range but
  // matches neither sprite.
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}, Case{0, true, false}, Case{7, true, false}}) {
    widget.SetIndex(c.index);
    EXPECT_EQ(Shown(widget.GetBackground(0)), c.first) << c.index;
    EXPECT_EQ(Shown(widget.GetBackground(1)), c.second) << c.index;
  }
}

TEST_F(DailyPageTest, TheButtonsClaimOnlyWhatTheStateAllowsAndGoFollowsTheKind) {
  Task(3, 2, false);
  widget.RefreshDaily(DailyConfigMgr::Instance().GetConfig(3));
  // The handlers are called directly, so these steps check what a handler does with the row's
  // state and not whether its button is visible.
  widget.OnGetButtonClick();
  std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::DailyRewardReq>(sent[0]).cfgid(), 3u);

  widget.RefreshPower();
  widget.OnGoButtonClick();
  // The whole hint list is compared, so this also proves that the task claim before it raised no
  // hint.
  EXPECT_EQ(hints, std::vector<std::string>{"from 12 to 14"}) << "the power row tells its window";
  EXPECT_TRUE(TakeSent().empty());
  widget.RefreshFatigue();
  widget.OnGetButtonClick();
  ASSERT_EQ(TakeSent().size(), 1u) << "the fatigue row asks for its window";
  // No card push has arrived, so the manager reports nothing taken today and the request goes out.
  widget.RefreshMonthCard(1);
  widget.OnGetButtonClick();
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u) << "not taken today";
}

TEST_F(DailyPageTest, TheDailyBoxBarSplitsAtItsBreakpointsAndTheBoxesClaim) {
  engine::GameObject* daily = Make(BoxRowTemplate(false));
  DailyActivenessRewardContainer boxes(daily);
  struct Case {
    std::uint32_t activeness;
    float bar;
  };
  // The expected values lie on straight lines through 0.44 at 30, 0.74 at 60 and 1.0 at 100. For
  // 45 that is 0.44 + 0.30 / 2 = 0.59, and for 80 it is 0.74 + 0.26 / 2 = 0.87. Past 100 the bar
  // stays full.
  for (const Case& c : {Case{0, 0.0f}, Case{15, 0.22f}, Case{30, 0.44f}, Case{45, 0.59f}, Case{80, 0.87f}, Case{100, 1.0f}, Case{500, 1.0f}}) {
    Activeness(c.activeness, c.activeness);
    boxes.Refresh();
    EXPECT_NEAR(boxes.GetBarValue(), c.bar, 1e-4f) << c.activeness;
  }
  // 45 activeness reaches box 1 at 30 but not box 2 at 60, so one row shows a claimable and a
  // locked box at once.
  Activeness(45, 45, {});
  boxes.Refresh();
  EXPECT_TRUE(boxes.IsHaveRedpoint());
  EXPECT_EQ(boxes.GetItem(0).label->text(), "30");
  EXPECT_TRUE(Shown(boxes.GetItem(0).sprite.Get()));
  EXPECT_FALSE(Shown(boxes.GetItem(0).ONSprite.Get()));
  (void)TakeSent();
  boxes.GetItem(0).button->onClick.Invoke();
  std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgDailyGetRwdBoxReq>(sent[0]).cfgid(), 1u);
  boxes.GetItem(1).button->onClick.Invoke();
  EXPECT_EQ(hints, std::vector<std::string>{"not yet"});
  // With box 1 claimed and the other two out of reach nothing is left to collect, so the red point
  // has to go out although the activeness is the same.
  Activeness(45, 45, {1});
  boxes.Refresh();
  EXPECT_TRUE(Shown(boxes.GetItem(0).ONSprite.Get()));
  EXPECT_FALSE(boxes.IsHaveRedpoint());
  // A claimed box still reacts to the click, but with a hint in place of a request.
  boxes.GetItem(0).button->onClick.Invoke();
  EXPECT_EQ(hints.back(), "opened");
  EXPECT_TRUE(TakeSent().empty());

  engine::GameObject* weekly = Make(BoxRowTemplate(true));
  WeeklyActivenessRewardContainer week(weekly);
  // 300 is exactly what the weekly box needs, so this checks that reaching the need is enough. The
  // claimed daily box 1 must not count for the week.
  Activeness(45, 300, {1});
  week.Refresh();
  EXPECT_TRUE(week.IsHaveRedpoint());
  EXPECT_TRUE(week.GetItem(0).light->activeSelf());
  EXPECT_EQ(week.GetItem(0).point->text(), "300");
}

TEST_F(DailyPageTest, ABoxWithoutNeedIsClaimableBeforeThePushAndExtraRowsAreSkipped) {
  // The table from SetUp is emptied first, so that only these four daily rows remain and the
  // container built below reads them.
  DailyQuestRwdConfigMgr::Instance().Clear();
  ConfigUtility::FilleConfig<std::uint32_t, DailyQuestRwdConfig>(
      "n\nID\tBoxRwdType\tNeedActiveness\n1\t1\t0\n2\t1\t60\n3\t1\t100\n5\t1\t200\n", DailyQuestRwdConfigMgr::Instance().config,
      "DailyQuestRwd");
  engine::GameObject* daily = Make(BoxRowTemplate(false));
  DailyActivenessRewardContainer boxes(daily);
  boxes.Refresh();
  EXPECT_TRUE(boxes.IsHaveRedpoint()) << "need 0, no push yet";
  // The template has three buttons. The third still shows 100, so the surplus row with 200 has not
  // pushed an earlier one out of its place.
  EXPECT_EQ(boxes.GetItem(2).label->text(), "100") << "the fourth row has no item";
}

// A long press on a box shows its rewards in the press pop-up beside it; the release hides it.
class DailyBoxPressTest : public DailyPageTest {
 protected:
  // Registers the two pop-ups these tests open: RewardPressUI for the long press and RewardUI for
  // the rewards of a claimed box.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RewardPressUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    DailyPageTest::SetUp();
  }
  // The pop-up's x after a press and whether the release hid it.
  std::pair<float, bool> PressAndRelease(engine::UIButton* box) {
    // Raises the press and the release on the button's listener directly, without going through
    // pointer input.
    engine::UIEventListener* listener = engine::UIEventListener::Get(box->gameObject());
    listener->onPress.Invoke(box->gameObject(), true);
    RewardPressUI* tip = RewardPressUI::Instance();
    EXPECT_NE(tip, nullptr);
    // EXPECT_NE lets the function run on, so the null case has to leave here before the pop-up is
    // used.
    if (tip == nullptr) return {0.0f, false};
    clock.StepFrames(2);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_NE(tip->GetWidget(0), nullptr);
    if (tip->GetWidget(0) != nullptr) { EXPECT_TRUE(tip->GetWidget(0)->IsVisible()) << "the box's gold"; }
    // The position is taken while the pop-up is still open, ahead of the release that hides it.
    const float x = tip->GetParentGO()->transform()->localPosition().x;
    listener->onPress.Invoke(box->gameObject(), false);
    clock.StepFrames(2);
    return {x, !tip->IsVisible()};
  }
};

TEST_F(DailyBoxPressTest, ALongPressShowsTheBoxRewardsBesideItAndTheReleaseHidesThem) {
  // The weekly box in the fixture's table gives no gold, but PressAndRelease expects a visible
  // first reward for both boxes, so this table gives row 4 gold as well.
  DailyQuestRwdConfigMgr::Instance().Clear();
  ConfigUtility::FilleConfig<std::uint32_t, DailyQuestRwdConfig>(
      "n\nID\tBoxRwdType\tNeedActiveness\tGetGold\n1\t1\t30\t100\n4\t2\t300\t200\n", DailyQuestRwdConfigMgr::Instance().config,
      "DailyQuestRwd");
  DailyActivenessRewardContainer day(Make(BoxRowTemplate(false)));
  day.Refresh();
  WeeklyActivenessRewardContainer week(Make(BoxRowTemplate(true)));
  week.Refresh();
  const auto [dayX, dayHidden] = PressAndRelease(day.GetItem(0).button.Get());
  EXPECT_TRUE(dayHidden);
  // Both buttons sit at the same place in their templates, so the x values differ by half the
  // difference in width: (70 - 60) / 2 = 5.
  const auto [weekX, weekHidden] = PressAndRelease(week.GetItem(0).button.Get());
  EXPECT_TRUE(weekHidden);
  // The daily box is placed for an item 70 wide, the weekly one for its sprite's 60.
  EXPECT_FLOAT_EQ(std::abs(dayX - weekX), 5.0f);
  EXPECT_TRUE(TakeSent().empty()) << "a press claims nothing";
}

// The quest book's daily page on the shipped template: the card rows and a row per task, ordered
// get, go, done by their names, refreshed by the pushes while open; a box's claim answer shows
// the box's rewards.
TEST_F(DailyBoxPressTest, TheQuestBooksDailyPageListsTheCardAndTaskRowsInTheirOrder) {
  // Reads the shipped template from the source tree, so the paths the page binds are checked
  // against real content and not against the hand-built JSON above. An unreadable file gives empty
  // text.
  std::ifstream in(testsupport::SourceDir() / "content/ui/QuestInfoUI.tpl");
  std::stringstream text;
  text << in.rdbuf();
  engine::GameObject* book = Make(text.str());
  ASSERT_NE(book, nullptr);
  engine::GameObject* pageGO = widget_tools::Child(book, "QuestContainer/DailyContainer");
  ASSERT_NE(pageGO, nullptr);
  // Shown looks at the whole parent chain, so the page's container has to be active for any of its
  // buttons to count.
  pageGO->SetActive(true);
  DailyQuestPage page(pageGO);
  ASSERT_NE(page.GetRows(), nullptr);
  page.OnPreOpen();
  page.Refresh();
  // One frame passes before the names are read, so that a change made by a push has reached the
  // grid.
  auto order = [&] {
    clock.StepFrames(1);
    std::vector<std::string> names;
    for (engine::Transform* t : page.GetRows()->GetUIGrid()->GetChildList()) names.push_back(t->gameObject()->name());
    return names;
  };
  // The two task rows have no record yet and keep the name of their clone. Letters come after
  // digits in text order, which leaves them behind the cards.
  EXPECT_EQ(order(), (std::vector<std::string>{"800001", "800002", "800101", "QuestWidget(Clone)", "QuestWidget(Clone)"}))
      << "the cards are not bought; tasks without a record stay cleared";
  Task(3, 1, false);
  Task(7, 0, false);
  EXPECT_EQ(order(), (std::vector<std::string>{"200007", "800001", "800002", "800101", "810003"}))
      << "task 7 has no target: ready; task 3 under way";
  // Finishing task 3 renames its row from 810003 to 200003, which moves it from last place to
  // first, ahead of task 7.
  Task(3, 2, false);
  EXPECT_EQ(order(), (std::vector<std::string>{"200003", "200007", "800001", "800002", "800101"})) << "refreshed by the push";
  Task(3, 2, true);
  EXPECT_EQ(order().back(), "910003");
  ASSERT_NE(page.GetRow(3), nullptr);
  EXPECT_TRUE(Shown(page.GetRow(3)->GetDoneButton()));

  Activeness(45, 45, {1});
  EXPECT_TRUE(Shown(page.GetDailyBoxes()->GetItem(0).ONSprite.Get())) << "the box row follows the activeness push";
  // The answer carries only the box id. The 100 gold expected below is what the table holds for
  // box 1, so the rewards shown come from the config.
  pb::MsgDailyGetRwdBoxRes opened;
  opened.set_cfgid(1);
  Receive(MSG_DAILY_GETRWDBOX_RES, opened);
  ASSERT_NE(RewardUI::Instance(), nullptr);
  ASSERT_EQ(RewardUI::Instance()->GetRwdItemList().size(), 1u);
  EXPECT_EQ(RewardUI::Instance()->GetRwdItemList()[0].number, 100u) << "box 1's gold";

  // On an open page this push would turn the row back to 810003. That 910003 is still last shows
  // that a closed page no longer follows the pushes.
  page.OnPreClose();
  Task(3, 0, false);
  EXPECT_EQ(order().back(), "910003") << "a closed page keeps its rows";
}

}  // namespace
