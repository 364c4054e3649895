/*
 * Steps two small position components frame by frame on a manual clock. One must keep copying its
 * target's position, while the other must read its goal a single time, so both tests move the
 * target after the first copy or order.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/clock.h"
#include "world/actor/follow_game_object_position.h"
#include "world/actor/move_to.h"

namespace {

TEST(FollowGameObjectPosition, CopiesThePositionEachFrameAndStaysWithoutATarget) {
  engine::ManualClock clock;
  engine::GameObject* leader = engine::GameObject::Create("leader");
  engine::GameObject* shadow = engine::GameObject::Create("shadow");
  shadow->transform()->SetPosition({1, 2, 3});
  auto* follow = shadow->AddComponent<FollowGameObjectPosition>();
  // No target is set yet, so this frame must leave the object where it was.
  clock.Step();
  EXPECT_EQ(shadow->transform()->position(), (engine::Vector3{1, 2, 3}));
  follow->followGO = leader;
  leader->transform()->SetPosition({4, 0, -4});
  clock.Step();
  EXPECT_EQ(shadow->transform()->position(), (engine::Vector3{4, 0, -4}));
  leader->transform()->SetPosition({5, 0, -5});
  clock.Step();
  EXPECT_EQ(shadow->transform()->position(), (engine::Vector3{5, 0, -5}));
}

TEST(MoveTo, SendsTheAgentToTheGoalOnceWhenItStarts) {
  engine::NavMeshGeometry ground;
  ground.AddTopFace({{-10, -1, -10}, {10, 0, 10}});
  ASSERT_TRUE(engine::NavMesh::Build(ground));
  engine::ManualClock clock;
  engine::GameObject* goal = engine::GameObject::Create("goal");
  goal->transform()->SetPosition({6, 0, 0});
  engine::GameObject* walker = engine::GameObject::Create("walker");
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  // The agent has to stand on the mesh before it can take a destination.
  ASSERT_TRUE(agent->Warp({-6, 0, 0}));
  // The goal is set before the first step, because Start runs then and does not look again.
  walker->AddComponent<MoveTo>()->goal = goal->transform();
  clock.Step();
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->destination().x, 6.0f, 0.1f);
  // Moved after Start has run; an agent that tracked the goal would end near x -6.
  goal->transform()->SetPosition({-6, 0, 6});
  // The step limit ends the walk even if the agent never arrives.
  for (int i = 0; i < 600 && !agent->HasArrived(); ++i) clock.Step();
  EXPECT_NEAR(walker->transform()->position().x, 6.0f, 0.5f);  // the first goal, not the moved one
  engine::NavMesh::Clear();
}

}  // namespace
