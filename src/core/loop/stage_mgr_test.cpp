/*
 * Drives StageMgr through whole switches on a hand-stepped clock, with the fake ports standing in
 * for bundles, tables and screens. The fixture hooks the four stage events and writes them to the
 * same trace the fake ports use, so one list shows events and port calls in their real order.
 * Scene changes are checked by looking for root objects, since the memory scene source gives each
 * scene a root named after it. Most tests start a switch, step frames until isInSwitchStage drops,
 * then compare the trace, roots and stage values.
 */
#include "core/loop/stage_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/stage_test_support.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

// The tables layer owns the real row; the stage switch only passes it through.
class SceneConfig {
 public:
  int ID = 0;
};

namespace {

// The stages are unscoped enum values and print as numbers: eGS_Lottery and eGS_Launch give "4,0".
std::string StageText(eGameStage a, eGameStage b) { return std::to_string(a) + "," + std::to_string(b); }

class StageMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    StageMgr& s = StageMgr::Instance();
    s.OnStartSwitchGameStageAction.Add([this](eGameStage a, eGameStage b) { Note("start " + StageText(a, b)); });
    s.OnSwitchGameStageProcessAction.Add([this](float) {
      // Repeated progress events collapse into one entry, so the expected trace does not depend on
      // how many frames a load takes.
      if (fake->trace.empty() || fake->trace.back() != "progress") fake->trace.push_back("progress");
    });
    s.OnSwitchGameStagePreSuccessAction.Add([this](eGameStage a, eGameStage b) {
      // Reads the manager inside the callback, which records that the stage has already changed
      // while the switch is still running.
      Note("pre " + StageText(a, b) + " stage " + std::to_string(StageMgr::Instance().GetCurrentGameStage()) +
           (StageMgr::Instance().IsInSwitchStage() ? " switching" : ""));
    });
    s.OnSwitchGameStageSuccessAction.Add([this](eGameStage a, eGameStage b) {
      Note("success " + StageText(a, b) + (StageMgr::Instance().IsInSwitchStage() ? " switching" : ""));
    });
  }
  void Note(const std::string& what) { fake->trace.push_back("f" + std::to_string(engine::Time::frameCount()) + " " + what); }
  // Runs one switch to its end. A refused switch returns at once, because the flag was never set.
  void Switch(eGameStage stage, const std::string& name) {
    StageMgr::Instance().SwitchStage(stage, name);
    StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  }
  bool HasRoot(const std::string& name) { return engine::GameObject::FindRoot(name) != nullptr; }
  // Compares whole entries, so event lines must be given with their frame prefix, while port calls
  // and "progress" carry none.
  bool Traced(const std::string& what) { return std::find(fake->trace.begin(), fake->trace.end(), what) != fake->trace.end(); }
};

TEST_F(StageMgrTest, CallbacksComeInOrderAndTheStageChangesAtPreSuccess) {
  StageMgr& s = StageMgr::Instance();
  clock.Step();  // frame 1
  // Set away from 1 so that the last check can show the switch puts it back.
  engine::Time::SetTimeScale(2.0f);
  s.SwitchStage(eGS_Lottery, "");
  EXPECT_TRUE(s.IsInSwitchStage());
  EXPECT_FALSE(s.IsCanWalk());
  EXPECT_FALSE(s.IsCanChangeScene());
  // The start event has been raised by now, but the stage stays the old one until the scene work
  // is over.
  EXPECT_EQ(s.GetCurrentGameStage(), eGS_Launch);
  StepUntil([&] { return !s.IsInSwitchStage(); });

  // The single frame between f5 and f6 is the NextFrame that separates pre-success from success,
  // and the screen root is activated in between. The success entry lacks "switching" because the
  // flag is cleared first.
  const std::vector<std::string> expected{
      "f1 start 4,0", "CheckAB scene/main/YaoJiangJi_01", "LoadMostCostTimeCfg", "progress",
      "f5 pre 4,0 stage 4 switching", "UIRoot active", "f6 success 4,0"};
  EXPECT_EQ(fake->trace, expected);
  EXPECT_EQ(s.GetCurrentGameStage(), eGS_Lottery);
  EXPECT_EQ(s.GetLastGameStage(), eGS_Launch);
  EXPECT_EQ(s.GetAdditiveSceneName(), "YaoJiangJi_01");  // the lottery machine goes on top
  EXPECT_TRUE(HasRoot("YaoJiangJi_01Root"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StageMgrTest, WorldOrBattleWithoutSceneNameAndEmptyRowAreIgnored) {
  StageMgr& s = StageMgr::Instance();
  s.SwitchStage(eGS_Main, "");
  s.SwitchStage(eGS_Fight, "");
  s.SwitchScene(nullptr);
  EXPECT_FALSE(s.IsInSwitchStage());
  // Stepping a few frames would bring out a routine started by mistake.
  clock.StepFrames(5);
  EXPECT_TRUE(fake->trace.empty());
}

TEST_F(StageMgrTest, BattleGoesOnTopAndTheReturnToTheWorldTakesItOffWithoutLoading) {
  StageMgr& s = StageMgr::Instance();
  Switch(eGS_Main, "Main");
  EXPECT_TRUE(Traced("Unload scene/main/Main"));
  engine::GameObject* world = engine::GameObject::FindRoot("MainRoot");
  ASSERT_NE(world, nullptr);

  fake->trace.clear();
  Switch(eGS_Fight, "Arena01");
  EXPECT_TRUE(Traced("CheckAB scene/battle/Arena01"));
  EXPECT_FALSE(Traced("Unload scene/main/Arena01"));  // an additive scene keeps its bundle
  EXPECT_EQ(s.GetAdditiveSceneName(), "Arena01");
  EXPECT_TRUE(HasRoot("Arena01Root"));
  EXPECT_FALSE(world->IsDestroyed());

  fake->trace.clear();
  Switch(eGS_Main, "Main");
  EXPECT_FALSE(Traced("progress"));  // nothing loads: the world is underneath
  EXPECT_EQ(s.GetCurrentGameStage(), eGS_Main);
  EXPECT_EQ(s.GetAdditiveSceneName(), "");
  EXPECT_FALSE(HasRoot("Arena01Root"));
  // The same pointer as before the battle proves the world was kept, not loaded again under the
  // same name.
  EXPECT_EQ(engine::GameObject::FindRoot("MainRoot"), world);
}

TEST_F(StageMgrTest, LoginFromABattleOnTopReplacesEverythingAndKeepsTheLoginBundle) {
  Switch(eGS_Main, "Main");
  Switch(eGS_Fight, "Arena01");
  fake->trace.clear();
  // The empty name resolves to "Login" through the stage's fixed scene name.
  Switch(eGS_Login, "");
  EXPECT_TRUE(Traced("progress"));
  EXPECT_TRUE(HasRoot("LoginRoot"));
  EXPECT_FALSE(HasRoot("MainRoot"));
  EXPECT_FALSE(HasRoot("Arena01Root"));
  // A later switch into the login scene alone keeps its bundle too.
  Switch(eGS_Login, "");
  for (const std::string& line : fake->trace) EXPECT_EQ(line.find("Unload"), std::string::npos) << line;
}

TEST_F(StageMgrTest, WorldSwitchWaitsForEveryLoadingGate) {
  struct Gate {
    const char* what;
    std::function<void(FakeLoopPorts&, bool)> set;
  };
  // Each entry closes one gate while the others stay open, so a scene that fails to appear can be
  // put down to that gate. 12 is one short of kEnterGameUIGate.
  const std::vector<Gate> gates{
      {"12 enter-game screens", [](FakeLoopPorts& f, bool open) { f.enterGameLoaded = open ? 13 : 12; }},
      {"start-up screens", [](FakeLoopPorts& f, bool open) { f.initUIAllLoaded = open; }},
      {"back-load tables", [](FakeLoopPorts& f, bool open) { f.backThreadDone = open; }},
  };
  int round = 0;
  for (const Gate& gate : gates) {
    // A new name each round, so a root left by an earlier round cannot satisfy the check.
    const std::string scene = "World" + std::to_string(++round);
    gate.set(*fake, false);
    StageMgr::Instance().SwitchStage(eGS_Main, scene);
    // Fifty frames are 5 s on this clock, far more than an unblocked switch takes here.
    clock.StepFrames(50);
    EXPECT_FALSE(HasRoot(scene + "Root")) << gate.what;
    EXPECT_TRUE(StageMgr::Instance().IsInSwitchStage()) << gate.what;
    gate.set(*fake, true);
    StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
    EXPECT_TRUE(HasRoot(scene + "Root")) << gate.what;
  }
}

TEST_F(StageMgrTest, LoginNeedsNoLoadingGate) {
  fake->enterGameLoaded = 0;
  fake->initUIAllLoaded = false;
  fake->backThreadDone = false;
  Switch(eGS_Login, "");
  EXPECT_EQ(StageMgr::Instance().GetCurrentGameStage(), eGS_Login);
  // The expensive tables are loaded only for stages from eGS_Main upwards.
  EXPECT_FALSE(Traced("LoadMostCostTimeCfg"));
}

TEST_F(StageMgrTest, ReskinnedEditionReplacesTheSceneAlwaysAndWaitsOnTheHotApp) {
  fake->vask = true;
  StageMgr& s = StageMgr::Instance();
  Switch(eGS_Login, "VaskLogin");
  EXPECT_FALSE(Traced("CheckAB scene/main/VaskLogin"));  // no bundle check in this edition

  // With vask set, even a battle loads alone, which is why the login root is gone at the end and
  // no additive name is kept.
  s.SwitchStage(eGS_Fight, "Arena01");
  clock.StepFrames(40);  // the hot app is not ready
  EXPECT_FALSE(HasRoot("Arena01Root"));
  fake->hotUI = true;  // either readiness field opens the gate
  StepUntil([&] { return !s.IsInSwitchStage(); });
  EXPECT_EQ(s.GetAdditiveSceneName(), "");
  EXPECT_TRUE(HasRoot("Arena01Root"));
  EXPECT_FALSE(HasRoot("VaskLoginRoot"));
}

TEST_F(StageMgrTest, ReskinnedEditionWaitsTwoAndAHalfSecondsWhenTheStageBeforeWasLogin) {
  fake->vask = true;
  // Opens the hot app gate from the start, so that the measured time shows only the pause after
  // login.
  fake->hotCfg = true;
  // Returns the time from the request until the switch has ended, not just until the root appears.
  const auto secondsToLoad = [this](eGameStage stage, const std::string& scene) {
    const float start = engine::Time::time();
    StageMgr::Instance().SwitchStage(stage, scene);
    StepUntil([&] { return engine::GameObject::FindRoot(scene + "Root") != nullptr; });
    StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
    return engine::Time::time() - start;
  };
  EXPECT_LT(secondsToLoad(eGS_Login, "VaskLogin"), 1.0f);
  EXPECT_LT(secondsToLoad(eGS_Main, "VaskMain"), 1.0f);  // the stage before is still launch
  const float afterLoginStage = secondsToLoad(eGS_Fight, "Arena01");  // login, then main
  // The lower bound is the pause itself, 25 frames of 0.1 s; the upper one leaves 0.7 s for the
  // load and the remaining steps.
  EXPECT_GE(afterLoginStage, 2.5f);
  EXPECT_LT(afterLoginStage, 3.2f);
}

TEST_F(StageMgrTest, StalledBundlePolicyIsReportedOnceAndTheSwitchStillWaits) {
  StageMgr& s = StageMgr::Instance();
  // Holds the switch in WaitBundlePolicy, before the bundle is even requested.
  fake->loadingAB = true;
  engine::log::Capture capture;
  s.SwitchStage(eGS_Login, "");
  clock.StepFrames(290);  // 29 s
  EXPECT_FALSE(capture.Contains("still loading"));
  // Brings the wait to about 31 s, just past the 30 s limit.
  clock.StepFrames(20);
  EXPECT_TRUE(capture.Contains("bundles still loading after 30 s"));
  EXPECT_TRUE(s.IsInSwitchStage());
  fake->loadingAB = false;
  fake->holdBundles = true;  // now the policy takes the request but never answers
  // Drops the first report, so that the count below covers only the second wait.
  capture.Clear();
  // A further 31 s, counted from the request, because each wait measures its own time.
  clock.StepFrames(310);
  EXPECT_TRUE(capture.Contains("scene/main/Login still not present after 30 s"));
  EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(), [](const std::string& l) { return l.find("still") != std::string::npos; }), 1);
  EXPECT_TRUE(s.IsInSwitchStage());
  ASSERT_EQ(fake->heldCompletions.size(), 1u);
  // Answers by hand; the completion starts SwitchStageCO, and the late answer still finishes the
  // switch.
  fake->heldCompletions.front()();
  StepUntil([&] { return !s.IsInSwitchStage(); });
  EXPECT_EQ(s.GetCurrentGameStage(), eGS_Login);
}

TEST_F(StageMgrTest, SwitchSceneLoadsTheRowsSceneAfterItsBundles) {
  auto row = std::make_shared<const SceneConfig>();
  fake->sceneOfRow = "Town2210";
  StageMgr::Instance().SwitchScene(row);
  EXPECT_TRUE(StageMgr::Instance().IsInSwitchStage());
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  // Frame 0, since the start event is raised within the SwitchScene call, before the clock has
  // moved.
  EXPECT_EQ(fake->trace.front(), "f0 start 2,0");
  EXPECT_TRUE(Traced("CheckScene"));
  EXPECT_TRUE(HasRoot("Town2210Root"));
  EXPECT_EQ(StageMgr::Instance().GetCurrentGameStage(), eGS_Main);
}

TEST_F(StageMgrTest, SwitchSceneWithoutABundlePolicyOrWorldIsDroppedAndUnlocksWalking) {
  // Taken out after the fixture has installed them, so the routine finds neither source for the
  // row's scene name.
  LoopPorts::Get().bundles = nullptr;
  LoopPorts::Get().world = nullptr;
  engine::log::Capture capture;
  StageMgr& s = StageMgr::Instance();
  s.SwitchScene(std::make_shared<const SceneConfig>());
  // Locked as soon as the call returns; the unlock comes only once the routine passes the end of
  // the frame.
  EXPECT_FALSE(s.IsCanWalk());
  clock.StepFrames(2);
  EXPECT_TRUE(capture.Contains("no bundle policy or world installed"));
  EXPECT_FALSE(s.IsInSwitchStage());
  EXPECT_TRUE(s.IsCanWalk());
  EXPECT_TRUE(s.IsCanChangeScene());
  EXPECT_EQ(s.GetCurrentGameStage(), eGS_Launch);
}

TEST_F(StageMgrTest, ForceSwitchSetsTheStageAndLoadsOutsideTheRoutine) {
  auto op = StageMgr::Instance().ForceSwitchStage(eGS_SelectRole, "XuanJueJieMian");
  EXPECT_EQ(StageMgr::Instance().GetCurrentGameStage(), eGS_SelectRole);
  EXPECT_EQ(StageMgr::Instance().GetLastGameStage(), eGS_Launch);
  EXPECT_FALSE(StageMgr::Instance().IsInSwitchStage());
  StepUntil([&] { return op->isDone(); });
  EXPECT_TRUE(HasRoot("XuanJueJieMianRoot"));
  // Neither a stage event nor a port call was made, so the load ran on the scene manager alone.
  EXPECT_TRUE(fake->trace.empty());
}

}  // namespace
