/*
 * Checks the camera controller against a small rig built by hand, without loading a scene. The
 * fixture sets up the objects the constructor searches for by name, so a test changes the rig or
 * the screen size first and makes its controller afterwards. Most checks use a controller without
 * a resource object; the effect test goes through a real one, because effects need its pool.
 */
#include "battle/res/fight_camera_ctrl.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "world/actor/follow_game_object_position.h"

namespace {

using namespace fight_test;

class FightCameraCtrlTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // One effect row, 19300, is enough: the tests play it by id, play the same asset by folder and
    // name, and use id 1 as the missing row.
    ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"}, {{"19300", "terrain", "fx_terrain_grass"}}),
                                                      EffectConfigMgr::Instance().config, "Effect");
    rig = engine::GameObject::Create("BattleCameraRoot");
    engine::GameObject* cameraGO = engine::GameObject::Create("BattleCamera", rig);
    // The offset from the rig is deliberately not zero, so the reparenting check can tell whether
    // it was cleared.
    cameraGO->transform()->SetLocalPosition({0, 6, -10});
    camera = cameraGO->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"SkillZoom", engine::AnimatorParameterType::Trigger});
    engine::AnimationClip zoom;
    zoom.name = "SkillZoom";
    zoom.length = 0.6f;
    controller->animationClips.push_back(zoom);
    animator = cameraGO->AddComponent<engine::Animator>();
    animator->SetController(controller);
    point = engine::GameObject::Create("EffectPos", cameraGO);
    point->transform()->SetLocalPosition({0, 0, 2});
  }
  // The resolution is set first because the constructor reads it once. The null resource object
  // means such a controller has no pool and plays no effects.
  FightCameraCtrl Make(std::int32_t width, std::int32_t height) {
    engine::Screen::SetResolution(width, height);
    return FightCameraCtrl(nullptr);
  }
  engine::GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* point = nullptr;
};

TEST_F(FightCameraCtrlTest, NarrowScreensGetThirtyOneDegreesAndWideOnesKeepTheAuthoredView) {
  struct Case {
    std::int32_t w, h;
    float fov;
  };
  // The ratios are 1.33, 1.35, 1.78 and 1.36. The second sits exactly on the limit and must still
  // be narrowed, and the last is just above it.
  for (const Case& c : {Case{1024, 768, 31.0f}, Case{1350, 1000, 31.0f}, Case{1920, 1080, 40.0f}, Case{1360, 1000, 40.0f}}) {
    // The camera is shared by the cases, so the 31 degrees left by a narrow one must be undone
    // before the next.
    camera->fieldOfView = 40.0f;
    const FightCameraCtrl ctrl = Make(c.w, c.h);
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.fov) << c.w << "x" << c.h;
    EXPECT_EQ(ctrl.GetEffectPosGO(), point);
    EXPECT_EQ(ctrl.GetBattleCameraRootGO(), rig);
  }
}

TEST_F(FightCameraCtrlTest, TriggersClipTimesPlacementAndTheRestPosition) {
  FightCameraCtrl ctrl = Make(1920, 1080);
  ctrl.SetTrigger("SkillZoom");
  // A name the animator has no parameter for is still passed on and logged, which is why two
  // entries are expected.
  ctrl.SetTrigger("Unknown_Reverse");
  ASSERT_EQ(animator->triggerLog().size(), 2u);
  EXPECT_EQ(animator->triggerLog()[1].name, "Unknown_Reverse");
  EXPECT_TRUE(animator->GetBool("SkillZoom"));
  ctrl.ResetTrigger("SkillZoom");
  EXPECT_FALSE(animator->GetBool("SkillZoom"));
  EXPECT_FLOAT_EQ(ctrl.GetAnimationTime("SkillZoom"), 0.6f);
  ctrl.SetSpeed(2.0f);
  // The time is the clip's length over the speed: 0.6 / 2 = 0.3.
  EXPECT_FLOAT_EQ(ctrl.GetAnimationTime("SkillZoom"), 0.3f);
  EXPECT_FLOAT_EQ(ctrl.GetAnimationTime("Nothing"), 0.0f);

  ctrl.SetCameraPosition({1, 2, 3});
  ctrl.SetCameraEulerAngles({0, 90, 0});
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{1, 2, 3}));
  ctrl.ResetCameraPosition();
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig->transform()->rotation(), engine::Quaternion::identity());

  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->transform()->SetPosition({5, 0, 0});
  ctrl.SetCameraParent(holder);
  EXPECT_EQ(camera->gameObject()->transform()->parent(), holder->transform());
  // The camera started at (0, 6, -10) under the rig, so matching the holder's (5, 0, 0) shows that
  // the old offset is gone.
  EXPECT_EQ(camera->gameObject()->transform()->position(), (engine::Vector3{5, 0, 0}));
}

TEST_F(FightCameraCtrlTest, CameraEffectsSitUnderTheEffectPointAndFollowIt) {
  engine::GameObject* holder = engine::GameObject::Create("FightingResrouceMono");
  auto* mono = holder->AddComponent<FightingResrouceMono>();
  // Set ahead of Init so that the wide size is in place when the controller reads it.
  engine::Screen::SetResolution(1920, 1080);
  mono->Init();
  FightCameraCtrl* ctrl = mono->fightCameraCtrl();
  engine::GameObject* fx = ctrl->PlayCameraEffect(19300);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform()->parent(), point->transform());
  EXPECT_EQ(fx->transform()->localRotation(), engine::Quaternion::identity());
  ASSERT_NE(fx->GetComponent<FollowGameObjectPosition>(), nullptr);
  EXPECT_EQ(fx->GetComponent<FollowGameObjectPosition>()->followGO.Get(), point);
  int done = 0;
  engine::GameObject* once = ctrl->PlayCameraOnceEffect("terrain", "fx_terrain_grass", [&] { ++done; });
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(once->transform()->parent(), point->transform());
  EXPECT_EQ(ctrl->PlayCameraOnceEffect(1, [&] { ++done; }), nullptr);  // no row: called back at once
  // The single count comes from the missing row. The effect that is playing reports only after its
  // duration plus the 0.1 s margin, which the frames stepped below cover.
  EXPECT_EQ(done, 1);
  clock.StepFrames(27);
  EXPECT_EQ(done, 2);
}


TEST_F(FightCameraCtrlTest, ASceneWithoutTheCameraAnimatorGivesEveryClipNoTime) {
  // The animator is removed at once, before the controller is made, so the constructor finds a
  // camera without one.
  engine::DestroyImmediate(animator);
  FightCameraCtrl ctrl = Make(1920, 1080);
  EXPECT_FLOAT_EQ(ctrl.GetAnimationTime("SkillZoom"), 0.0f);
  // Passes by not crashing: with no animator the trigger is dropped.
  ctrl.SetTrigger("SkillZoom");
}

}  // namespace
