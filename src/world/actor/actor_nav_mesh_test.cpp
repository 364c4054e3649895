/*
 * Checks both navigation wrappers against a scripted agent whose path state, remaining distance
 * and velocity the tests set by hand. The mesh is real, so the on-mesh answers come from actual
 * sampling, and moving the object's transform is how a test takes the agent off it. Callbacks
 * append to a shared log, which shows whether, how often and in what order they ran.
 */
#include "world/actor/actor_nav_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "world/actor/scripted_nav_agent.h"

namespace {

// A flat 20 x 20 mesh round the origin and one scripted agent standing on it.
class NavWrapperTest : public ::testing::Test {
 protected:
  // The mesh surface lies at y 0 and must be built before the warp, which needs a mesh to land on.
  void SetUp() override {
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{-10, -1, -10}, {10, 0, 10}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    go = engine::GameObject::Create("walker");
    agent = go->AddComponent<ScriptedNavAgent>();
    ASSERT_TRUE(agent->Warp({0, 0, 0}));
  }
  // The mesh is global, so it is cleared to keep it out of the next test.
  void TearDown() override { engine::NavMesh::Clear(); }
  // Standing at its destination: nothing left, not moving.
  void Arrive() {
    agent->remaining = 0.0f;
    agent->path = false;
  }

  engine::GameObject* go = nullptr;
  ScriptedNavAgent* agent = nullptr;
  std::vector<std::string> calls;
};

TEST_F(NavWrapperTest, TheConstructorsTuneTheAgent) {
  // Set beforehand to show that ActorNavMesh keeps the speed it finds, while FollowNavMesh below
  // replaces it with 6.5 on the same agent.
  agent->speed = 4.0f;
  ActorNavMesh actor(go);
  EXPECT_EQ(agent->angularSpeed, 3600.0f);
  EXPECT_EQ(agent->acceleration, 36.0f);
  EXPECT_EQ(agent->speed, 4.0f);
  EXPECT_EQ(agent->stoppingDistance, 0.35f);
  EXPECT_FALSE(agent->autoBraking);
  EXPECT_FALSE(agent->obstacleAvoidance);
  EXPECT_EQ(agent->areaMask, 1);
  FollowNavMesh follow(agent);
  EXPECT_EQ(agent->angularSpeed, 0.0f);
  EXPECT_EQ(agent->acceleration, 1000.0f);
  EXPECT_EQ(agent->speed, 6.5f);
}

TEST_F(NavWrapperTest, OnTheMeshOnlyAboveOrAtASampledPointStraightBelow) {
  ActorNavMesh actor(go);
  FollowNavMesh follow(agent);
  // Offsets count from where the warp really put the object, not from an assumed height of 0.
  const engine::Vector3 base = go->transform()->position();
  const struct {
    engine::Vector3 offset;
    bool on;
  } cases[] = {{{0, 0, 0}, true},        {{0, 1, 0}, true},        {{0, 0.3f, 0}, true},   {{0, -0.3f, 0}, false},
               {{0, -1, 0}, false},      {{10.8f, 0, 0}, false},   {{40, 0, 0}, false},    {{0, 0, 0}, true}};
  // At x 10.8 the edge is within the sampling radius but not straight below; at 40 nothing is in
  // reach. The last case repeats the first, so a hint must still give the right answer after
  // misses.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << " " << c.offset.y);
    go->transform()->SetPosition(base + c.offset);
    EXPECT_EQ(actor.IsAgentOnNavMesh(), c.on);
    EXPECT_EQ(follow.IsAgentOnNavMesh(), c.on);
  }
}

// The wrappers remember where the agent was last found on the mesh; a warp or a teleport away, and
// a mesh rebuilt under it, must still be seen at the next call.
TEST_F(NavWrapperTest, AnAgentMovedOffTheMeshIsRefusedAtTheNextCall) {
  ActorNavMesh actor(go);
  FollowNavMesh follow(agent);
  ASSERT_TRUE(actor.IsAgentOnNavMesh());
  ASSERT_TRUE(follow.IsAgentOnNavMesh());
  go->transform()->SetPosition({25, 0, 0});  // teleported past the mesh's edge
  EXPECT_FALSE(actor.IsAgentOnNavMesh());
  EXPECT_FALSE(follow.IsAgentOnNavMesh());
  // Both requests are refused, so the agent gets no path and neither callback is stored.
  follow.SetDestination({2, 0, 2}, [this] { calls.push_back("reached"); });
  actor.SetDestination({2, 0, 2}, [this] { calls.push_back("reached"); });
  EXPECT_FALSE(agent->hasPath());

  ASSERT_TRUE(agent->Warp({1, 0, 1}));
  EXPECT_TRUE(actor.IsAgentOnNavMesh());
  EXPECT_TRUE(follow.IsAgentOnNavMesh());
  // The new mesh spans 30 to 40 on x and z, so the agent at (1, 0, 1) has nothing beneath it
  // although it has not moved.
  engine::NavMeshGeometry elsewhere;
  elsewhere.AddTopFace({{30, -1, 30}, {40, 0, 40}});
  ASSERT_TRUE(engine::NavMesh::Build(elsewhere));
  EXPECT_FALSE(actor.IsAgentOnNavMesh());
  EXPECT_FALSE(follow.IsAgentOnNavMesh());
  // The readings now say arrived, which leaves the missing mesh as the reason for refusal.
  Arrive();
  EXPECT_FALSE(actor.pathComplete());
  EXPECT_FALSE(follow.IsReach());
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavWrapperTest, ArrivalWaitsForThePathTheDistanceAndTheStandstill) {
  ActorNavMesh actor(go);
  actor.SetDestination({3, 0, 0}, [this] { calls.push_back("reached"); });
  // Distance 0 with a pending path: the pending flag alone must hold arrival back.
  agent->pending = true;
  Arrive();
  EXPECT_FALSE(actor.pathComplete());
  agent->pending = false;
  agent->remaining = 0.36f;
  EXPECT_FALSE(actor.pathComplete());
  // The distance now just passes, so the remaining obstacle is the velocity on an existing path.
  agent->remaining = 0.35f;
  agent->path = true;
  agent->moving = engine::Vector3{0.1f, 0, 0};
  EXPECT_FALSE(actor.pathComplete());
  agent->moving = engine::Vector3::zero();
  // Stopped by hand to show that arrival clears the flag.
  agent->SetStopped(true);
  EXPECT_TRUE(actor.pathComplete());
  EXPECT_FALSE(agent->isStopped());
  EXPECT_TRUE(actor.pathComplete());  // still there: arrived again, the callback ran once
  EXPECT_EQ(calls, std::vector<std::string>{"reached"});
}

TEST_F(NavWrapperTest, ACallbackThatSetsANewDestinationKeepsItsNewCallback) {
  ActorNavMesh actor(go);
  actor.SetDestination({3, 0, 0}, [&] {
    calls.push_back("first");
    actor.SetDestination({5, 0, 0}, [this] { calls.push_back("second"); });
  });
  Arrive();
  actor.Run();
  // The agent still reads as arrived at the second poll, so the new callback runs there. Emptying
  // the slot after the first callback instead of before would have lost "second".
  actor.Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(NavWrapperTest, RequestsOffTheMeshAreIgnoredAndTheEarlierCallbackStays) {
  ActorNavMesh actor(go);
  actor.SetDestination({3, 0, 0}, [this] { calls.push_back("earlier"); });
  const engine::Vector3 on = go->transform()->position();
  // One unit below the surface: the sample finds the mesh, but above the object, so it counts as
  // off.
  go->transform()->SetPosition(on + engine::Vector3{0, -1, 0});
  actor.SetDestination({-3, 0, 0}, [this] { calls.push_back("later"); });
  // Also refused, and therefore does not drop the earlier callback as a stop on the mesh would.
  actor.SetStop(true);
  EXPECT_FALSE(agent->isStopped());
  Arrive();
  EXPECT_FALSE(actor.pathComplete());
  go->transform()->SetPosition(on);
  EXPECT_TRUE(actor.pathComplete());
  EXPECT_EQ(calls, std::vector<std::string>{"earlier"});
}

TEST_F(NavWrapperTest, StoppingOnTheMeshDropsThePendingCallback) {
  ActorNavMesh actor(go);
  actor.SetDestination({3, 0, 0}, [this] { calls.push_back("reached"); });
  // The stop sends the agent to its own position with a null callback, which overwrites the one
  // above; arrival is still reported, but silently.
  actor.SetStop(true);
  EXPECT_TRUE(actor.IsStop());
  Arrive();
  EXPECT_TRUE(actor.pathComplete());
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavWrapperTest, ADisabledAgentIsLeftAloneAndSetPositionMovesTheObject) {
  ActorNavMesh actor(go);
  FollowNavMesh follow(agent);
  agent->SetEnabled(false);
  actor.SetDestination({3, 0, 0}, [this] { calls.push_back("reached"); });
  actor.SetStop(true);
  EXPECT_FALSE(agent->isStopped());
  // With the agent disabled the position is written straight to the transform, so the height of 2
  // is kept.
  actor.SetPosition({4, 2, 4});
  EXPECT_EQ(go->transform()->position(), (engine::Vector3{4, 2, 4}));
  // The follower has no such fallback: the object stays at (4, 2, 4).
  follow.SetPosition({-4, 0, -4});
  EXPECT_EQ(go->transform()->position(), (engine::Vector3{4, 2, 4}));
  Arrive();
  actor.Run();
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavWrapperTest, WithoutAnAgentEveryOperationDoesNothingAndReportsNotReached) {
  engine::GameObject* bare = engine::GameObject::Create("bare");
  ActorNavMesh actor(bare);
  FollowNavMesh follow(nullptr);
  EXPECT_FALSE(actor.isCanUseNavMeshAgent());
  EXPECT_FALSE(follow.IsCanUseNavMeshAgent());
  actor.SetDestination({1, 0, 1}, [this] { calls.push_back("reached"); });
  follow.SetDestination({1, 0, 1}, [this] { calls.push_back("reached"); });
  actor.SetStop(true);
  follow.SetStop(true);
  actor.SetSpeed(3.0f);
  follow.SetSpeed(3.0f);
  // The object may turn towards the offset, but without an agent it is not displaced.
  actor.Move({1, 0, 0});
  follow.SetPosition({1, 0, 0});
  actor.Run();
  EXPECT_FALSE(actor.pathComplete());
  EXPECT_FALSE(follow.IsReach());
  EXPECT_FALSE(actor.IsStop());
  EXPECT_EQ(actor.GetSpeed(), 0.0f);
  EXPECT_EQ(follow.GetSpeed(), 0.0f);
  EXPECT_EQ(bare->transform()->position(), engine::Vector3::zero());
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavWrapperTest, AFollowerStoppedOnTheMeshCountsAsReachedFarFromItsDestination) {
  FollowNavMesh follow(agent);
  follow.SetDestination({8, 0, 8}, [this] { calls.push_back("reached"); });
  EXPECT_EQ(follow.GetDestination(), (engine::Vector3{8, 0, 8}));
  // Far beyond the stopping distance and not stopped: neither way of being reached applies.
  agent->remaining = 9.0f;
  EXPECT_FALSE(follow.IsReach());
  follow.SetStop(true);
  // Reached through the stopped flag alone, so the callback must wait.
  EXPECT_TRUE(follow.IsReach());
  EXPECT_TRUE(calls.empty());
  Arrive();
  // A real arrival: the callback kept through the stop runs now, and the flag is lifted.
  EXPECT_TRUE(follow.IsReach());
  EXPECT_FALSE(agent->isStopped());
  EXPECT_EQ(calls, std::vector<std::string>{"reached"});
  // The warp ends with a stop, so the flag is set again.
  follow.SetPosition({-3, 0, 2});
  EXPECT_TRUE(agent->isStopped());
  EXPECT_NEAR(go->transform()->position().x, -3.0f, 0.01f);
  EXPECT_EQ(follow.GetDestination(), (engine::Vector3{8, 0, 8}));  // a warp sets no destination
}

}  // namespace
