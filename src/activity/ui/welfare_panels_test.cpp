// The welfare window's login, sign-in, level and food panels on the shipped window template, fed
// by the managers' pushes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "activity/manager/accumulate_login_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/daily_sign_mgr.h"
#include "activity/manager/level_reward_mgr.h"
#include "activity/stamina/stamina_test_support.h"
#include "activity/activity_test_support.h"
#include "activity/ui/activity_daily_sign_ui_module.h"
#include "activity/ui/activity_food_ui_module.h"
#include "activity/ui/activity_level_ui_module.h"
#include "activity/ui/activity_login_ui_module.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/level_reward.pb.h"
#include "proto/power.pb.h"
#include "proto/welfare.pb.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"

namespace {

using namespace activity_test;

// A missing control counts as not shown. Only the object's own active flag is read, so a hidden
// parent does not change the answer.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Each test fills the config tables it needs, builds one panel on its container in the loaded
// window, pushes server messages through the managers and then checks controls and sent frames.
class WelfarePanelsTest : public stamina_test::StaminaFixture {
 protected:
  void SetUp() override {
    StaminaFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    // The managers are started before any test pushes a message, since the panels read their state
    // from them.
    ActivityInfoMgr::Instance().Init();
    AccumulateLoginMgr::Instance().Init();
    DailySignMgr::Instance().Init();
    LevelRewardMgr::Instance().Init();
    window = ActivityWindow(uiRoot);
    ASSERT_NE(window, nullptr);
    Messages("ActivityDailySignUIModule_0\tsigned {0}\nActivityDailySignBoxWidget_0\topened\nActivityDailySignBoxWidget_1\tnot yet\n"
             "ActivityFoodWidget_0\t{0} for {1}?\nLackDiamond\tlack\n");
    // The detail display is replaced by a recorder, so a test can tell from the item ids which
    // presses would have shown details. The hide port does nothing, as only the showing is
    // checked.
    RewardPorts::Instance().showItemPress = [this](const RewardItem& r, engine::Vector3, std::int32_t) { pressed.push_back(r.id); };
    RewardPorts::Instance().hideItemPress = [] {};
    (void)TakeSent();
  }
  void TearDown() override {
    // The recorder captures this fixture, while the ports outlive it, so it must be taken out
    // before the fixture goes.
    RewardPorts::Instance().showItemPress = nullptr;
    RewardPorts::Instance().hideItemPress = nullptr;
    LevelRewardMgr::Instance().Release();
    DailySignMgr::Instance().Release();
    AccumulateLoginMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    // The config tables are singletons too; rows left in them would show up in the next test.
    AccumulateLoginConfigMgr::Instance().config.Clear();
    DailySignConfigMgr::Instance().config.Clear();
    DailySignBoxConfigMgr::Instance().Clear();
    LevelRewardConfigMgr::Instance().config.Clear();
    StaminaFixture::TearDown();
  }
  engine::GameObject* Container(const std::string& name) { return widget_tools::Child(window, "ActivityContainer/" + name); }
  // The types of the frames sent since the last call.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  static void OpenActivities(std::initializer_list<std::uint32_t> types) {
    pb::MsgActivityInfoRes list;
    for (std::uint32_t t : types) *list.add_msgatyinfos() = Activity(t, true);
    Receive(MSG_ACTIVITY_INFO_RES, list);
  }
  static void Item(std::uint32_t id, const std::string& name) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = name;
    ItemConfigMgr::Instance().config.Set(id, row);
  }

  engine::GameObject* window = nullptr;
  std::vector<std::uint32_t> pressed;
};

TEST_F(WelfarePanelsTest, LoginDaysShowClaimedReachedAndUnreachedAndOnlyAReachedDayClaims) {
  // Day, id and item number run in step, so each expected name and item can be worked out from the
  // id: day 3 gives item 1003, "Item 3".
  for (std::uint32_t id = 1; id <= 8; ++id) {
    auto row = std::make_shared<AccumulateLoginConfig>();
    row->Id = id;
    row->Days = id;
    row->rwdCfgMgr.ItemId = std::vector<std::uint32_t>{1000 + id};
    row->rwdCfgMgr.ItemNumber = std::vector<std::uint32_t>{1};
    AccumulateLoginConfigMgr::Instance().config.Set(id, row);
    Item(1000 + id, "Item " + std::to_string(id));
  }
  ActivityLoginUIModule panel(Container("LoginContainer"));
  EXPECT_FALSE(panel.IsHaveRedPoint()) << "no activity list yet";
  OpenActivities({6});
  pb::MsgAccumulateLoginSync sync;
  // Three login days with day 1 claimed: day 1 carries the mark, days 2 and 3 are reached and
  // selected, days 4 to 8 show neither.
  sync.set_logincnt(3);
  sync.add_getrwdid(1);
  Receive(MSG_ACCUMULATE_LOGIN_SYNC, sync);
  panel.SetVisible(true);
  EXPECT_TRUE(panel.IsHaveRedPoint());
  for (std::uint32_t id = 1; id <= 8; ++id) {
    ActivityLoginWidget* day = panel.GetWidget(id);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(Shown(day->GetMarkSprite()), id == 1) << id;
    EXPECT_EQ(Shown(day->GetSelectedSprite()), id == 2 || id == 3) << id;
    EXPECT_EQ(day->GetItemNameLabel()->text(), "Item " + std::to_string(id));
  }
  EXPECT_FALSE(panel.GetTomorrowGO()->activeSelf());

  struct Case {
    std::uint32_t day;
    bool tap;  // a tap, else a press alone
    bool claims;
  };
  // Covers a claimed day (1), unreached days (4 and 5) and reached days (2 and 3), with taps and
  // with presses alone. No answer is pushed after a claim, so the state stays the same for all
  // cases.
  const Case cases[] = {{1, true, false}, {4, true, false}, {1, false, false}, {5, false, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    pressed.clear();
    // The driver finds the day by its path of object names, so the path includes the name of the
    // loaded window.
    const std::string path = "UI Root/" + window->name() + "/ActivityContainer/LoginContainer/DayContainer/DayContainer" + std::to_string(c.day);
    if (c.tap) {
      ASSERT_TRUE(engine::UIDriver::Click(path));
    } else {
      ASSERT_TRUE(engine::UIDriver::Press(path, true));
      ASSERT_TRUE(engine::UIDriver::Press(path, false));
    }
    const std::vector<std::uint32_t> sent = SentTypes();
    // The whole list is compared, so a tap on day 3 must send one request, although it consists of
    // a press and a click.
    EXPECT_EQ(sent, c.claims ? std::vector<std::uint32_t>{MSG_ACCUMULATE_LOGIN_REWARD_REQ} : std::vector<std::uint32_t>{})
        << "day " << c.day << (c.tap ? " tap" : " press");
    // A press (a tap starts with one) that claims shows no details; one that does not shows the day's item.
    EXPECT_EQ(pressed, c.claims ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{1000 + c.day}) << c.day;
  }

  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_FALSE(panel.IsHaveRedPoint()) << "the count is cleared until the next push";
}

TEST_F(WelfarePanelsTest, SignInMasksTheSignedDaysMarksTodayAndFillsTheBarBetweenTheBoxes) {
  for (std::uint32_t id = 1; id <= 10; ++id) {
    auto row = std::make_shared<DailySignConfig>();
    row->Id = id;
    row->rwdCfgMgr.GetGold = 100 * id;
    // Day 6 alone has a double value, so the badge must show there with "V2" and on no other day.
    row->VipDouble = id == 6 ? 2 : 0;
    DailySignConfigMgr::Instance().config.Set(id, row);
  }
  // The boxes open at 7, 15 and 25 signed days; the bar values and the box states below follow
  // from these steps.
  for (const auto& [id, days] : {std::pair{1u, 7u}, std::pair{2u, 15u}, std::pair{3u, 25u}}) {
    auto box = std::make_shared<DailySignBoxConfig>();
    box->Id = id;
    box->SignDay = days;
    box->rwdCfgMgr.GetGold = 1000;
    DailySignBoxConfigMgr::Instance().config.Set(id, box);
  }
  ActivityDailySignUIModule panel(Container("SignInConainer"));
  // Each push replaces the whole sign-in state, so the cases below can go up or down in signed
  // days freely.
  const auto push = [](std::uint32_t total, bool today) {
    pb::MsgDailySignSync sync;
    sync.set_totalsign(total);
    sync.set_istodaysign(today);
    sync.set_month(0);
    Receive(MSG_DAILY_SIGN_INFO_SYNC, sync);
  };
  push(5, false);
  panel.SetVisible(true);
  // Reading the sent frames also takes them away, so the click checks further down start from
  // nothing.
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_DAILY_SIGN_SIGN_REQ}) << "opening signs";
  EXPECT_TRUE(panel.IsHaveRedPoint());
  EXPECT_EQ(panel.GetSignNumberLabel()->text(), "signed 5");

  struct Case {
    bool today;
    std::uint32_t marked;
  };
  // With five days signed, the highlighted day is the next one, 5 + 1 = 6, while today is
  // unsigned, and day 5 itself once today is signed.
  for (const Case& c : {Case{false, 6}, Case{true, 5}}) {
    push(5, c.today);
    EXPECT_EQ(panel.IsHaveRedPoint(), !c.today);
    for (std::uint32_t id = 1; id <= 10; ++id) {
      ActivityDailySignGridItem* cell = panel.GetDayGrid()->GetValue(id);
      ASSERT_NE(cell, nullptr);
      // The mark covers days 1 to 5 in both cases; only the highlight and the red point depend on
      // today.
      EXPECT_EQ(Shown(cell->GetMarkSprite()), id <= 5) << id;
      EXPECT_EQ(Shown(cell->GetSignedBgSprite()), id == c.marked) << id;
      EXPECT_EQ(Shown(cell->GetVipSprite()), id == 6);
      // Adding 1000 gives the names equal length, so sorting by name matches the day order: "1010"
      // comes after "1002", while "10" would come before "2".
      EXPECT_EQ(cell->GetGameObject()->name(), std::to_string(1000 + id));
    }
    EXPECT_EQ(panel.GetDayGrid()->GetValue(6)->GetVipInfoLabel()->text(), "V2");
    // A signed day, the next day and a later day. Only day 6 may send, and only while today is
    // unsigned.
    for (std::uint32_t id : {4u, 6u, 7u}) {
      clock.StepSeconds(10.0f);  // past any earlier click's lock
      // The tick follows the clock step so that the manager gets to see the new time and can
      // release the lock.
      UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
      ASSERT_TRUE(engine::UIDriver::Click(panel.GetDayGrid()->GetValue(id)->GetGameObject()));
      const bool signs = !c.today && id == 6;
      EXPECT_EQ(SentTypes(), signs ? std::vector<std::uint32_t>{MSG_DAILY_SIGN_SIGN_REQ} : std::vector<std::uint32_t>{})
          << id << " today signed " << c.today;
    }
  }

  struct Bar {
    std::uint32_t total;
    float value;
    bool box1Lit;
  };
  // Eleven days lie halfway between the boxes at 7 and 15. The expected 0.4335 is not the plain
  // ratio 11 / 25 = 0.44, which would miss the tolerance. Thirty days are past the last box and
  // must stop at 1.
  for (const Bar& b : {Bar{11, 0.4335f, true}, Bar{0, 0.0f, false}, Bar{30, 1.0f, true}}) {
    push(b.total, true);
    EXPECT_NEAR(widget_tools::Control<engine::UIProgressBar>(Container("SignInConainer"), "TopContainer/NewProgressBar")->value(), b.value,
                1e-4f)
        << b.total;
    EXPECT_EQ(Shown(panel.GetBoxWidget(0)->GetLightSprite()), b.box1Lit) << b.total;
  }

  // Box 1 at 30 signed days: opened once; after that, and for a box not reached, a hint.
  push(6, true);
  // Six signed days are one short of the first box, so the click gives a hint and sends no
  // request.
  hints.clear();
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetBoxWidget(0)->GetGameObject()));
  EXPECT_TRUE(SentTypes().empty());
  EXPECT_EQ(hints, std::vector<std::string>{"not yet"});
  EXPECT_FALSE(engine::UIDriver::IsHittable(panel.GetBoxWidget(0)->GetGameObject())) << "a hint keeps the lock";
  pb::MsgDailySignSync opened;
  opened.set_totalsign(8);
  opened.set_istodaysign(true);
  opened.set_month(0);
  // Eight days are enough for the box that needs 7, but its id is in the opened list, so it shows
  // the off sprite and no longer the light.
  opened.add_getboxcfgid(1);
  Receive(MSG_DAILY_SIGN_INFO_SYNC, opened);
  EXPECT_TRUE(Shown(panel.GetBoxWidget(0)->GetOffSprite()));
  EXPECT_FALSE(Shown(panel.GetBoxWidget(0)->GetLightSprite()));
  // The hint before left the box locked, so time has to pass before the second click can reach it.
  clock.StepSeconds(10.0f);
  UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetBoxWidget(0)->GetGameObject()));
  // The earlier hint is still in the list, so only the last one is looked at.
  EXPECT_EQ(hints.back(), "opened");
  EXPECT_TRUE(SentTypes().empty());
}

TEST_F(WelfarePanelsTest, LevelRowsSortClaimableThenUnreachedThenClaimedWithTheirOwnRewards) {
  // With the player at level 20 and row 1 claimed, the rows needing 10, 20 and 30 give one
  // claimed, one claimable and one unreached row.
  for (const auto& [id, level] : {std::pair{1u, 10u}, std::pair{2u, 20u}, std::pair{3u, 30u}}) {
    auto row = std::make_shared<LevelRewardConfig>();
    row->Id = id;
    row->Level = level;
    row->rwdCfgMgr.GetGold = 100 * id;
    row->rwdCfgMgr.GetDiamond = id;
    LevelRewardConfigMgr::Instance().config.Set(id, row);
  }
  Level(20);
  OpenActivities({5});
  pb::MsgLevelRewardInfoSync sync;
  sync.add_getrwdid(1);
  Receive(MSG_LEVEL_REWARD_INFO_SYNC, sync);
  ActivityLevelUIModule panel(Container("LevelContainer"));
  panel.SetVisible(true);
  EXPECT_TRUE(panel.IsHaveRedPoint());
  struct Row {
    std::uint32_t id;
    std::string name;
    bool button, claimed;
    std::optional<std::string> progress;
  };
  // The first digit of a name is the group, 1 claimable, 2 unreached, 3 claimed, and the rest is
  // the id. Sorted by name, 1002, 2003 and 3001 put row 2 on top, then row 3, then row 1.
  const Row rows[] = {{1, "3001", false, true, std::nullopt}, {2, "1002", true, false, std::nullopt}, {3, "2003", false, false, "20/30"}};
  for (const Row& r : rows) {
    ActivityLevelUIWidget* w = panel.GetGrid()->GetValue(r.id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetGameObject()->name(), r.name);
    EXPECT_EQ(Shown(w->GetRwdButton()), r.button) << r.id;
    EXPECT_EQ(Shown(w->GetRwdSprite()), r.claimed) << r.id;
    EXPECT_EQ(Shown(w->GetNoFinishLabel()), r.progress.has_value()) << r.id;
    // Only the unreached row has a progress text, the player's level over the needed one; for the
    // others the label just has to be hidden.
    if (r.progress) {
      EXPECT_EQ(w->GetNoFinishLabel()->text(), *r.progress);
    }
    // The first pet has no partner entry: the row's gold and diamonds alone.
    EXPECT_TRUE(w->GetRewardWidget(0)->IsVisible());
    EXPECT_TRUE(w->GetRewardWidget(1)->IsVisible());
    // Gold and diamonds fill the first two places, so the third has nothing to show.
    EXPECT_FALSE(w->GetRewardWidget(2)->IsVisible());
  }
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetGrid()->GetValue(2)->GetRwdButton()->gameObject()));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the config id 2, which differs from the row's level, 20, and from its
  // place at the top of the list.
  EXPECT_EQ(Parse<pb::MsgLevelRewardGetRewardReq>(sent[0]).cfgid(), 2u);
}

TEST_F(WelfarePanelsTest, MealSlotsFollowTheServerHourAndADiamondMealNeedsItsDiamonds) {
  // The first meal runs from 12 to 14, the second from 18 to 20, and the last column is the price
  // of 20 diamonds that the label shows.
  Windows("1\t12\t14\t50\t20\n2\t18\t20\t50\t20\n");
  const auto taken = [](bool first) {
    pb::MsgPowerTimeFreshSync sync;
    // Both meals are in each push, but only the first can be marked as taken; the second stays
    // open throughout.
    for (std::uint32_t id : {1u, 2u}) {
      auto* w = sync.add_timefreshinfo();
      w->set_id(id);
      w->set_isget(first && id == 1);
    }
    Receive(MSG_POWER_TIME_FRESH_SYNC, sync);
  };
  taken(false);
  ActivityFoodUIModule panel(Container("FoodContainer"));
  // There are two meals for three slots. The text the third one starts with is kept to show later
  // that no refresh touches it.
  const std::string third = panel.GetWidget(2)->GetTimeLabel()->text();
  struct Case {
    std::uint32_t hour;
    bool firstTaken;
    bool get, diamond, gray, got, red;
    std::string time;
  };
  // For the first meal: 13:30 is inside and free to take, 15:30 is past and costs diamonds, 11:30
  // is too early, and the last case is inside but taken. The time is coloured whenever the hour is
  // inside, taken or not, while the red point needs a meal that can be had for free.
  const Case cases[] = {
      {13, false, true, false, false, false, true, "[2EF28AFF]12:00-14:00[-]"},
      {15, false, false, true, false, false, false, "12:00-14:00"},
      {11, false, false, false, true, false, false, "12:00-14:00"},
      {13, true, false, false, false, true, false, "[2EF28AFF]12:00-14:00[-]"},
  };
  for (const Case& c : cases) {
    Hour(c.hour, 30);
    taken(c.firstTaken);
    panel.SetVisible(true);
    // The tick comes after the panel is shown, so the checks see the state worked out for the hour
    // just set.
    panel.OnTimeEvent(eTimeEventType::eTET_Second);
    ActivityFoodWidget* slot = panel.GetWidget(0);
    EXPECT_EQ(Shown(slot->GetButton()), c.get) << c.hour;
    EXPECT_EQ(Shown(slot->GetByDiamondButton()), c.diamond) << c.hour;
    EXPECT_EQ(Shown(slot->GetGrayButton()), c.gray) << c.hour;
    EXPECT_EQ(Shown(slot->GetGotSprite()), c.got) << c.hour;
    EXPECT_EQ(Shown(slot->GetTopSprite()), !c.got) << c.hour;
    EXPECT_EQ(slot->GetTimeLabel()->text(), c.time) << c.hour;
    EXPECT_EQ(slot->GetDiamondLabel()->text(), "20");
    EXPECT_EQ(panel.IsHaveRedPoint(), c.red) << c.hour;
    // The latest hour in the table is 15:30, before the second meal begins at 18, so its gray
    // button holds in every case.
    EXPECT_TRUE(Shown(panel.GetWidget(1)->GetGrayButton())) << "the evening meal is ahead";
    EXPECT_EQ(panel.GetWidget(2)->GetTimeLabel()->text(), third) << "no third meal: its slot is left alone";
    // Hiding the panel makes the next case open it again with its own hour.
    panel.SetVisible(false);
  }

  // Both passed and not taken: a diamond meal asks, then wants its diamonds (20 each).
  Hour(21, 0);
  taken(false);
  panel.SetVisible(true);
  for (const std::size_t slot : {std::size_t{0}, std::size_t{1}}) {
    // Ten diamonds are less than the price of 20, and 20 are exactly enough, so the two slots test
    // both sides of the limit.
    Diamonds(slot == 0 ? 10 : 20);
    hints.clear();
    ASSERT_TRUE(engine::UIDriver::Click(panel.GetWidget(slot)->GetByDiamondButton()->gameObject()));
    // The question box needs some frames to come up after the click.
    clock.StepFrames(5);
    MessageBoxUI* box = MessageBoxUI::Instance();
    ASSERT_NE(box, nullptr);
    // The box opens even with too few diamonds: the amount is checked only after the player has
    // said yes.
    ASSERT_TRUE(box->IsVisible());
    auto* yes = EngineExtends::GetChildControl<engine::UIButton>(box->GetParentGO(), "YesButton");
    ASSERT_NE(yes, nullptr);
    yes->onClick.Invoke();
    clock.StepFrames(3);
    const std::vector<SentFrame> sent = TakeSent();
    if (slot == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{"lack"});
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_POWER_GET_POWER_USE_DIAMOND_REQ));
      // Slot 1 counts from 0 and stands for the meal with id 2, and the request must carry the id.
      EXPECT_EQ(Parse<pb::MsgPowerGetPowerUseDiamondReq>(sent[0]).id(), 2u);
      EXPECT_TRUE(hints.empty());
    }
  }
  panel.SetVisible(false);
}

}  // namespace
