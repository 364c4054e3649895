/*
 * Checks another player's walk on a small navigation mesh built for each test, with a real player
 * object and actor view. The tests step the clock by hand and call Move themselves, so each
 * frame's length and the place it leads to are known. The first test looks only at what the
 * object's constructor puts on its node.
 */
#include "world/objects/proxy_player_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/loop/stage_test_support.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/ui/minimap_marker.h"
#include "world/actor/actor_test_support.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/proxy_player_test_support.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/world_test_support.h"

namespace {

// The markup in the name is there for the first test, which expects the label to print the
// brackets literally.
pb::ProxyPlayerObject Record() {
  pb::ProxyPlayerObject r = ProxyRecord(31, 0, 0);
  r.set_name("[b]Moss[/b]");
  r.set_speed(5.0f);
  return r;
}

// A flat mesh from (0, 0) to (40, 40) with a wall across x 18..20 from z 0 to 30, so a walk
// from the west side to the east side turns round its end.
class ProxyPlayerMoveTest : public StageFixture {
 protected:
  // The order matters: the view factory has to be in place before Init, which asks ActorViewHost
  // for the view, and the mesh before the first path is calculated.
  void SetUp() override {
    StageFixture::SetUp();
    UseContentRides();
    UseContentHudTemplates();
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{0, -1, 0}, {40, 0, 40}});
    // The wall ends 10 units short of the mesh's far edge at z 40, which leaves one gap to walk
    // through.
    ground.obstacles.push_back({{18, -1, 0}, {20, 3, 30}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
    other = std::make_unique<ProxyPlayerObject>(Record());
    other->Init();
    other->SetPosition({5, 0, 5});
    // Move reads the object's speed, not the record's, so it is set here explicitly: 5 units a
    // second is what the step limits below count on.
    other->SetSpeed(5.0f);
    move = dynamic_cast<ProxyPlayerMove*>(IMove::CreateMove(other.get()).release());
    ASSERT_NE(move, nullptr);
    // Takes the strategy back under ownership through its base type; move stays a plain pointer
    // for the typed calls.
    owned.reset(move);
  }
  void TearDown() override {
    other->Release();
    engine::NavMesh::Clear();
    ClearContentRides();
  }

  // Declared before owned, so it is destroyed after it: the strategy holds a plain pointer to this
  // object.
  std::unique_ptr<ProxyPlayerObject> other;
  ProxyPlayerMove* move = nullptr;
  std::unique_ptr<IMove> owned;
};

TEST_F(ProxyPlayerMoveTest, TheObjectIsMarkedNamedAsPlainTextAndTappableByItsCapsule) {
  engine::GameObject* go = other->GetGameObject();
  ASSERT_NE(go, nullptr);
  const auto* marker = go->GetComponent<engine::MinimapMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->kind, 2);
  const auto* capsule = go->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->center, engine::Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(capsule->radius, 0.8f);
  EXPECT_FLOAT_EQ(capsule->height, 2.5f);
  ASSERT_NE(other->GetNameWidget(), nullptr);
  ASSERT_NE(other->GetNameWidget()->GetNameLabel(), nullptr);
  EXPECT_EQ(other->GetNameWidget()->GetNameLabel()->printedText(), "[b]Moss[/b]");
}

TEST_F(ProxyPlayerMoveTest, AWalkFollowsThePathsCornersAtTheObjectsSpeedLandingOnEachCornerWithoutOvershoot) {
  move->SetTargetPosition({35, 0, 5});
  // A copy, since the path is cleared when the walk ends and the corners are still compared after
  // that.
  const std::vector<engine::Vector3> corners = move->GetPath();
  ASSERT_GT(corners.size(), 2u);  // round the wall's end
  // Long frames: each step is longer than the first stretch to a corner.
  const float dt = 1.0f;
  std::vector<engine::Vector3> visited;
  // The cap ends the loop if the walk never finishes. The way round the wall is about 60 units, so
  // at 5 units a frame it needs far fewer than 40 frames, even with steps cut short at corners.
  for (int i = 0; i < 40 && !move->GetPath().empty(); ++i) {
    const engine::Vector3 before = other->GetPosition();
    // Read before Move, which may advance it. On the call that ends the walk it equals the number
    // of corners, hence the bound check below.
    const std::int32_t waypoint = move->GetCurrentWaypoint();
    clock.Step(dt);
    move->Move(0.0f);
    const engine::Vector3 after = other->GetPosition();
    EXPECT_LE(engine::Vector3::Distance(before, after), 5.0f * dt + 1e-3f);
    if (waypoint < static_cast<std::int32_t>(corners.size())) {
      const engine::Vector3 corner = corners[static_cast<std::size_t>(waypoint)];
      // Never past the corner walked to: no further from the start of the step than it.
      EXPECT_LE(engine::Vector3::Distance(before, after), engine::Vector3::Distance(before, corner) + 1e-3f);
      if (engine::Vector3::Distance(after, corner) < 1e-3f) visited.push_back(corner);
    }
  }
  EXPECT_TRUE(move->GetPath().empty());
  // Equal lists mean that each corner was landed on once and in order, with none skipped by a long
  // frame.
  EXPECT_EQ(visited, corners);
  EXPECT_LT(engine::Vector3::Distance(other->GetPosition(), corners.back()), 1e-3f);
  EXPECT_FALSE(other->GetActorView()->IsAnimState(eAS_Walk));
}

TEST_F(ProxyPlayerMoveTest, ANewTargetReplacesThePathFromWhereHeStandsAndAnUnreachableOneLeavesHimStanding) {
  move->SetTargetPosition({35, 0, 5});
  // Ten frames of 0.1 s at speed 5 cover at most 5 units, so he is still on the first long stretch
  // when the target changes.
  for (int i = 0; i < 10; ++i) {
    clock.Step(0.1f);
    move->Move(0.0f);
  }
  const engine::Vector3 midway = other->GetPosition();
  ASSERT_GT(engine::Vector3::Distance(midway, {5, 0, 5}), 1.0f);
  move->SetTargetPosition({5, 0, 35});
  ASSERT_FALSE(move->GetPath().empty());
  EXPECT_LT(engine::Vector3::Distance(move->GetPath().front(), midway), 0.2f);
  EXPECT_EQ(move->GetCurrentWaypoint(), 0);
  // Inside the wall: no path, and the player stays where he is.
  move->SetTargetPosition({19, 1, 10});
  EXPECT_TRUE(move->GetPath().empty());
  // A further frame shows that nothing of the replaced path is still being walked.
  clock.Step(0.1f);
  move->Move(0.0f);
  EXPECT_LT(engine::Vector3::Distance(other->GetPosition(), midway), 1e-3f);
}

}  // namespace
