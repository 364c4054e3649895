// The gold zone follows the server's reports, and its farewell holds walking and scene changes
// until the tips band has shown every line, once the game is back in its main stage.
#include "modes/goldzone/gold_zone_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/gym_config.h"
#include "core/loop/stage_mgr.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_button.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/walk/walk_mgr.h"

namespace gold_zone_test {

// Feeds an encoded frame through the network manager instead of calling the handler, so
// registration and parsing are tested too and a released manager hears nothing.
void Report(std::uint32_t id, std::vector<std::uint32_t> beaten, std::uint32_t today, bool entered) {
  pb::MsgGoldZoneInfoSync info;
  info.set_id(id);
  for (auto npc : beaten) info.add_winnpc(npc);
  info.set_todayentercnt(today);
  info.set_isentered(entered);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GOLDZONE_INFO_SYNC, ProtocolTools::Encode(info)));
}

void ExitReply() {
  pb::MsgGoldStoneZoneExitRes res;
  res.set_isforceexit(false);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GOLDZONE_EXIT_RES, ProtocolTools::Encode(res)));
}

// Zone 1 lies in scene 3001.
class GoldZoneTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    // The stage changes below load scenes; the screens and the delegator live across them, as in the game.
    engine::DontDestroyOnLoad(uiRoot);
    engine::DontDestroyOnLoad(engine::GameObject::FindRoot("CoDelegator"));
    auto zone = std::make_shared<GoldZoneConfig>();
    zone->ID = 1;
    zone->SceneId = 3001;
    zone->CostItem = 7001;
    GoldZoneConfigMgr::Instance().config.Set(1, zone);
    // Takes the place of the network and keeps only the message type, in the order sent.
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    mgr.OnGoldZoneInfoAction.Add([this] { events.push_back("info"); });
    // Notes whether the zone was still set at the moment of the event; "exit out" shows that it
    // was cleared first.
    mgr.OnGoldZoneExitAction.Add([this] { events.push_back(std::string("exit ") + (mgr.IsInGoldStoneZone() ? "in" : "out")); });
    mgr.Init();
  }
  void TearDown() override {
    mgr.Release();
    GoldZoneConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  static void Stage(eGameStage stage) { (void)StageMgr::Instance().ForceSwitchStage(stage, "Stage" + std::to_string(stage)); }
  // The farewell holds walking and scene changes alike, so both must be open to count as free.
  static bool Free() { return WalkMgr::Instance().IsCanWalk() && WalkMgr::Instance().IsCanChangeScene(); }

  GoldZoneMgr& mgr = GoldZoneMgr::Instance();
  std::vector<MsgTypes> sent;
  std::vector<std::string> events;
};

TEST_F(GoldZoneTest, RequestsAreSentOnlyFromTheRightSideOfTheZone) {
  struct Case {
    std::uint32_t reportedZone;
    std::uint32_t enterZone;
    std::vector<MsgTypes> sent;
  };
  const Case cases[] = {
      {0, 1, {MSG_GOLDZONE_ENTER_REQ}},  // outside: enter goes, exit does not
      {0, 9, {}},                        // no row for zone 9
      {1, 1, {MSG_GOLDZONE_EXIT_REQ}},   // inside: exit goes, enter does not
  };
  for (const Case& c : cases) {
    Report(c.reportedZone, {}, 0, false);
    sent.clear();
    // Each case tries both requests, so the recorded list shows which one got through: enter from
    // outside, exit from inside, neither for a zone without a row.
    mgr.EnterReq(c.enterZone, true);
    mgr.Exit();
    EXPECT_EQ(sent, c.sent) << c.reportedZone << " " << c.enterZone;
  }
}

TEST_F(GoldZoneTest, ReportsSetTheStateAndALostConnectionForgetsTheZoneAndTodaysCount) {
  Report(1, {301, 302}, 2, true);
  ASSERT_TRUE(mgr.IsInGoldStoneZone());
  EXPECT_EQ(mgr.GetGoldZoneConfig()->SceneId, 3001u);
  EXPECT_EQ(mgr.GetWinNpcIdList(), (std::vector<std::uint32_t>{301, 302}));
  Report(1, {}, 2, true);
  EXPECT_TRUE(mgr.GetWinNpcIdList().empty());
  // Zone 0 is outside, with the counts still taken.
  Report(0, {303}, 3, false);
  EXPECT_FALSE(mgr.IsInGoldStoneZone());
  EXPECT_EQ(mgr.GetTodayFightCnt(), 3u);
  EXPECT_FALSE(mgr.IsEntered());
  Report(1, {303}, 3, true);
  // Drops the zone, the beaten NPCs and the count but leaves the entered flag as last reported. It
  // raises no info event, so the four events below match the four reports.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(mgr.IsInGoldStoneZone());
  EXPECT_TRUE(mgr.GetWinNpcIdList().empty());
  EXPECT_EQ(mgr.GetTodayFightCnt(), 0u);
  EXPECT_TRUE(mgr.IsEntered());
  EXPECT_EQ(events, (std::vector<std::string>{"info", "info", "info", "info"}));
}

TEST_F(GoldZoneTest, AfterTheExitWalkingIsHeldUntilTheMainStageAndEveryTipHasShown) {
  // The entry is cut at ";" into two tips that are shown one after the other.
  Messages("GoldZone_Leave\tThe guards salute you;Come back richer\n");
  // The farewell's routine waits for eGS_Main, so starting in the fight stage separates the hold,
  // which begins with the exit reply, from the tips, which come later.
  Stage(eGS_Fight);
  Report(1, {301}, 1, true);
  ExitReply();
  EXPECT_EQ(events.back(), "exit out");
  EXPECT_FALSE(mgr.IsInGoldStoneZone());
  EXPECT_TRUE(mgr.GetWinNpcIdList().empty());
  clock.StepFrames(20);
  EXPECT_EQ(SystemTip(), "");  // not yet in the main stage
  EXPECT_FALSE(Free());

  Stage(eGS_Main);
  // Leaves time for the routine to see the new stage and for the band to show the first line.
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), "The guards salute you");
  // A second exit reply while the tips run starts no second farewell.
  ExitReply();
  EXPECT_FALSE(Free());
  ReadSystemTip();
  EXPECT_EQ(SystemTip(), "Come back richer");
  EXPECT_FALSE(Free());
  ReadSystemTip();
  EXPECT_TRUE(Free());
  // Had the second exit reply queued another farewell, its tip would show within these frames.
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), "");
  EXPECT_TRUE(Free());
}

TEST_F(GoldZoneTest, OtherTipsOrALostConnectionEndTheFarewellsHold) {
  Messages("GoldZone_Leave\tBye\n");
  Stage(eGS_Main);
  ExitReply();
  clock.StepFrames(100);
  ASSERT_EQ(SystemTip(), "Bye");
  ASSERT_FALSE(Free());
  // Replacing the tips drops the farewell's completion without running it. The token it held
  // expires, and the waiting routine ends the hold on a following frame, hence the few steps
  // before the check.
  SystemTipsUI::Instance()->ShowTips({"Something else"}, nullptr, false);
  clock.StepFrames(3);
  EXPECT_EQ(SystemTip(), "Something else");
  EXPECT_TRUE(Free());

  ExitReply();
  clock.StepFrames(100);
  ASSERT_FALSE(Free());
  // Cancel clears the hold within the call, so no frame needs to pass before the check.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(Free());
}

TEST_F(GoldZoneTest, AnEmptyOrMissingFarewellEndsTheHoldAtOnce) {
  // With the main stage already reached, the routine does not wait and goes straight to reading
  // the message.
  Stage(eGS_Main);
  // Separators alone are no farewell either: no blank tip shows.
  for (const char* rows : {"GoldZone_Leave\t\n", "", "GoldZone_Leave\t;\n", "GoldZone_Leave\t;;\n"}) {
    // Removes the row of the round before; otherwise the "" case would still find an entry instead
    // of a missing one.
    MessageConfigMgr::Instance().config.Clear();
    // Cutting ";" gives two empty lines and ";;" gives three, and a text whose lines are all empty
    // counts as blank.
    Messages(rows);
    ExitReply();
    clock.StepFrames(3);
    EXPECT_TRUE(Free()) << "rows '" << rows << "'";
    const SystemTipsUI* tips = SystemTipsUI::Instance();
    EXPECT_FALSE(tips != nullptr && tips->IsVisible()) << "rows '" << rows << "'";
  }
}

TEST_F(GoldZoneTest, AnInitReleaseInitCycleHandlesEachMessageOnceAndHoldsOnce) {
  FieldLeaveAction* first = mgr.GetLeaveAction();
  mgr.Release();
  // Nothing is registered after Release, so this report must leave no event.
  Report(1, {}, 1, true);
  EXPECT_TRUE(events.empty());
  mgr.Init();
  // The same farewell object is used again, so its walk checks are not registered a second time.
  EXPECT_EQ(mgr.GetLeaveAction(), first);
  Report(1, {}, 1, true);
  EXPECT_EQ(events, std::vector<std::string>{"info"});
  Messages("GoldZone_Leave\tBye\n");
  Stage(eGS_Main);
  ExitReply();
  // One info and one exit: handlers registered twice would have doubled them.
  EXPECT_EQ(events.size(), 2u);
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), "Bye");
  // The entry has a single line, so one reading must be enough to end the hold.
  ReadSystemTip();
  EXPECT_TRUE(Free());
}

}  // namespace gold_zone_test
