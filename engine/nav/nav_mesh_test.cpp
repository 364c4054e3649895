#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace engine {
namespace {

// NavWall: a 20 x 20 ground around the origin, a wall from z = -6 to 10 at x = -1..1 (the way
// round is below z = -6), and a 4 x 4 island at x = 30 that no path reaches.
class NavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavScene::Install();
    SceneManager::SetSceneSource(std::make_shared<DirSceneSource>(testsupport::SourcePath("engine/nav/testdata")));
  }
  void Load(const char* scene) {
    auto op = SceneManager::LoadSceneAsync(scene);
    for (int i = 0; i < 10 && !op->isDone(); ++i) clock.Step();
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed());
  }
  ManualClock clock;
};

float MinZ(const std::vector<Vector3>& corners) {
  float z = 1e9f;
  for (const Vector3& c : corners) z = std::min(z, c.z);
  return z;
}

TEST_F(NavMeshTest, PathGoesRoundTheObstacleTheSameWayEachBuild) {
  Load("NavWall");
  const auto corners = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::kWalkableMask);
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(corners.front().x, -5.0f, 0.3f);
  EXPECT_NEAR(corners.back().x, 5.0f, 0.3f);
  EXPECT_LT(MinZ(corners), -6.0f);

  NavScene::Rebuild("again");
  const auto again = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::kWalkableMask);
  ASSERT_EQ(again.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(again[i], corners[i]);
}

TEST_F(NavMeshTest, UnreachableOrOffMeshTargetsGiveNoPath) {
  Load("NavWall");
  ASSERT_TRUE(NavMesh::SamplePosition({30, 0, 0}, 0.5f, NavMesh::kWalkableMask).has_value());  // on the island
  EXPECT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {30, 0, 0}, NavMesh::kWalkableMask).empty());
  EXPECT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {80, 0, 0}, NavMesh::kWalkableMask).empty());
  EXPECT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {-5, 0, 5}, 2).empty());  // no area of that mask
}

TEST_F(NavMeshTest, NearestPointWithinTheRadiusOnly) {
  Load("NavWall");
  // The wall's middle lies over a metre from walkable ground on either side.
  EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::kWalkableMask), std::nullopt);
  const auto near = NavMesh::SamplePosition({0, 0, 0}, 2.0f, NavMesh::kWalkableMask);
  ASSERT_TRUE(near.has_value());
  EXPECT_GE(std::abs(near->x), 1.0f);
  const auto below = NavMesh::SamplePosition({5, 1.5f, 5}, 2.0f, NavMesh::kWalkableMask);
  ASSERT_TRUE(below.has_value());
  EXPECT_NEAR(below->x, 5.0f, 0.01f);
  EXPECT_NEAR(below->y, 0.0f, 0.2f);
  EXPECT_EQ(NavMesh::SamplePosition({5, 1.5f, 5}, 1.0f, NavMesh::kWalkableMask), std::nullopt);
}

TEST_F(NavMeshTest, SceneWithoutWalkableGroundLeavesAnEmptyMesh) {
  Load("NavWall");
  EXPECT_FALSE(NavMesh::IsEmpty());
  Load("NavEmpty");
  EXPECT_TRUE(NavMesh::IsEmpty());
  EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::kWalkableMask).empty());
  EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 5.0f, NavMesh::kWalkableMask), std::nullopt);
}

// A ground 120 units a side is built in tiles (600 cells a side: three by three) merged into one
// mesh: paths cross the tiles' seams as if there were none, straight over open ground and round a
// wall that spans three tiles, and every point along a seam stands on the mesh.
TEST_F(NavMeshTest, ALargeSceneBuiltInTilesIsOneMeshAcrossTheSeams) {
  NavMeshGeometry g;
  g.AddTopFace({{-60, -1, -60}, {60, 0, 60}});
  g.obstacles.push_back({{-1, -1, -30}, {1, 3, 60}});
  ASSERT_TRUE(NavMesh::Build(g));

  const auto open = NavMesh::CalculatePath({-50, 0, -55}, {50, 0, -55}, NavMesh::kWalkableMask);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_NEAR(open.back().x, 50.0f, 0.01f);

  const auto round = NavMesh::CalculatePath({-20, 0, 20}, {20, 0, 20}, NavMesh::kWalkableMask);
  ASSERT_GE(round.size(), 3u);
  EXPECT_NEAR(round.back().x, 20.0f, 0.01f);
  EXPECT_LT(MinZ(round), -30.0f);

  // The seams lie every 256 cells (51.2 units) from the ground's corner at -60.
  for (float seam : {-8.8f, 42.4f}) {
    for (float along = -55.0f; along <= 55.0f; along += 5.0f) {
      SCOPED_TRACE(testing::Message() << "seam " << seam << " along " << along);
      if (std::abs(along) > 2.0f) {
        const auto onX = NavMesh::SamplePosition({along, 0.5f, seam}, 0.6f, NavMesh::kWalkableMask);
        ASSERT_TRUE(onX.has_value());
        EXPECT_NEAR(onX->x, along, 0.01f);
      }
      const auto onZ = NavMesh::SamplePosition({seam, 0.5f, along}, 0.6f, NavMesh::kWalkableMask);
      ASSERT_TRUE(onZ.has_value());
      EXPECT_NEAR(onZ->z, along, 0.01f);
    }
  }
}

// A walker's hint may only save the polygon search, never change an answer: over a ground with a
// low step, a high deck, a hole and a ramp up from its edge, along a path that leaves and rejoins
// the mesh, goes under the deck and through one rebuild, every hinted query answers as the plain
// one (flat polygons answer their height without Detour's triangle search, sloped ones with it).
TEST_F(NavMeshTest, HintedQueriesAnswerAsThePlainSearch) {
  const auto build = [](float shift) {
    NavMeshGeometry g;
    g.AddTopFace({{-10 + shift, -1, -10}, {10 + shift, 0, 10}});
    g.AddTopFace({{2 + shift, 0, 2}, {6 + shift, 0.3f, 6}});
    g.AddTopFace({{-8 + shift, 0, -8}, {-3 + shift, 3, -3}});
    g.obstacles.push_back({{3 + shift, -1, -7}, {6 + shift, 2, -4}});
    const auto base = static_cast<std::int32_t>(g.vertices.size());
    for (const Vector3& v : {Vector3{10, 0, -10}, Vector3{10, 0, 10}, Vector3{17, 2.5f, 10}, Vector3{17, 2.5f, -10}}) {
      g.vertices.push_back({v.x + shift, v.y, v.z});
    }
    for (std::int32_t i : {0, 1, 2, 0, 2, 3}) g.triangles.push_back(base + i);
    ASSERT_TRUE(NavMesh::Build(g));
  };
  const float heights[] = {-1.0f, -0.3f, 0.0f, 0.2f, 0.35f, 1.2f, 3.0f, 3.4f};
  std::vector<Vector3> walk;
  for (float x = -12.3f; x < 18.0f; x += 0.83f) {
    for (float z : {-6.1f, 0.7f, 4.1f}) walk.push_back({x, heights[walk.size() % 8], z});
  }
  NavMeshHint stand, target, slide;
  for (float shift : {0.0f, 1.7f}) {
    build(shift);
    for (std::size_t i = 1; i < walk.size(); ++i) {
      const Vector3 from = walk[i - 1];
      const Vector3 to = walk[i];
      SCOPED_TRACE(testing::Message() << "shift " << shift << " from " << from.x << "," << from.y << "," << from.z
                                      << " to " << to.x << "," << to.y << "," << to.z);
      for (float radius : {0.5f, 1.5f}) {
        const auto plain = NavMesh::SamplePosition(to, radius, NavMesh::kAllAreas);
        EXPECT_EQ(NavMesh::SamplePosition(to, radius, NavMesh::kAllAreas, stand), plain);
        // Asked again at once, the hint's own answer; nothing found leaves `found` alone.
        Vector3 found{9, 9, 9};
        EXPECT_EQ(NavMesh::SamplePosition(to, radius, NavMesh::kAllAreas, stand, found), plain.has_value());
        EXPECT_EQ(found, plain.value_or(Vector3{9, 9, 9}));
      }
      const auto path = NavMesh::CalculatePath(from, to, NavMesh::kWalkableMask);
      std::vector<Vector3> hinted{{9, 9, 9}};  // replaced, not appended to
      EXPECT_EQ(NavMesh::CalculatePath(from, to, NavMesh::kWalkableMask, stand, target, hinted), !path.empty());
      ASSERT_EQ(hinted.size(), path.size());
      for (std::size_t c = 0; c < path.size(); ++c) EXPECT_EQ(hinted[c], path[c]);
      EXPECT_EQ(NavMesh::MoveAlongSurface(from, to, NavMesh::kWalkableMask, slide),
                NavMesh::MoveAlongSurface(from, to, NavMesh::kWalkableMask));
    }
  }
  NavMesh::Clear();
  EXPECT_EQ(NavMesh::SamplePosition(walk.back(), 1.5f, NavMesh::kAllAreas, stand), std::nullopt);
}

// The same mesh's shape (steps, a deck, a hole, a ramp) walked by random small steps with kept hints,
// against Detour's own nearest-polygon, path and straight-path calls, bit for bit: the shortcuts
// (a point inside the hinted polygon, start and goal in one polygon) answer what the library does.
TEST_F(NavMeshTest, RandomWalksAnswerAsDetourItself) {
  NavMeshGeometry g;
  g.AddTopFace({{-10, -1, -10}, {10, 0, 10}});
  g.AddTopFace({{2, 0, 2}, {6, 0.3f, 6}});
  g.AddTopFace({{-8, 0, -8}, {-3, 3, -3}});
  g.obstacles.push_back({{3, -1, -7}, {6, 2, -4}});
  const auto base = static_cast<std::int32_t>(g.vertices.size());
  for (const Vector3& v : {Vector3{10, 0, -10}, Vector3{10, 0, 10}, Vector3{17, 2.5f, 10}, Vector3{17, 2.5f, -10}}) {
    g.vertices.push_back(v);
  }
  for (std::int32_t i : {0, 1, 2, 0, 2, 3}) g.triangles.push_back(base + i);
  ASSERT_TRUE(NavMesh::Build(g));
  ASSERT_GT(NavMesh::PolygonCount(), 4u);
  const dtNavMeshQuery& q = *NavMesh::DetourQuery();
  dtQueryFilter walkable;
  walkable.setIncludeFlags(static_cast<unsigned short>(NavMesh::kWalkableMask));
  walkable.setExcludeFlags(0);
  dtQueryFilter all;
  all.setIncludeFlags(0xffff);
  all.setExcludeFlags(0);
  const auto nearest = [&](Vector3 p, const float* extents, const dtQueryFilter& filter, float* on) {
    const float pos[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    return dtStatusSucceed(q.findNearestPoly(pos, extents, &filter, &ref, on)) ? ref : dtPolyRef{0};
  };
  const auto detourPath = [&](Vector3 from, Vector3 to) {
    const float snap[3] = {0.6f, 2.0f, 0.6f};
    float start[3], end[3];
    std::vector<Vector3> out;
    const dtPolyRef s = nearest(from, snap, walkable, start);
    const dtPolyRef e = nearest(to, snap, walkable, end);
    if (s == 0 || e == 0) return out;
    dtPolyRef polys[512];
    int npolys = 0;
    const dtStatus st = q.findPath(s, e, start, end, &walkable, polys, &npolys, 512);
    if (dtStatusFailed(st) || (st & DT_PARTIAL_RESULT) != 0 || npolys == 0 || polys[npolys - 1] != e) return out;
    float straight[512 * 3];
    int n = 0;
    if (dtStatusFailed(q.findStraightPath(start, end, polys, npolys, straight, nullptr, nullptr, &n, 512))) return out;
    for (int i = 0; i < n; ++i) out.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return out;
  };
  const auto bits = [](Vector3 v) {
    return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                        std::bit_cast<std::uint32_t>(v.z)};
  };
  std::mt19937 rng(104);
  std::uniform_real_distribution<float> x(-12.0f, 18.0f), z(-11.0f, 11.0f), step(-1.5f, 1.5f);
  const float heights[] = {-1.0f, 0.0f, 0.05f, 0.3f, 0.9f, 2.6f, 3.0f};
  std::size_t twoCorners = 0, more = 0;
  for (int walker = 0; walker < 40; ++walker) {
    NavMeshHint onMesh, stand, target;
    std::vector<Vector3> corners;
    const float y = heights[walker % 7];
    Vector3 at{x(rng), y, z(rng)};
    for (int i = 0; i < 60; ++i) {
      const Vector3 aim{at.x + step(rng) * 2.0f, y + step(rng) * 0.2f, at.z + step(rng) * 2.0f};
      SCOPED_TRACE(testing::Message() << "from " << at.x << "," << at.y << "," << at.z << " to " << aim.x << ","
                                      << aim.y << "," << aim.z);
      const float r = 1.5f;
      const float extents[3] = {r, r, r};
      float on[3];
      const bool near = nearest(at, extents, all, on) != 0;
      const Vector3 hit{on[0], on[1], on[2]};
      const bool within = near && !(Vector3::Distance(hit, at) > r);
      Vector3 found{9, 9, 9};
      ASSERT_EQ(NavMesh::SamplePosition(at, r, NavMesh::kAllAreas, onMesh, found), within);
      if (within) { EXPECT_EQ(bits(found), bits(hit)); }
      const std::vector<Vector3> expected = detourPath(at, aim);
      EXPECT_EQ(NavMesh::CalculatePath(at, aim, NavMesh::kWalkableMask, stand, target, corners), !expected.empty());
      ASSERT_EQ(corners.size(), expected.size());
      for (std::size_t c = 0; c < corners.size(); ++c) EXPECT_EQ(bits(corners[c]), bits(expected[c]));
      if (expected.size() == 2) ++twoCorners;
      if (expected.size() > 2) ++more;
      at = {at.x + step(rng), at.y, at.z + step(rng)};
    }
  }
  // The walk meets both straight and bent paths.
  EXPECT_GT(twoCorners, 0u);
  EXPECT_GT(more, 0u);
}

class NavMeshAgentTest : public NavMeshTest {
 protected:
  void SetUp() override {
    NavMeshTest::SetUp();
    Load("NavWall");
    walker = GameObject::Create("walker");
    DontDestroyOnLoad(walker);
    agent = walker->AddComponent<NavMeshAgent>();
    agent->areaMask = NavMesh::kWalkableMask;
  }
  GameObject* walker = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheMeshAndStopsAtTheWall) {
  ASSERT_TRUE(agent->Warp({-5, 0, 5}));
  EXPECT_TRUE(agent->isOnNavMesh());
  agent->Move({2, 0, 0});
  EXPECT_NEAR(walker->transform()->position().x, -3.0f, 0.01f);
  agent->Move({10, 0, 0});
  const Vector3 held = walker->transform()->position();
  EXPECT_LT(held.x, -1.0f);
  EXPECT_GT(held.x, -2.0f);
  EXPECT_NEAR(held.z, 5.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheMeshOrRefuses) {
  ASSERT_TRUE(agent->Warp({5, 0.3f, 5}));
  EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.2f);
  EXPECT_FALSE(agent->Warp({80, 0, 0}));
  EXPECT_NEAR(walker->transform()->position().x, 5.0f, 0.01f);
  walker->transform()->SetPosition({80, 0, 0});
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, WalksRoundTheWallToItsDestinationOverFrames) {
  ASSERT_TRUE(agent->Warp({-5, 0, 0}));
  agent->speed = 5.0f;
  agent->stoppingDistance = 0.35f;
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  float minZ = 0.0f;
  int frames = 0;
  for (; frames < 600 && !agent->HasArrived(); ++frames) {
    clock.Step();
    minZ = std::min(minZ, walker->transform()->position().z);
  }
  EXPECT_TRUE(agent->HasArrived());
  EXPECT_LT(minZ, -6.0f);
  EXPECT_LE(Vector3::Distance(walker->transform()->position(), {5, 0, 0}), 0.5f);
  EXPECT_GT(frames, 60);  // some 25 units at 5 a second, not a jump

  const Vector3 there = walker->transform()->position();
  agent->SetStopped(true);
  ASSERT_TRUE(agent->SetDestination({-5, 0, 0}));
  clock.StepFrames(10);
  EXPECT_EQ(walker->transform()->position(), there);
}

// The path left, counted afresh: from the position to the end of the segment it stands on, then
// the corners after.
float PathLeft(const std::vector<Vector3>& corners, Vector3 at) {
  std::size_t next = 1;
  float nearest = 1e9f;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    const float t = std::clamp(Vector3::Dot(at - a, b - a) / std::max((b - a).sqrMagnitude(), 1e-12f), 0.0f, 1.0f);
    const float off = Vector3::Distance(at, a + (b - a) * t);
    if (off < nearest - 1e-4f) {
      nearest = off;
      next = i;
    }
  }
  float left = Vector3::Distance(at, corners[next]);
  for (std::size_t i = next + 1; i < corners.size(); ++i) left += Vector3::Distance(corners[i - 1], corners[i]);
  return left;
}

TEST_F(NavMeshAgentTest, TheRemainingDistanceIsThePathLeftCornerAfterCorner) {
  ASSERT_TRUE(agent->Warp({-5, 0, 0}));
  agent->speed = 5.0f;
  const std::vector<Vector3> corners = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::kWalkableMask);
  ASSERT_GE(corners.size(), 3u);  // round the wall
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_NEAR(agent->remainingDistance(), PathLeft(corners, walker->transform()->position()), 1e-3f);
    clock.Step();
  }
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, AnAgentTurnsTowardsWhereItGoesOnlyWithAnAngularSpeed) {
  const struct {
    float angularSpeed;
    bool turns;
  } cases[] = {{0.0f, false}, {120.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angularSpeed);
    ASSERT_TRUE(agent->Warp({-5, 0, 5}));
    const Quaternion facing = Quaternion::Euler(0, 200, 0);
    walker->transform()->SetRotation(facing);
    const Quaternion start = walker->transform()->rotation();
    agent->angularSpeed = c.angularSpeed;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    clock.StepFrames(30);
    EXPECT_GT(walker->transform()->position().z, 5.5f);
    EXPECT_EQ(walker->transform()->rotation() == start, !c.turns);
  }
}

}  // namespace
}  // namespace engine
