/*
 * Drives the start-up flow on fake ports with a clock stepped by hand, and checks which frame each
 * step falls in. Port calls and the events noted by the fixture go into one trace, so their
 * relative order can be compared as a list of strings. The later tests deliver network messages
 * directly to check the entered-world flag, the events and what remains after Release. The last
 * one runs the re-skinned flow through the same fixture.
 */
#include "core/loop/game_process_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/stage_test_support.h"
#include "core/loop/vask_process_mgr.h"
#include "engine/time/time.h"

namespace {

// Runs Init before each test body, so a test only needs to call Start. The two listeners added
// here write the frame number in front of their text, which tells them apart from the unprefixed
// lines of the port calls.
class GameProcessMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    GameProcessMgr::Instance().Init();
    GameProcessMgr::Instance().OnResourceLoadFinishedAction.Add([this] { Note("OnResourceLoadFinished"); });
    StageMgr::Instance().OnStartSwitchGameStageAction.Add([this](eGameStage to, eGameStage) { Note("switch to " + std::to_string(to)); });
  }
  void Note(const std::string& what) { fake->trace.push_back("f" + std::to_string(engine::Time::frameCount()) + " " + what); }
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : fake->trace) {
      // Matches at position 0 only, so a line that merely contains the prefix further on is left
      // out.
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
};

TEST_F(GameProcessMgrTest, EmptyPreLoginListSetsScreensAndRequestsLoginOneFrameLater) {
  clock.Step();  // frame 1
  GameProcessMgr::Instance().Start();
  clock.Step();  // frame 2: the tables report loaded, the screen routine starts
  clock.Step();  // frame 3
  const std::vector<std::string> expected{"LoadingConfig", "GuideUI shown", "SystemTipsUI hidden", "f3 OnResourceLoadFinished",
                                          "Instantiate model/role/roleanimation AnimationEventSetup", "f3 switch to 1"};
  // Compares just the first six entries; whatever the routines launched after the login request
  // write later does not matter here.
  EXPECT_EQ(std::vector<std::string>(fake->trace.begin(), fake->trace.begin() + 6), expected);
  engine::GameObject* helper = engine::GameObject::FindRoot("AnimationEventSetup(Clone)");
  ASSERT_NE(helper, nullptr);
  // The set-up helper must have moved to the scene that survives scene loads, which is the work of
  // GameTool::DontDestroyChildOnLoad.
  EXPECT_EQ(helper->scene(), engine::World::kDontDestroyOnLoadScene);
}

// Keeps the frame of every hand-over, so one vector comparison checks both that it happened once
// and when.
struct FrameLogin : ILoginEntry {
  std::vector<std::int32_t> frames;
  void EnterGameHandler() override { frames.push_back(engine::Time::frameCount()); }
};

TEST_F(GameProcessMgrTest, LoginHandOverHappensOnceAndEnterGameScreensLoadOnePerFrame) {
  auto login = std::make_shared<FrameLogin>();
  LoopPorts::Get().login = login;
  fake->preLoad = {"NoticeUI", "WaitingUI"};
  fake->enterGame = {"MainSceneUI", "BagUI", "PetUI"};
  fake->enterGameLoaded = 0;
  fake->initUIAllLoaded = false;
  // Stays -1 if the login stage is never reached; the assertion further down stops the test then,
  // before the value is used.
  std::int32_t loginFrame = -1;
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Add([&](eGameStage s, eGameStage) {
    if (s == eGS_Login) loginFrame = engine::Time::frameCount();
  });
  std::vector<std::int32_t> screenFrames;
  GameProcessMgr::Instance().Start();
  for (int i = 0; i < 30; ++i) {
    // Counting the InitUI lines before and after a step assigns each new screen to the frame that
    // loaded it.
    const std::size_t before = Only("InitUI").size();
    clock.Step();
    for (std::size_t n = before; n < Only("InitUI").size(); ++n) screenFrames.push_back(engine::Time::frameCount());
  }
  EXPECT_EQ(Only("InitUI"), (std::vector<std::string>{"InitUI NoticeUI", "InitUI WaitingUI", "InitUI MainSceneUI", "InitUI BagUI", "InitUI PetUI"}));
  ASSERT_EQ(screenFrames.size(), 5u);
  // The five screens fill five frames without a gap, across the change of routine too. If NoticeUI
  // loads in frame f, WaitingUI follows in f+1; in f+2 InitAllUI finishes and MainSceneUI loads at
  // once, then BagUI in f+3 and PetUI in f+4.
  for (std::size_t i = 1; i < screenFrames.size(); ++i) EXPECT_EQ(screenFrames[i], screenFrames[i - 1] + 1) << i;
  ASSERT_NE(loginFrame, -1);
  // The waiting routine checks before the switch routine within a frame, so it first sees the
  // login stage in the frame after the stage changed.
  EXPECT_EQ(login->frames, std::vector<std::int32_t>{loginFrame + 1});
  // Three and not five: the pre-login screens do not raise this counter.
  EXPECT_EQ(fake->enterGameLoaded, 3u);
  EXPECT_TRUE(fake->initUIAllLoaded);
}

TEST_F(GameProcessMgrTest, ReskinnedPackPassesAFramePerEnterGameScreenWithoutLoading) {
  fake->vestPack = true;
  fake->enterGame = {"MainSceneUI", "BagUI", "PetUI"};
  fake->enterGameLoaded = 0;
  fake->initUIAllLoaded = false;
  GameProcessMgr::Instance().Start();
  clock.StepFrames(4);  // tables, screens, login requested, first enter-game frame
  // Steps two, three and four each take one of the three listed screens, so the all-loaded call
  // can only come in step five.
  EXPECT_FALSE(fake->initUIAllLoaded);
  clock.StepFrames(10);
  EXPECT_TRUE(Only("LoadResource").empty());
  EXPECT_EQ(fake->enterGameLoaded, 0u);
  EXPECT_TRUE(fake->initUIAllLoaded);
}

TEST_F(GameProcessMgrTest, EnterWorldOpensSceneChangesUntilTheNextLoginStage) {
  GameProcessMgr& g = GameProcessMgr::Instance();
  // Init in the fixture has registered the manager as the one scene-change check.
  ASSERT_EQ(fake->changeChecks.size(), 1u);
  ICheckChangeScene* check = fake->changeChecks.front();
  int entered = 0;
  g.OnEnterMainGameAction.Add([&] { ++entered; });
  EXPECT_FALSE(check->IsCanChangeScene());
  fake->Deliver(GameProcessMgr::kMsgPlayerEnterWorld);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(g.IsEnterWorld());
  EXPECT_TRUE(check->IsCanChangeScene());
  StageMgr::Instance().SwitchStage(eGS_Login, "");
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  EXPECT_FALSE(g.IsEnterWorld());
  EXPECT_FALSE(check->IsCanChangeScene());

  g.Release();
  EXPECT_TRUE(fake->changeChecks.empty());
  // Release has given back the message registration, so this second delivery must leave the count
  // at 1.
  fake->Deliver(GameProcessMgr::kMsgPlayerEnterWorld);
  EXPECT_EQ(entered, 1);
}

// FirstEnterMainScene has no once-only guard: the flag stays true after the first call, but
// listeners are called again each time.
TEST_F(GameProcessMgrTest, FirstEnterMainSceneRaisesOnEveryCall) {
  int raised = 0;
  GameProcessMgr::Instance().OnFirstEnterSceneFinshedAction.Add([&] { ++raised; });
  GameProcessMgr::Instance().FirstEnterMainScene();
  GameProcessMgr::Instance().FirstEnterMainScene();
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(GameProcessMgr::Instance().IsFirstEnterMainScene());
}

TEST_F(GameProcessMgrTest, ReskinnedFlowGoesToItsLoginThenToItsMainOnEitherMessage) {
  fake->vask = true;
  fake->hotCfg = true;
  VaskProcessMgr& v = VaskProcessMgr::Instance();
  v.Init();
  v.Start();
  StepUntil([] { return StageMgr::Instance().IsInGameStage(eGS_Login); });
  // One more frame, because the waiting routine sees the login stage only in the frame after the
  // change.
  clock.Step();
  EXPECT_EQ(std::count(fake->trace.begin(), fake->trace.end(), "EnterGameHandler"), 1);
  EXPECT_NE(engine::GameObject::FindRoot("VaskLoginRoot"), nullptr);

  int entered = 0;
  v.OnEnterMainGameAction.Add([&] { ++entered; });
  fake->Deliver(VaskProcessMgr::kMsgSelectRoleAnswer);
  fake->Deliver(VaskProcessMgr::kMsgPlayerEnterWorld);
  EXPECT_EQ(entered, 2);
  // The fixture's listener logs every started switch, so two matching lines mean that each of the
  // two messages asked for the main stage.
  EXPECT_EQ(std::count_if(fake->trace.begin(), fake->trace.end(), [](const std::string& l) { return l.ends_with("switch to 2"); }), 2);
  StepUntil([] { return engine::GameObject::FindRoot("VaskMainRoot") != nullptr; });
  EXPECT_NE(engine::GameObject::FindRoot("VaskMainRoot"), nullptr);
  v.Release();
  fake->Deliver(VaskProcessMgr::kMsgPlayerEnterWorld);
  EXPECT_EQ(entered, 2);
}

}  // namespace
