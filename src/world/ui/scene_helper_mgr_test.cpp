/*
 * Tests the helper by raising stage, walk and bike events by hand on a scene made of bare nodes.
 * SetUp enters town 101 through the stage flow before any test camera exists; a test then calls
 * BuildScene and Switch, in this order, so that the lookups find the nodes. The fakes in
 * SceneHelperHosts log the music, give the bike id and supply the motion blur.
 */
#include "world/ui/scene_helper_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "world/objects/world_test_support.h"
#include "world/ui/scene_helper_hosts.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// A motion-blur stand-in: the camera subsystem's effect is a behaviour with an enabled flag.
class FakeMotionBlur : public engine::Behaviour {};

// The town with a camera that follows, scene models and water, and the player standing in it.
class SceneHelperTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    auto town = std::make_shared<SceneConfig>();
    town->ID = 101;
    town->SceneSound = "snd_town";
    SceneConfigMgr::Instance().config.Add(101, town);
    // The player's object has to outlive the scene change below, since the hook keeps returning
    // this same player.
    engine::DontDestroyOnLoad(player.GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return &player; };
    SceneHelperHosts& hosts = SceneHelperHosts::Instance();
    hosts.playSound = [this](const std::string& name) { played.push_back(name); };
    hosts.getCurRideBikeId = [this] { return bike; };
    hosts.addMotionBlur = [](engine::GameObject* cam) -> engine::Behaviour* {
      // Returns the effect already on the camera, so repeated main-stage loads do not add another.
      auto* blur = cam->GetComponent<FakeMotionBlur>();
      return blur != nullptr ? blur : cam->AddComponent<FakeMotionBlur>();
    };
    // Walk messages are swallowed; no test here reads them.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    WalkMgr::Instance().Init();
    // Comes before the scene change so that the helper is already subscribed when the main stage
    // is reached.
    helper.Init();
    ReceiveSceneChange(101, {0, 0, 0});
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  }
  void TearDown() override {
    helper.Release();
    WalkMgr::Instance().Release();
  }
  // The parts of a freshly loaded main scene.
  void BuildScene() {
    camera = engine::GameObject::Create("Main Camera");
    // The helper finds its camera through Camera::main, so the node carries the main-camera tag.
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    follow = camera->AddComponent<engine::SmoothFollow>();
    models = engine::GameObject::Create("SceneModels");
    // Water sits below another root while SceneModels is a root itself, so both depths of the name
    // search are covered.
    engine::GameObject::Create("Water", engine::GameObject::Create("MainScene"));
  }
  // Takes the stages as from and to, but both events want the new stage first, hence the swapped
  // arguments. No scene is loaded; only the handlers run.
  void Switch(eGameStage from, eGameStage to) {
    StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(to, from);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(to, from);
  }

  SceneHelperMgr& helper = SceneHelperMgr::Instance();
  TestObject player{7, eGOT_Player};
  std::uint32_t bike = 0;
  std::vector<std::string> played;
  engine::GameObject* camera = nullptr;
  engine::GameObject* models = nullptr;
  engine::SmoothFollow* follow = nullptr;
};

TEST_F(SceneHelperTest, TheMainStageLoadHoldsTheCameraPartsWithBothEffectsOff) {
  BuildScene();
  Switch(eGS_Login, eGS_Main);
  EXPECT_EQ(helper.GetMainCamera(), camera);
  EXPECT_EQ(helper.GetSceneModels(), models);
  ASSERT_NE(helper.GetWater(), nullptr);
  EXPECT_EQ(helper.GetSmoothFollow(), follow);
  ASSERT_NE(helper.GetBlur(), nullptr);
  EXPECT_FALSE(helper.GetBlur()->enabled());
  ASSERT_NE(helper.GetMotionBlur(), nullptr);
  EXPECT_FALSE(helper.GetMotionBlur()->enabled());
  // Only the last sound is checked, because entering the town in SetUp may have played one
  // already.
  EXPECT_EQ(played.back(), "snd_town");
  helper.SetBlur(true);
  EXPECT_TRUE(helper.GetBlur()->enabled());
}

// Raises only the start of the switch, so the getters show what is held while the other stage is
// on its way in.
TEST_F(SceneHelperTest, PartsAreKeptTowardsBattleLotteryAndPetSelectionAndForgottenOtherwise) {
  struct Case {
    eGameStage to;
    bool kept;
  };
  const Case cases[] = {{eGS_Fight, true}, {eGS_Lottery, true}, {eGS_SelectPet, true},
                        {eGS_Login, false}, {eGS_SelectRole, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.to));
    BuildScene();
    Switch(eGS_Login, eGS_Main);
    StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(c.to, eGS_Main);
    EXPECT_EQ(helper.GetMainCamera() != nullptr, c.kept);
    EXPECT_EQ(helper.GetSmoothFollow() != nullptr, c.kept);
    EXPECT_EQ(helper.GetBlur() != nullptr, c.kept);
    // Used as a probe: kept parts get hidden, while forgotten ones stay visible because the helper
    // no longer has a camera to act on.
    helper.SetActive(false);
    EXPECT_EQ(camera->activeSelf(), !c.kept);
    EXPECT_EQ(models->activeSelf(), !c.kept);
    // Coming back shows what was hidden.
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, c.to);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(models->activeSelf());
    // The nodes go before the next case builds new ones with the same names, or the lookups could
    // find the old ones. The step gives the destruction a frame to take effect.
    engine::Destroy(camera);
    engine::Destroy(models);
    clock.Step();
  }
}

TEST_F(SceneHelperTest, TheCameraIsPutBackOnThePlayerOnAWalkStepOrTheNextSecond) {
  BuildScene();
  Switch(eGS_Login, eGS_Main);
  WalkMgr::Instance().OnWalkPostionAction.Invoke(engine::Vector3{1, 0, 1});
  EXPECT_EQ(follow->target(), player.GetGameObject()->transform());
  // Simulates a lost target. The minute event must leave it empty and the second event must
  // restore it.
  follow->SetTarget(nullptr);
  helper.OnTimeEvent(eTimeEventType::eTET_Minute);
  EXPECT_EQ(follow->target(), nullptr);
  helper.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(follow->target(), player.GetGameObject()->transform());
}

TEST_F(SceneHelperTest, RidingSwitchesToTheBicycleMusic) {
  BuildScene();
  Switch(eGS_Login, eGS_Main);
  bike = 3;
  SceneHelperHosts::Instance().OnBikeInfoUpdateAction.Invoke();
  bike = 0;
  SceneHelperHosts::Instance().OnBikeInfoUpdateAction.Invoke();
  // Guards the index below. Each bike update plays once, so the last two entries are the ride with
  // bike 3 and the return to foot.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2], "BG_MUSIC_SCENE_BICYCLE");
  EXPECT_EQ(played.back(), "snd_town");
}

}  // namespace
