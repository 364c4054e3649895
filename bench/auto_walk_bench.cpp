// Auto-walk following a 50-corner path (a slalom round 16 walls) for 1,000 frames, the walk
// manager's step included, beside a bare loop stepping a point along the same corners (aim: at
// most 2x a frame). And the scene-route search over 100 scenes of 3 conveys each beside a bare
// depth-first search over the same adjacency lists (aim: at most 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/clock.h"
#include "world/objects/scene_object.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"
#include "world/walk/walk_tool.h"

namespace {

// Times two parts of automatic walking, each against a plain loop doing like work by hand. The
// first pair shares one slalom world, built on first use: the auto-walk is told only the end
// point, while the bare loop follows corners worked out at set-up. The second pair shares a graph
// of 100 scenes, which is written in one pass to both the scene config and the bare search's
// adjacency lists, so that the two describe the same conveys.
constexpr int kFrames = 1000;
constexpr int kWalls = 16;
constexpr int kScenes = 100;

// A player that stands on each hop at once.
class HopObject : public SceneObject {
 public:
  HopObject() : SceneObject(1, eGOT_Player) {
    gameObject = engine::GameObject::Create("player");
    // The bare loop repeats this speed as a literal 20.0f; change both together.
    speed = 20.0f;
  }
};

class SetViewObject : public HopObject {
 public:
  SetViewObject() { actorView = std::make_unique<HopView>(gameObject.Get()); }
};

// Walls are 1 thick, 8 apart, and open for 4 units at alternate sides: wall 0 (x 6 to 7) at z 16
// to 20, wall 1 (x 14 to 15) at z 0 to 4. The last ends at x = 127, short of the end point at 133.
struct SlalomWorld {
  SlalomWorld() {
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{0, -1, 0}, {static_cast<float>(kWalls * 8 + 10), 0, 20}});
    for (int i = 0; i < kWalls; ++i) {
      const float x = 6.0f + static_cast<float>(i) * 8.0f;
      if (i % 2 == 0) {
        ground.obstacles.push_back({{x, -1, 0}, {x + 1, 3, 16}});
      } else {
        ground.obstacles.push_back({{x, -1, 4}, {x + 1, 3, 20}});
      }
    }
    engine::NavMesh::Build(ground);
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = 1;
    SceneConfigMgr::Instance().config.Add(1, scene);
    // The hook keeps this object's address, so the world must stay in place while the hook is set;
    // the static in Slalom() sees to that.
    WalkHosts::Instance().getPlayerObject = [this] { return &player; };
    WalkMgr& walk = WalkMgr::Instance();
    walk.sender = [](MsgTypes, const google::protobuf::Message&) {};
    walk.Init();
    ReceiveSceneChange(1, {});
    start = {2, 0, 10};
    end = {static_cast<float>(kWalls * 8 + 5), 0, 10};
    corners = engine::NavMesh::CalculatePath(start, end, engine::NavMesh::kWalkableMask);
  }
  SetViewObject player;
  engine::Vector3 start;
  engine::Vector3 end;
  std::vector<engine::Vector3> corners;
};

// The library may call a benchmark function several times to settle its iteration count; the
// static keeps the set-up to one run.
SlalomWorld& Slalom() {
  static SlalomWorld world;
  return world;
}

void BM_AutoWalkFollowPath(benchmark::State& state) {
  SlalomWorld& world = Slalom();
  engine::ManualClock clock{0.02f};
  AutoWalkMgr& autoWalk = AutoWalkMgr::Instance();
  for (auto _ : state) {
    world.player.SetPosition(world.start);
    autoWalk.WalkToCurScenePosition(world.end, nullptr);
    for (int i = 0; i < kFrames; ++i) {
      clock.Step();
      autoWalk.Run();
    }
    benchmark::DoNotOptimize(world.player.GetPosition());
  }
  state.counters["corners"] = static_cast<double>(world.corners.size());
}
BENCHMARK(BM_AutoWalkFollowPath);

void BM_BarePathStepLoop(benchmark::State& state) {
  SlalomWorld& world = Slalom();
  engine::ManualClock clock{0.02f};
  for (auto _ : state) {
    engine::Vector3 at = world.start;
    std::size_t next = 0;
    for (int i = 0; i < kFrames; ++i) {
      clock.Step();
      // Past the last corner the clock still steps, so an iteration takes 1,000 clock steps here
      // as in the auto-walk.
      if (next >= world.corners.size()) continue;
      const engine::Vector3 c = world.corners[next];
      // A frame covers 0.02 * 20 = 0.4. From 0.3 away the point lands on the corner; from 0.5 it
      // stops 0.1 short, and 0.01 is below 0.04, so that corner counts as reached too.
      const float step = 0.02f * 20.0f;
      const engine::Vector3 d = c - at;
      at = d.magnitude() <= step ? c : at + d.normalized() * step;
      world.player.GetGameObject()->transform()->SetPosition(at);
      if ((at - c).sqrMagnitude() < 0.04f) ++next;
    }
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_BarePathStepLoop);

// Scene i: conveys back to i-1, on to i+2 (a dead end past the last scene) and on to i+1.
std::vector<std::vector<std::pair<int, int>>>& Adjacency() {
  static std::vector<std::vector<std::pair<int, int>>> lists = [] {
    std::vector<std::vector<std::pair<int, int>>> out(kScenes + 1);
    int id = 1;
    for (int s = 1; s <= kScenes; ++s) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = 1000 + s;
      // The order sets both the ids and the bare search's order of trial: scene 1 gets convey 1 to
      // 0, 2 to 3 and 3 to 2.
      for (int to : {s - 1, s + 2, s + 1}) {
        auto convey = std::make_shared<ConveyConfig>();
        convey->ID = id;
        convey->SceneId = 1000 + s;
        convey->ToScene = 1000 + to;
        row->ConveyCfgMgr.config.Add(id, convey);
        out[static_cast<std::size_t>(s)].emplace_back(id, to);
        ++id;
      }
      SceneConfigMgr::Instance().config.Set(row->ID, row);
    }
    return out;
  }();
  return lists;
}

// Appends the convey ids of the first route found, not the shortest. A scene may be entered again,
// but a convey is used once in a route; on failure the route is left as it came in.
bool BareSearch(int node, int target, std::vector<int>& route, int previous) {
  // Conveys lead to 0, 101 and 102 as well, which must be turned away before the lists are
  // indexed.
  if (node < 1 || node > kScenes) return false;
  const auto& edges = Adjacency()[static_cast<std::size_t>(node)];
  // Holds for the outermost call only, since a recursive call comes with at least one id in the
  // route: a direct convey wins over any detour.
  if (route.empty() && previous == 0) {
    for (const auto& [id, to] : edges) {
      if (to == target && to != node) {
        route.push_back(id);
        return true;
      }
    }
  }
  for (const auto& [id, to] : edges) {
    if (to == node || to == previous) continue;
    if (std::find(route.begin(), route.end(), id) != route.end()) continue;
    route.push_back(id);
    if (to == target || BareSearch(to, target, route, node)) return true;
    route.pop_back();
  }
  return false;
}

void BM_ScenePathSearch(benchmark::State& state) {
  // Called for its side effect: the scene rows must exist before the search, and filling them
  // stays untimed.
  Adjacency();
  std::vector<std::int32_t> route;
  for (auto _ : state) {
    route.clear();
    benchmark::DoNotOptimize(WalkTool::CaculateScenePath(1001, 1000 + kScenes, route, 0));
  }
  state.counters["conveys"] = static_cast<double>(route.size());
}
BENCHMARK(BM_ScenePathSearch);

void BM_BareDepthFirstSearch(benchmark::State& state) {
  Adjacency();
  std::vector<int> route;
  for (auto _ : state) {
    // Ids left from the last iteration would be skipped as already used.
    route.clear();
    benchmark::DoNotOptimize(BareSearch(1, kScenes, route, 0));
  }
  state.counters["conveys"] = static_cast<double>(route.size());
}
BENCHMARK(BM_BareDepthFirstSearch);

}  // namespace
