/*
 * Drives ReturnMainSceneMgr through stage switches, and TargetSceneObjectMgr through a fake touch
 * event. The fixture leaves a counting step pending before each of its tests; the tests then
 * change the fake region, guide or edition state and arrive in a scene to see whether the step
 * ran. The touch test needs no stage and installs its own scene-object port.
 */
#include "core/loop/return_main_scene_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/stage_test_support.h"
#include "core/loop/target_scene_object_mgr.h"

// The world layer owns the real scene object; here it is a name and an engine object.
class SceneObject {
 public:
  engine::GameObject* go = nullptr;
};

namespace {

class ReturnMainSceneMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    ReturnMainSceneMgr::Instance().Init();
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([this] { ++ran; });
  }
  // Switches the stage and steps until the switch is over, so a caller can check the result
  // straight after it returns.
  void Arrive(eGameStage stage, const std::string& scene) {
    StageMgr::Instance().SwitchStage(stage, scene);
    StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  }
  int ran = 0;
};

TEST_F(ReturnMainSceneMgrTest, StepWaitsForANormalWorldSceneAndRunsOnce) {
  // A fight stage is not the main stage, so the step is kept whatever the region.
  Arrive(eGS_Fight, "Arena01");
  EXPECT_EQ(ran, 0);
  for (const std::int32_t region : {1, 2, 3}) {
    fake->regionType = region;
    Arrive(eGS_Main, "Gym");
    EXPECT_EQ(ran, 0) << region;
  }
  // No region, as before any scene is entered, must hold the step just as the regions 1 to 3 did.
  fake->regionType = std::nullopt;
  Arrive(eGS_Main, "Nowhere");
  EXPECT_EQ(ran, 0);
  fake->regionType = 0;
  Arrive(eGS_Main, "Town");
  EXPECT_EQ(ran, 1);
  // The second normal arrival finds nothing pending, because the first one took the step.
  Arrive(eGS_Main, "Town2");
  EXPECT_EQ(ran, 1);
}

TEST_F(ReturnMainSceneMgrTest, ALaterStepReplacesTheEarlierAndTheGuideDropsIt) {
  int second = 0;
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([&] { ++second; });
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  // The fixture's own step was replaced before it could run, so its counter stays at zero.
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(second, 1);

  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([&] { ++second; });
  fake->guiding = true;
  // This arrival takes the step and drops it because the guide is running. Town2 then has nothing
  // to run, and second stays at 1 from the direct call above.
  Arrive(eGS_Main, "Town");
  fake->guiding = false;
  Arrive(eGS_Main, "Town2");
  EXPECT_EQ(second, 1);
}

TEST_F(ReturnMainSceneMgrTest, ReskinnedEditionRunsTheStepInAnyWorldScene) {
  fake->vask = true;
  fake->hotCfg = true;
  // Region 2 would keep the step waiting in the ordinary edition, so a run here can only come from
  // the edition check.
  fake->regionType = 2;
  Arrive(eGS_Main, "VaskMain");
  EXPECT_EQ(ran, 1);
}

class FakeSceneObjects : public ISceneObjectTouch {
 public:
  Event<engine::Vector3, engine::GameObject*> touch;
  std::map<std::int32_t, std::vector<SceneObject*>> byKind;
  Event<engine::Vector3, engine::GameObject*>& OnTouchSceneObjectAction() override { return touch; }
  // Indexing the map creates an empty list for a kind that was not filled, which meets the
  // interface's promise for unknown kinds.
  std::vector<SceneObject*> GetAllObjects(std::int32_t kind) override { return byKind[kind]; }
  engine::GameObject* GetGameObject(SceneObject* o) override { return o->go; }
};

TEST(TargetSceneObjectMgrTest, TouchSelectsPlayerNpcOrScenePetOnly) {
  auto objects = std::make_shared<FakeSceneObjects>();
  LoopPorts::Get().sceneObjects = objects;
  SceneObject player{engine::GameObject::Create("player")};
  SceneObject npc{engine::GameObject::Create("npc")};
  SceneObject drop{engine::GameObject::Create("drop")};
  objects->byKind[0] = {&player};
  objects->byKind[1] = {&npc};
  // Kind 3 stands outside the selectable kinds, although the manager could find the object there.
  objects->byKind[3] = {&drop};
  TargetSceneObjectMgr& t = TargetSceneObjectMgr::Instance();
  t.Init();
  std::vector<std::pair<SceneObject*, float>> selected;
  t.OnSelectedTargetAction.Add([&](SceneObject* o, engine::Vector3 p) { selected.emplace_back(o, p.x); });

  objects->touch.Invoke(engine::Vector3{4.0f, 0.0f, 1.0f}, npc.go);
  EXPECT_EQ(t.GetTargetObject(), &npc);
  objects->touch.Invoke(engine::Vector3{1.0f, 0.0f, 0.0f}, drop.go);
  // Touching something that cannot be selected clears the earlier target, yet raises no selection
  // event: the list below still holds only the npc with its hit point's x of 4.
  EXPECT_EQ(t.GetTargetObject(), nullptr);
  EXPECT_EQ(selected, (std::vector<std::pair<SceneObject*, float>>{{&npc, 4.0f}}));

  t.Release();
  // The player is of a selectable kind, so a target that stays null shows that Release ended the
  // subscription.
  objects->touch.Invoke(engine::Vector3{}, player.go);
  EXPECT_EQ(t.GetTargetObject(), nullptr);
}

}  // namespace
