/*
 * Checks the stick at two levels: the step arithmetic alone, through the static StepTarget, and
 * the whole path from a drag to the walk manager in a loaded scene. The fixture records the
 * positions the walk manager announces in one list, which the tests read to see whether and where
 * the player moved. Speed 4 and half a second are used throughout, so a full step is two units.
 */
#include "mainui/hud/joystick/game_joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_geometry.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/virtual_joystick.h"
#include "world/map/map_fixture.h"
#include "world/objects/world_test_support.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_test_support.h"

namespace {

using namespace map_test;

void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Each row starts at (10, 3, 10) and expects height 3 again. Turning by 90 degrees about y sends
// +z to +x and +x to -z, so pushing right ends at z = 10 - 2 = 8. A push of 0.5 still covers two
// units, because only the direction of the stick counts.
TEST(GameJoystickStepTest, TheStickTurnsWithTheCameraAndKeepsThePlayersHeight) {
  struct Case {
    const char* what;
    engine::Vector2 dirt;
    engine::Vector3 euler;
    engine::Vector3 expected;
  };
  // Speed 4 for half a second from (10, 3, 10): two units of ground at most.
  const float pitched = 2.0f * std::cos(30.0f * 3.14159265f / 180.0f);
  // In the last row only the ground part of the pitched direction remains, 2 x cos 30 degrees or
  // about 1.73 units along z.
  const Case cases[] = {
      {"up, camera facing +z", {0, 1}, {0, 0, 0}, {10, 3, 12}},
      {"up, camera turned 90 degrees", {0, 1}, {0, 90, 0}, {12, 3, 10}},
      {"right, camera turned 90 degrees", {1, 0}, {0, 90, 0}, {10, 3, 8}},
      {"half way up: direction only", {0, 0.5f}, {0, 0, 0}, {10, 3, 12}},
      {"up, camera pitched 30 degrees", {0, 1}, {30, 0, 0}, {10, 3, 10 + pitched}},
  };
  for (const Case& c : cases) {
    ExpectNear(GameJoystick::StepTarget({10, 3, 10}, c.dirt, engine::Quaternion::Euler(c.euler), 4.0f, 0.5f), c.expected,
               c.what);
  }
}

// The route 102 in the main stage, a local player of speed 4 and a main camera turned 90 degrees.
class GameJoystickTest : public MapFixture {
 protected:
  // The managers are initialised before the scene change is received, and the camera, ground and
  // joystick are added only once the main scene is ready, as the move handler ignores drags before
  // that.
  void SetUp() override {
    MapFixture::SetUp();
    Scene(101);
    Scene(102);
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetSpeed(4.0f);
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    WalkMgr::Instance().OnWalkPostionAction.Add([this](engine::Vector3 p) { walked.push_back(p); });
    ReceiveSceneChange(102, {10, 0, 10});
    // Waits at most 100 steps of 0.02, two seconds of test time; the assertion after it reports a
    // switch that has not finished.
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::DontDestroyOnLoad(cam);
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{0, -1, 0}, {60, 0, 60}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    player->SetPosition({10, 0, 10});
    joystick.Init();
    ASSERT_NE(joystick.GetJoystick(), nullptr);
    // Drops any position recorded during the setup, so the first entry a test sees comes from its
    // own action.
    walked.clear();
  }
  void TearDown() override {
    engine::NavMesh::Clear();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    MapFixture::TearDown();
  }

  std::unique_ptr<TestObject> player;
  GameJoystick joystick;
  std::vector<engine::Vector3> walked;
};

// Uses a real drag instead of calling the handlers, which also proves that Init hooked up all
// three events. The alpha shows the start and end handlers at work: 1 while held, 0.2 after
// release.
TEST_F(GameJoystickTest, HoldingTheStickWalksAlongTheCamerasForwardAndLettingGoStops) {
  engine::VirtualJoystick* stick = joystick.GetJoystick();
  ASSERT_TRUE(engine::UIDriver::BeginDrag("UI Root/GameJoystick(Clone)/WalkJoystick", {0, 100}));
  EXPECT_FLOAT_EQ(joystick.GetAlpha(), 1.0f);
  // A single frame of half a second makes the first step exactly 4 x 0.5 = 2 units, from x 10 to x
  // 12.
  clock.StepFrames(1, 0.5f);
  ASSERT_FALSE(walked.empty());
  // Camera turned to +x: up walks toward +x on the ground, two units in half a second.
  ExpectNear(walked.front(), {12, 0, 10}, "first step");
  // Compared as a difference, since the setup may already have stopped the player.
  const int stopsBefore = player->stops;
  engine::UIDriver::EndDrag();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(player->stops, stopsBefore + 1);
  EXPECT_FLOAT_EQ(joystick.GetAlpha(), 0.2f);
  const std::size_t steps = walked.size();
  clock.StepFrames(3);
  EXPECT_EQ(walked.size(), steps);
}

// The list must be empty after the walk begins, so its single false afterwards can only come from
// the cancel.
TEST_F(GameJoystickTest, GrabbingTheStickCancelsAnAutomaticWalk) {
  std::vector<bool> finished;
  AutoWalkMgr::Instance().WalkToScenePos(102, {40, 0, 40}, [&](bool done, bool) { finished.push_back(done); });
  ASSERT_TRUE(finished.empty());
  ASSERT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
  joystick.OnMoveStartHandler();
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
}

// No frame is stepped after the scene change arrives, so the switch is still under way when the
// handler is called.
TEST_F(GameJoystickTest, NothingMovesWhileTheSceneSwitches) {
  ReceiveSceneChange(101, {5, 0, 5});
  ASSERT_FALSE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  joystick.OnMoveHandler({0, 1});
  EXPECT_TRUE(walked.empty());
}

}  // namespace
