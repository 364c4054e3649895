/*
 * Drives the control on a small flat mesh with a hand-stepped clock, checking that repeated Move
 * calls hold the run flag and that Stop takes back only a run that Move began.
 */
#include "world/objects/player_walk_control.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/clock.h"
#include "world/actor/actor_nav_mesh.h"

namespace {

TEST(PlayerWalkControl, HopsKeepTheRunOnUntilStopAndAStopAloneTouchesNothing) {
  engine::NavMeshGeometry ground;
  ground.AddTopFace({{-20, -1, -20}, {20, 0, 20}});
  ASSERT_TRUE(engine::NavMesh::Build(ground));
  engine::ManualClock clock{0.1f};
  engine::GameObject* go = engine::GameObject::Create("hero");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"IsRun", engine::AnimatorParameterType::Bool}};
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(controller);
  go->AddComponent<engine::NavMeshAgent>();
  auto* control = go->AddComponent<PlayerWalkControl>();
  // One frame passes between adding the components and the first use of the control; the nav mesh
  // wrapper is expected from then on.
  clock.Step();
  ASSERT_NE(control->GetActorNavMesh(), nullptr);
  EXPECT_EQ(control->GetCamera(), nullptr);  // no main camera: a warning only

  animator->SetBool("IsRun", true);  // set by someone else
  control->Stop();
  EXPECT_TRUE(animator->GetBool("IsRun"));
  animator->SetBool("IsRun", false);

  // No frame is stepped between the hops, so both offsets apply at once: 0.5 + 0.5 gives x = 1.0.
  control->Move({0.5f, 0, 0});
  control->Move({0.5f, 0, 0});
  EXPECT_TRUE(animator->GetBool("IsRun"));
  EXPECT_TRUE(control->IsWalk());
  EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
  control->Stop();
  EXPECT_FALSE(animator->GetBool("IsRun"));
  EXPECT_FALSE(control->IsWalk());
  // The built mesh is global state and would otherwise outlast this test.
  engine::NavMesh::Clear();
}

}  // namespace
