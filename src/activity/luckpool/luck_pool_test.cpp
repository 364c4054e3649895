// The luck wheel's state keeper, the wheel's light paths and the draw buttons' refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/luckpool/luck_pool_ui.h"
#include "activity/luckpool/luck_pool_wheel.h"
#include "activity/luckpool/luck_wheel_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "net/values/value_mgr.h"
#include "proto/luck_wheel.pb.h"
#include "proto/readers/evolved_trail_reward.h"
#include "ui/ui_mgr.h"

namespace {

using activity_test::Activity;
using activity_test::List;
using activity_test::Reward;
using activity_test::Thing;

// The wheel's state push: draws left, the activity's draws and the boxes taken.
pb::MsgLuckWheelSync LuckWheelSyncOf(std::uint32_t left, std::uint32_t draws, const std::vector<std::uint32_t>& boxes) {
  // The luck points, diamonds and today's count are fixed, so tests vary just the draws left, the
  // activity's draws and the claimed boxes.
  pb::MsgLuckWheelSync sync;
  sync.set_leftdraw(left);
  sync.set_luckpoint(7);
  for (const std::uint32_t b : boxes) sync.add_getboxrwdid(b);
  sync.set_paydiamondnumber(0);
  sync.set_todaygetdrawcnt(1);
  sync.set_atydrawnumber(draws);
  return sync;
}

// Brings the manager up after the base fixture and takes it down before it, so that each test
// starts without a push from the one before.
class LuckWheelMgrTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    LuckWheelMgr::Instance().Init();
  }
  void TearDown() override {
    Disconnect();
    LuckWheelMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  static void Push(std::uint32_t left, std::uint32_t draws, std::vector<std::uint32_t> boxes) {
    Receive(MSG_LUCKWHEEL_SYNC, LuckWheelSyncOf(left, draws, boxes));
  }
  // Ids in stored order, the first being the newest winner.
  static std::vector<std::uint32_t> WinnerIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& w : LuckWheelMgr::Instance().GetPlayerRwdInfo()) ids.push_back(w.atyrwdid());
    return ids;
  }
};

// Without a push the boxes read as claimed, and this is what keeps IsCanGetBoxRwd() and the red
// point false before the server has said anything.
TEST_F(LuckWheelMgrTest, BeforeAPushNothingCanBeDrawnAndEveryBoxCountsAsClaimed) {
  const LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  EXPECT_FALSE(mgr.HasPush());
  EXPECT_EQ(mgr.GetLeftDraw(), 0u);
  EXPECT_FALSE(mgr.IsCanDraw());
  EXPECT_TRUE(mgr.IsGetBoxRwdId(101));
  EXPECT_FALSE(mgr.IsCanGetBoxRwd());
  EXPECT_FALSE(mgr.IsHaveRedpoint());
}

TEST_F(LuckWheelMgrTest, TheWinnersReplyIsReversedAndOwnDrawsGoInFrontLastFirst) {
  pb::MsgLuckyWheelServerPlayerGetRwdRes res;
  for (const std::uint32_t id : {1u, 2u, 3u}) {
    auto* w = res.add_serverplayerrwdinfo();
    w->set_playername("other");
    w->set_atyrwdid(id);
  }
  int raised = 0;
  const auto token = LuckWheelMgr::Instance().OnPlayerRwdInfoAction.Add([&raised] { ++raised; });
  Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, res);
  // The reply lists 1, 2, 3 and is kept as 3, 2, 1. Own draws 8 and 9 then go in front one by one,
  // so the later one, 9, ends up first.
  EXPECT_EQ(WinnerIds(), (std::vector<std::uint32_t>{3, 2, 1}));
  LuckWheelMgr::Instance().HandMadeNotice({8, 9});
  EXPECT_EQ(WinnerIds(), (std::vector<std::uint32_t>{9, 8, 3, 2, 1}));
  // An empty notice must not raise the event: the count stays at 2, one for the reply and one for
  // the notice with 8 and 9.
  LuckWheelMgr::Instance().HandMadeNotice({});
  EXPECT_EQ(raised, 2);
  LuckWheelMgr::Instance().OnPlayerRwdInfoAction.Remove(token);
}

TEST_F(LuckWheelMgrTest, ABoxIsClaimableFromItsDrawCountUntilClaimed) {
  // Two boxes of reward type 1: id 101 needs 10 draws and id 102 needs 30.
  ReceiveList(List({Activity(23, true, 1,
                             {Reward(1, 101, {Thing(1, 100)}, 10), Reward(1, 102, {Thing(1, 200)}, 30)})}));
  struct Case {
    std::uint32_t draws;
    std::vector<std::uint32_t> claimed;
    bool claimable;
  };
  // 9 draws reach no box; 10 reach box 101 until it is claimed; 30 reach box 102 with 101 already
  // taken; at 45 both are claimed. The boundary counts as reached.
  for (const Case& c : {Case{9, {}, false}, Case{10, {}, true}, Case{10, {101}, false}, Case{30, {101}, true}, Case{45, {101, 102}, false}}) {
    // No draws are left in these cases, so the red point can come from the boxes alone.
    Push(0, c.draws, c.claimed);
    EXPECT_EQ(LuckWheelMgr::Instance().IsCanGetBoxRwd(), c.claimable) << c.draws << " draws";
    EXPECT_EQ(LuckWheelMgr::Instance().IsHaveRedpoint(), c.claimable);
  }
  // The opposite case: no box is in reach at 0 draws, and a single draw left is enough for the red
  // point.
  Push(1, 0, {});
  EXPECT_TRUE(LuckWheelMgr::Instance().IsHaveRedpoint());
}

TEST_F(LuckWheelMgrTest, ADrawAnswerIsRelayedAndTheRequestsCarryTheirFields) {
  std::vector<std::uint32_t> got;
  const auto token = LuckWheelMgr::Instance().OnDrawResAction.Add([&got](const std::vector<std::uint32_t>& ids) { got = ids; });
  pb::MsgLuckWheelDrawRes res;
  // The same reward drawn twice has to arrive twice; merging duplicates would lose a win.
  res.add_rwdid(4);
  res.add_rwdid(4);
  Receive(MSG_LUCKWHEEL_DRAW_RES, res);
  EXPECT_EQ(got, (std::vector<std::uint32_t>{4, 4}));
  LuckWheelMgr::Instance().OnDrawResAction.Remove(token);
  LuckWheelMgr::Instance().DrawReq(true);
  LuckWheelMgr::Instance().GetBoxRwdReq(102);
  // The requests are taken in the order they were sent: the ten-draw first, then the claim of box
  // 102.
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(Parse<pb::MsgLuckWheelDrawReq>(sent[0]).istendraw());
  EXPECT_EQ(Parse<pb::MsgLuckWheelGetBoxRwdReq>(sent[1]).boxrwdid(), 102u);
}

std::array<std::int32_t, 16> RingIds() {
  std::array<std::int32_t, 16> ids{};
  for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<std::int32_t>(k + 1);
  return ids;
}

// Checks lengths as well as ends. From 1 to 6 with three laps: 48 lap steps, then cells 15, 0, 1,
// 2, 3, 4, 5 make 55. From 4 to 2 without laps: cells 3 to 15 are 13 steps, and 0 and 1 make 15.
// From 7 to 7 the light runs once round, 17 steps with both ends counted. An unknown end leaves
// just the 48 lap steps, an unknown start no path.
TEST(LuckPoolWheelTest, ThePathsRunTheirLapsAndOnToTheWonCell) {
  struct Case {
    std::uint32_t start, end;
    std::int32_t laps;
    std::size_t steps;
    std::size_t first, last;
  };
  // Ids are positions + 1: three laps restart from the last cell, then run to the won one.
  for (const Case& c : {Case{1, 6, 3, 55, 0, 5}, Case{1, 16, 3, 65, 0, 15}, Case{4, 2, 0, 15, 3, 1}, Case{7, 7, 0, 17, 6, 6},
                        Case{1, 99, 3, 48, 0, 15}, Case{99, 3, 0, 0, 0, 0}}) {
    const std::vector<std::size_t> path = LuckPoolWheelWidget::PathPositions(RingIds(), c.start, c.end, c.laps);
    ASSERT_EQ(path.size(), c.steps) << c.start << " to " << c.end;
    // An empty path has no front() or back() to compare.
    if (path.empty()) continue;
    EXPECT_EQ(path.front(), c.first);
    EXPECT_EQ(path.back(), c.last);
  }
  std::array<std::int32_t, 16> unbound{};
  // No cell carries id 1 when all hold -1, so the start is not found and the path stays empty.
  unbound.fill(-1);
  EXPECT_EQ(LuckPoolWheelWidget::PathPositions(unbound, 1, 1, 0).size(), 0u);
}

TEST(LuckPoolButtonsTest, TheRefusalsComeInTheirOrderAndTheDigitsKeepTheLastThree) {
  // The bought count is checked before today's. With a cap of 5, a count of 5 already refuses;
  // below the cap on both, the charge offer is left.
  EXPECT_EQ(LuckPoolRefusalFor(5, 5, 3), LuckPoolDrawRefusal::DailyCapBought);
  EXPECT_EQ(LuckPoolRefusalFor(5, 2, 5), LuckPoolDrawRefusal::DailyCapToday);
  EXPECT_EQ(LuckPoolRefusalFor(5, 2, 3), LuckPoolDrawRefusal::OfferCharge);
  EXPECT_EQ(LuckPoolDigits(7), (std::array<std::uint32_t, 3>{0, 0, 7}));
  // 1234 loses its thousands digit, while 7 is padded with zeros to three digits.
  EXPECT_EQ(LuckPoolDigits(1234), (std::array<std::uint32_t, 3>{2, 3, 4}));
}

}  // namespace

namespace {

// The window on its shipped template, with a wheel of 16 cells and five boxes at 10, 30, 60, 100
// and 150 draws.
class LuckPoolUITest : public ActivityMgrTest {
 protected:
  // Builds what the window reads: message text, values, the reward hooks and one activity with
  // both cells and boxes. The list is received before the window's resources load, so the first
  // refresh finds the activity.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<LuckPoolUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    ActivityMgrTest::SetUp();
    // The winner row's text takes the player, the reward's name and the count, in this order.
    Messages("LuckPoolRightContainer_0\t{0} won {1} x{2}\n");
    ValueMgr::Instance().Init();
    LuckWheelMgr::Instance().Init();
    // The reward screen reads the drawn cells' rewards from the activity, as the assembled client has it.
    RewardPorts::Instance().getAtyMsgRwdItem = [](std::uint32_t type, std::uint32_t rwdType, std::uint32_t id) {
      return ActivityInfoMgr::Instance().GetAtyMsgRwdItem(type, rwdType, id);
    };
    EvolvedTrailRewardRoute::Instance().activityThingRewards = [](const auto& things) {
      std::vector<RewardItem> items;
      // Things that do not convert to a reward come back as empty optionals and are left out.
      for (const std::optional<RewardItem>& item : ActivityTool::GetRewardItemByThingList(things)) {
        if (item) items.push_back(*item);
      }
      return items;
    };
    pb::MsgActivityInfo wheel = activity_test::Activity(23, true);
    // The window shows param1 as the purchase number and takes param2 as the daily cap, here 60
    // and 10.
    wheel.set_param1(60);
    wheel.set_param2(10);
    // Cells are reward type 0 with ids 1 to 16, so id k sits at position k - 1 and id 99 is on no
    // cell.
    for (std::uint32_t k = 1; k <= 16; ++k) *wheel.add_msgatyrwditem() = activity_test::Reward(0, k, {activity_test::Thing(1, 100 * k)});
    const std::uint32_t needs[] = {10, 30, 60, 100, 150};
    // Boxes are reward type 1 with ids 101 to 105, each with its draw count as the condition.
    for (std::uint32_t k = 0; k < 5; ++k) {
      *wheel.add_msgatyrwditem() = activity_test::Reward(1, 101 + k, {activity_test::Thing(2, 10)}, static_cast<float>(needs[k]));
    }
    pb::MsgActivityInfoRes list;
    *list.add_msgatyinfos() = wheel;
    ReceiveList(list);
    ui = LuckPoolUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
  }
  void TearDown() override {
    // The window closes first, because closing unsubscribes it from LuckWheelMgr, which is
    // released below. The null check matters since TearDown() also runs when the assertion in
    // SetUp() failed.
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    // The hooks sit on singletons that outlive the test, so they are reset here.
    RewardPorts::Instance().getAtyMsgRwdItem = nullptr;
    EvolvedTrailRewardRoute::Instance().activityThingRewards = nullptr;
    Disconnect();
    LuckWheelMgr::Instance().Release();
    ValueMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  static void Wheel(std::uint32_t left, std::uint32_t draws, std::vector<std::uint32_t> boxes) {
    Receive(MSG_LUCKWHEEL_SYNC, LuckWheelSyncOf(left, draws, boxes));
  }
  // Asks for activity in the hierarchy, so an object under a hidden parent counts as not shown,
  // and so does a missing path.
  bool Shown(const char* path) const {
    const engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    return go != nullptr && go->activeInHierarchy();
  }
  LuckPoolUI* ui = nullptr;
};

TEST_F(LuckPoolUITest, TheWindowShowsTheRedPointsTheBoxesAndTheBar) {
  // Nine draws left light the single button but not the ten-draw one. 45 draws with box 101
  // claimed leave the 30 box claimable and 60, 100 and 150 locked.
  Wheel(9, 45, {101});
  ui->SetVisible(true, false);
  clock.Step(0.05f);
  EXPECT_TRUE(Shown("CenterContainer/ButtonContainer/Button1/Redpoint"));
  EXPECT_FALSE(Shown("CenterContainer/ButtonContainer/Button5/Redpoint"));
  LuckPoolBottomWidget* boxes = ui->GetRightContainer()->GetBottomWidget();
  using S = LuckPoolBottomItem::State;
  std::vector<S> states;
  for (const auto& item : boxes->GetItems()) states.push_back(item->GetState());
  EXPECT_EQ(states, (std::vector<S>{S::Claimed, S::Claimable, S::Locked, S::Locked, S::Locked}));
  // 45 lies halfway between the boxes at 30 and 60, whose marks are 0.365 and 0.59: 0.365 + 0.225
  // / 2 = 0.4775.
  EXPECT_NEAR(boxes->GetBarValue(), 0.4775f, 1e-4f);
  // A push while the window is open has to reach it. Ten draws left light the second red point,
  // and 200 draws lie past the last box, so the bar stops at full.
  Wheel(10, 200, {});
  EXPECT_TRUE(Shown("CenterContainer/ButtonContainer/Button5/Redpoint"));
  EXPECT_FLOAT_EQ(boxes->GetBarValue(), 1.0f);
}

TEST_F(LuckPoolUITest, ADrawRunsTheLightBehindTheMarkAndPutsTheWinAtTheTop) {
  Wheel(1, 0, {});
  ui->SetVisible(true, false);
  clock.Step(0.05f);
  std::vector<std::string> opened;
  // Added after the window opened, so its own opening is not among the recorded screens.
  const auto token = UIMgr::Instance().OnOpenUIAction.Add([&opened](BaseUI* opening) { opened.push_back(opening->ResourceName()); });
  pb::MsgLuckWheelDrawRes res;
  res.add_rwdid(6);
  Receive(MSG_LUCKWHEEL_DRAW_RES, res);
  EXPECT_TRUE(ui->IsDrawing());
  ASSERT_NE(ui->GetMarkObject(), nullptr);
  EXPECT_TRUE(ui->GetMarkObject()->activeSelf());
  // 55 steps, at most one a frame, then the hold of 2/3 s on the won cell.
  for (int i = 0; i < 60; ++i) clock.Step(0.02f);
  // 60 frames cover the 55 steps, but the few left over are far shorter than the hold, so the draw
  // is still running with the light on cell 5, the place of id 6.
  EXPECT_TRUE(ui->IsDrawing());
  const auto& cells = ui->GetLeftContainer()->GetWheelWidget()->GetItems();
  EXPECT_TRUE(cells[5]->IsLit());
  // The limit of 400 frames, 8 s of clock time, turns a draw that never ends into a failure
  // instead of a hang.
  for (int i = 0; i < 400 && ui->IsDrawing(); ++i) clock.Step(0.02f);
  EXPECT_FALSE(ui->IsDrawing());
  // Another 0.6 s pass so that a second reward screen opened late would be counted too.
  for (int i = 0; i < 30; ++i) clock.Step(0.02f);
  // The handler refers to the local vector, so it must be gone before the test returns.
  UIMgr::Instance().OnOpenUIAction.Remove(token);
  EXPECT_FALSE(ui->GetMarkObject()->activeSelf());
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "RewardUI"), 1) << opened.size() << " screens opened";
  // The light stays on the won cell alone beside the reward screen.
  EXPECT_TRUE(cells[5]->IsLit());
  // Exactly one lit cell shows that the refresh put out the rest of the trail.
  EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsLit(); }), 1);
  ASSERT_NE(RewardUI::Instance(), nullptr);
  EXPECT_TRUE(RewardUI::Instance()->IsVisible());
  EXPECT_EQ(RewardUI::Instance()->GetRwdItemList().size(), 1u);
  // No winners' reply was received in this test, so the one record is the player's own draw, and
  // the right half shows it as its one row.
  ASSERT_EQ(LuckWheelMgr::Instance().GetPlayerRwdInfo().size(), 1u);
  EXPECT_EQ(LuckWheelMgr::Instance().GetPlayerRwdInfo()[0].atyrwdid(), 6u);
  EXPECT_EQ(ui->GetRightContainer()->GetRowCount(), 1u);
}

// Id 99 gives the light no cell to run to, yet the draw has to finish and lift its mark, or the
// window would stay in the drawing state.
TEST_F(LuckPoolUITest, ADrawOfARewardOnNoCellLightsNothingAndStillEnds) {
  Wheel(1, 0, {});
  ui->SetVisible(true, false);
  clock.Step(0.05f);
  pb::MsgLuckWheelDrawRes res;
  res.add_rwdid(99);
  Receive(MSG_LUCKWHEEL_DRAW_RES, res);
  // At most 2 s of clock time, enough here because no light run has to be played.
  for (int i = 0; i < 100 && ui->IsDrawing(); ++i) clock.Step(0.02f);
  EXPECT_FALSE(ui->IsDrawing());
  ASSERT_NE(ui->GetMarkObject(), nullptr);
  EXPECT_FALSE(ui->GetMarkObject()->activeSelf());
  const auto& cells = ui->GetLeftContainer()->GetWheelWidget()->GetItems();
  EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsLit(); }), 0);
}

}  // namespace
