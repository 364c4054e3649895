/*
 * Drives the manager with test screens and a stepped clock, then reads back which screens are
 * visible. The fixture takes it through loading and into the main stage, so tests start with
 * filled lists and the startup checks behind them. It does not call Run: tests of the periodic
 * pass add it to the frame driver themselves, and in the others a change comes from an event or a
 * direct call.
 */
#include "mainui/hud/main_scene_ui_mgr.h"

#include <gtest/gtest.h>

#include "mainui/hud/main_scene_screens.h"
#include "mainui/hud/main_ui_test_support.h"
#include "proto/broadcast.pb.h"
#include "ui/dialog/brocast_mgr.h"

namespace {

// Implements the interface that ApplyRow looks for with dynamic_cast, so a test can switch the
// hold on the bar through a plain field.
class StandInCurrencyUI : public StandInUI, public ICurrencyBarUI {
 public:
  bool openByOther = false;
  bool IsOpenByOtherUI() const override { return openByOther; }
};

class StandInNearbyPetUI : public StandInUI, public INearbyPetBarUI {
 public:
  bool pets = false;
  bool HasNearbyPets() const override { return pets; }
};

// Refuses from the start, so registering it is already a veto until a test sets allow.
class Veto : public IMainSceneUICheck {
 public:
  bool allow = false;
  bool IsCanOpenMainSceneUI() override { return allow; }
};

class MainSceneUIMgrTest : public MainUITest {
 protected:
  void SetUp() override {
    // OtherUI is missing from kMainSceneUINames and serves as the screen outside the main scene.
    // Listed names that have no screen, such as QuestUI, are skipped when the list is filled.
    for (const char* name : {"PlayerHeadUI", "ChatMiniUI", "MainIconUI", "MiniMapUI", "OtherUI"}) Register(name);
    Register<StandInCurrencyUI>("CurrencyUI");
    Register<StandInNearbyPetUI>("NearbyPetUI");
    Register<StandInRepelUI>("SomeRepelUI");
    MainUITest::SetUp();
    // IsAllRepedUIClose sees only screens handed to AddSceneRepelUI, so the repel test depends on
    // this route.
    UIFrameworkHooks::Instance().addSceneRepelUI = [](BaseUI* ui) { MainSceneUIMgr::Instance().AddSceneRepelUI(ui); };
    for (const char* name : {"PlayerHeadUI", "ChatMiniUI", "MainIconUI", "MiniMapUI", "OtherUI"}) StandIn(name);
    currency = StandIn<StandInCurrencyUI>("CurrencyUI");
    nearby = StandIn<StandInNearbyPetUI>("NearbyPetUI");
    // Init subscribes to the load event and so has to come before Invoke; the step after it gives
    // the filling coroutine a frame to run.
    mgr.Init();
    GameProcessMgr::Instance().OnResourceLoadFinishedAction.Invoke();
    clock.Step();
    EnterMain();
    // The recheck comes after 1.0 s and its show after another 0.2 s.
    clock.StepSeconds(1.2f);  // past the main stage's second look
  }
  void TearDown() override {
    mgr.Release();
    MainUITest::TearDown();
  }
  static bool Shown(const char* name) { return UIMgr::Instance().GetUI(name)->IsVisible(); }
  void ShowAll() {
    mgr.SetVisible(true);
    clock.StepFrames(3);
  }

  MainSceneUIMgr& mgr = MainSceneUIMgr::Instance();
  StandInCurrencyUI* currency = nullptr;
  StandInNearbyPetUI* nearby = nullptr;
};

TEST_F(MainSceneUIMgrTest, TheListHoldsTheScreensOfThisBuildInTheFixedOrder) {
  std::vector<BaseUI*> expected;
  // The order is that of the manager's name table, not of registration: CurrencyUI is registered
  // after MiniMapUI but stands second.
  for (const char* name : {"PlayerHeadUI", "CurrencyUI", "BrocastUI", "NearbyPetUI", "ChatMiniUI", "MainIconUI", "MiniMapUI"}) {
    expected.push_back(UIMgr::Instance().GetUI(name));
  }
  EXPECT_EQ(mgr.GetMainSceneUI(), expected);
}

TEST_F(MainSceneUIMgrTest, ARepelScreenHidesAtOnceAndItsCloseShowsAgainTwoTenthsLater) {
  ShowAll();
  ASSERT_TRUE(Shown("PlayerHeadUI"));
  BaseUI* repel = StandIn<StandInRepelUI>("SomeRepelUI");
  repel->SetVisible(true, false);
  // No frame is stepped before this check, because the hide happens within the opening call.
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  EXPECT_FALSE(mgr.IsAllRepedUIClose());
  clock.StepFrames(3);
  repel->SetVisible(false, false);
  clock.StepFrames(2);  // the close lands at the end of a frame
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  // Passes the 0.2 s show delay, which the two frames before did not. Run is not driven here, so
  // the close event alone brings the scene back.
  clock.StepSeconds(0.25f);
  EXPECT_TRUE(Shown("PlayerHeadUI"));
  EXPECT_TRUE(Shown("ChatMiniUI"));
}

TEST_F(MainSceneUIMgrTest, OnlyTheCloseOfAScreenOutsideTheMainSceneShowsIt) {
  BaseUI* other = StandIn("OtherUI");
  for (BaseUI* closing : {UIMgr::Instance().GetUI("ChatMiniUI"), other}) {
    SCOPED_TRACE(closing == other ? "other screen" : "main-scene screen");
    closing->SetVisible(true, false);
    clock.StepFrames(3);
    // Hidden directly, with no repel screen or veto in place, so only the close event below could
    // show the scene again.
    mgr.SetVisible(false);
    closing->SetVisible(false, false);
    clock.Step();  // the close lands at the end of the frame
    ASSERT_FALSE(closing->IsVisible());
    ASSERT_FALSE(Shown("PlayerHeadUI"));
    clock.StepSeconds(0.5f);
    EXPECT_EQ(Shown("PlayerHeadUI"), closing == other);
  }
}

TEST_F(MainSceneUIMgrTest, TheWorldMapKeepsTheIconsMiniMapAndCurrencyBarDownUnlessAnotherScreenHoldsTheBar) {
  struct Case {
    bool map;
    bool miniMap;
    bool barHeld;
    bool icons, mini, bar;
  };
  // The first three values are the inputs, the last three the expected icons, mini-map and bar. In
  // the last case the map is open, yet the bar stays up because its row returns early when the bar
  // is held.
  for (const Case c : {Case{false, true, false, true, true, true}, Case{false, false, false, true, false, true},
                       Case{true, true, false, false, false, false}, Case{true, true, true, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " mini " << c.miniMap << " held " << c.barHeld);
    mgr.SetVisible(false);
    clock.StepFrames(3);
    if (c.barHeld) {
      // The row of a held bar never shows it, so the bar has to be up before the hold is set.
      currency->SetVisible(true, false);
      clock.StepFrames(3);
    }
    world->mapVisible = c.map;
    world->miniMap = c.miniMap;
    currency->openByOther = c.barHeld;
    ShowAll();
    EXPECT_EQ(Shown("MainIconUI"), c.icons);
    EXPECT_EQ(Shown("MiniMapUI"), c.mini);
    EXPECT_EQ(Shown("CurrencyUI"), c.bar);
    EXPECT_TRUE(Shown("PlayerHeadUI"));
    // A bar still held would ignore the scene's next hide request.
    currency->openByOther = false;
  }
}

TEST_F(MainSceneUIMgrTest, TheBroadcastTickerStaysWhilePlayingAndIsNotShownWithoutOne) {
  ShowAll();
  EXPECT_FALSE(Shown("BrocastUI"));  // nothing to play
  BrocastMgr::Instance().Init();
  pb::MsgBrocastSync sync;
  pb::MsgBrocastInfo& line = *sync.add_brocastinfolist();
  line.set_brocastid("b1");
  line.set_brocastinfo("The fair opens at noon");
  line.set_timestamp(1);
  line.set_isreapeat(false);
  line.set_type(0);
  Receive(MSG_BROCAST_SYNC, sync);
  ShowAll();
  EXPECT_TRUE(Shown("BrocastUI"));
  mgr.SetVisible(false);
  clock.StepFrames(3);
  // The request is false while playing is true, so the row does nothing, though the head panel
  // goes down in the same call.
  EXPECT_TRUE(Shown("BrocastUI"));
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  BrocastMgr::Instance().Release();
}

// The panel's row: up with the scene while it holds pets. The periodic passes leave it standing
// without a close and a new open, and a feed without pets takes it down until pets come back.
TEST_F(MainSceneUIMgrTest, TheNearbyPetPanelStandsWithTheSceneWhilePetsAreNearAndThePassesLeaveIt) {
  engine::FrameDriver::Instance().update.Add([] { MainSceneUIMgr::Instance().Run(); });
  int opens = 0, closes = 0;
  // Adds one only for the pet panel; events of other screens add zero.
  const auto opened = UIMgr::Instance().OnOpenUIAction.Add([&](BaseUI* ui) { opens += ui == nearby; });
  const auto closed = UIMgr::Instance().OnCloseUIAction.Add([&](BaseUI* ui) { closes += ui == nearby; });
  ShowAll();
  EXPECT_FALSE(Shown("NearbyPetUI")) << "no pet near";
  nearby->pets = true;
  // The scene is already up, so the changed pet state takes effect through this one row without a
  // new SetVisible.
  mgr.RefreshMainSceneScreen(nearby);
  clock.StepFrames(3);
  ASSERT_TRUE(Shown("NearbyPetUI"));
  ASSERT_EQ(opens, 1);
  clock.StepSeconds(2.0f);  // three periodic passes
  EXPECT_TRUE(Shown("NearbyPetUI"));
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(closes, 0);
  // Down with the scene, and a feed while it is down does not bring it up alone.
  mgr.SetVisible(false);
  mgr.RefreshMainSceneScreen(nearby);
  clock.StepFrames(3);
  EXPECT_FALSE(Shown("NearbyPetUI"));
  ShowAll();
  EXPECT_TRUE(Shown("NearbyPetUI"));
  nearby->pets = false;
  mgr.RefreshMainSceneScreen(nearby);
  clock.StepFrames(3);
  EXPECT_FALSE(Shown("NearbyPetUI"));
  clock.StepSeconds(2.0f);
  EXPECT_FALSE(Shown("NearbyPetUI"));
  EXPECT_TRUE(Shown("PlayerHeadUI"));
  // The panel opened when pets arrived and when the scene came back; it closed with the scene and
  // when the pets left.
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(closes, 2);
  UIMgr::Instance().OnOpenUIAction.Remove(opened);
  UIMgr::Instance().OnCloseUIAction.Remove(closed);
}

TEST_F(MainSceneUIMgrTest, AVetoKeepsTheSceneHiddenAndThePeriodicCheckHidesOnlyWhatItShowed) {
  engine::FrameDriver::Instance().update.Add([] { MainSceneUIMgr::Instance().Run(); });
  Veto veto;
  mgr.RegMainSceneUICheck(&veto);
  mgr.RegMainSceneUICheck(&veto);
  EXPECT_FALSE(mgr.IsCanOpenUI());
  // SetVisible does not ask the checks, so the scene comes up in spite of the veto.
  ShowAll();  // shown by someone else, not by the check
  clock.StepSeconds(1.5f);
  EXPECT_TRUE(Shown("PlayerHeadUI"));
  veto.allow = true;
  // One pass fits into 0.7 s. It finds no veto and records the scene as shown by the check,
  // without which the next veto would not hide it.
  clock.StepSeconds(0.7f);
  EXPECT_TRUE(Shown("PlayerHeadUI"));
  veto.allow = false;
  clock.StepSeconds(0.7f);
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  veto.allow = true;
  mgr.UnRegMainSceneUICheck(&veto);
  // The check refuses again but is no longer registered, so the next pass shows the scene.
  veto.allow = false;
  clock.StepSeconds(0.7f);
  EXPECT_TRUE(Shown("PlayerHeadUI"));
}

TEST_F(MainSceneUIMgrTest, AFightSwitchHidesOneFrameLaterAndTheMainStageReevaluatesAtOnceAndASecondLater) {
  ShowAll();
  StageMgr::Instance().SwitchStage(eGS_Fight, "Fight");
  // The hide is delayed by a frame, so the panel is still up right after the call.
  EXPECT_TRUE(Shown("PlayerHeadUI"));
  clock.Step();
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });

  Veto veto;
  mgr.RegMainSceneUICheck(&veto);
  // Brings the scene up outside the main stage and against the veto, so that the later hide can be
  // seen.
  ShowAll();
  StageMgr::Instance().SwitchStage(eGS_Main, "Main");
  clock.Step();
  EXPECT_TRUE(Shown("PlayerHeadUI")) << "starting the switch changes nothing";
  StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  clock.StepFrames(2);
  EXPECT_FALSE(Shown("PlayerHeadUI")) << "vetoed at the success";
  veto.allow = true;
  clock.StepSeconds(0.8f);
  EXPECT_FALSE(Shown("PlayerHeadUI"));
  // The two waits add up to 1.3 s, past the recheck at 1.0 s and its 0.2 s delay; the first wait
  // alone ends before the recheck.
  clock.StepSeconds(0.5f);
  EXPECT_TRUE(Shown("PlayerHeadUI")) << "the second look a second later";
  mgr.UnRegMainSceneUICheck(&veto);
}

TEST_F(MainSceneUIMgrTest, TemporaryCloseSwitchesOpenScreensOffWithoutCloseEventsAndResumeBringsThemBack) {
  ShowAll();
  int closes = 0;
  UIMgr::Instance().OnCloseUIAction.Add([&](BaseUI*) { ++closes; });
  mgr.TempCloseOpenUI();
  clock.StepFrames(3);
  BaseUI* head = UIMgr::Instance().GetUI("PlayerHeadUI");
  EXPECT_FALSE(head->GetParentGO()->activeSelf());
  // The screen still counts as visible while its parent object is off, which tells this state from
  // a real close.
  EXPECT_TRUE(head->IsVisible());
  EXPECT_EQ(closes, 0);
  mgr.ResumeTempCloseOpenUI();
  // Checked without a step, since resuming reactivates the objects within the call.
  EXPECT_TRUE(head->GetParentGO()->activeSelf());
  EXPECT_EQ(closes, 0);
}

}  // namespace
