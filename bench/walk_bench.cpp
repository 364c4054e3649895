// One WalkMgr::SetPosition step with 200 objects over the four nearest-object kinds, three walk
// checks and a scene of 10 conveys, beside a bare loop finding the same nearest object by
// squared distance (aim: at most 2x). And the grass search over 2,000 nodes beside a linear
// nearest scan of the same nodes (aim: the windowed search at least 10x faster).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/tables/scene_config.h"
#include "engine/core/game_object.h"
#include "proto/scene_pet.pb.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/pets/grass_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

constexpr int kObjects = 200;
constexpr int kGrass = 2000;

// A scene object reduced to a type, an id and a fresh game object standing at the given place.
class NodeObject : public SceneObject {
 public:
  NodeObject(std::uint32_t id, eGameObjectType type, engine::Vector3 pos) : SceneObject(id, type) {
    gameObject = engine::GameObject::Create("o");
    gameObject->transform()->SetPosition(pos);
  }
};

// Agrees to every step, so none of the registered checks cuts a measured walk short.
class Allow final : public ICheckCanWalk {
 public:
  bool IsCanWalk() override { return true; }
};

// Lays indices out on a grid 20 wide with 3 units between neighbours: 47 gives column 7, row 2, so
// (21, 0, 6). The last of the 200 objects stands at (57, 0, 27), so the benchmark's walk stays
// within the grid.
engine::Vector3 Spread(int i) { return {static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f}; }

struct WalkWorld {
  WalkWorld() {
    // The factories are filled in before the Create calls below, which need them to make their
    // objects.
    auto& f = SceneObjectFactory::Instance();
    f.dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig>, engine::Vector3 p) {
      return std::make_unique<NodeObject>(id, eGOT_DropItem, p);
    };
    f.scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
      // This factory is handed no position, so it works one out from the id, which is the loop
      // index below.
      return std::make_unique<NodeObject>(id, eGOT_ScenePet, Spread(static_cast<int>(id)));
    };
    f.berrySoftSoil = [](std::uint32_t id, std::shared_ptr<const BerrySoftSoilConfig>, engine::Vector3 p) {
      return std::make_unique<NodeObject>(id, eGOT_BerrySoftSoil, p);
    };
    f.npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 p) {
      auto npc = std::make_unique<NpcObject>(id, std::move(row));
      return npc;
    };
    SceneObjectMgr& mgr = SceneObjectMgr::Instance();
    mgr.Init();
    pb::MsgScenePetObject pet;
    for (int i = 0; i < kObjects; ++i) {
      const auto id = static_cast<std::uint32_t>(i);
      // Deals the objects out evenly, 50 of each kind, with ids that are unique across the kinds.
      switch (i % 4) {
        case 0: mgr.CreateDropItemObject(id, nullptr, Spread(i)); break;
        case 1: mgr.CreateScenePetObject(id, pet); break;
        case 2: mgr.CreateBerrySoftSoilObject(id, nullptr, Spread(i)); break;
        default: mgr.CreateNpcObject(id, nullptr, Spread(i)); break;
      }
    }
    player = std::make_unique<NodeObject>(9999, eGOT_Player, engine::Vector3{});
    // Captures this, so the WalkWorld must outlive the use of the hook and must not move; World()
    // keeps it in a static.
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = 1;
    for (int i = 0; i < 10; ++i) {
      auto row = std::make_shared<ConveyConfig>();
      row->ID = i;
      row->ToScene = 2;
      // The rectangles start at x = 1000 to 1090 while the walk keeps x between 0 and 50, so no
      // walked position falls inside one.
      row->ConveyRect = engine::Rect(1000.0f + static_cast<float>(i) * 10.0f, 0, 2, 2);
      row->CenterPosition = {-1000, 0, -1000};
      scene->ConveyCfgMgr.config.Add(i, row);
    }
    SceneConfigMgr::Instance().config.Add(1, scene);
    WalkMgr& walk = WalkMgr::Instance();
    // Messages handed to the sender are dropped. It is set before Init and the scene change, so
    // neither can reach another sender.
    walk.sender = [](MsgTypes, const google::protobuf::Message&) {};
    walk.Init();
    for (Allow& a : checks) walk.RegCheckCanWalk(&a);
    // Comes last, once scene 1 and its conveys are in the config table.
    ReceiveSceneChange(1, {});
  }
  std::unique_ptr<NodeObject> player;
  // Registered by address, so the array has to live as long as the walk manager may call it.
  Allow checks[3];
};

// Built on the first call and shared afterwards, so either walk benchmark can run alone and both
// see the same objects.
WalkWorld& World() {
  static WalkWorld world;
  return world;
}

void BM_WalkSetPosition(benchmark::State& state) {
  World();
  WalkMgr& walk = WalkMgr::Instance();
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    // The walk runs along a straight line, for example (10, 0, 5) at t = 10, and returns to the
    // origin after about 5,000 steps. The bare loop follows the same path.
    if (t > 50) t = 0;
    walk.SetPosition({t, 0, t * 0.5f}, true);
  }
}
BENCHMARK(BM_WalkSetPosition);

void BM_BareNearestLoop(benchmark::State& state) {
  World();
  std::vector<engine::Vector3> positions;
  for (eGameObjectType kind : {eGOT_DropItem, eGOT_Npc, eGOT_ScenePet, eGOT_BerrySoftSoil}) {
    // Positions are copied out before timing, so the loop reads one flat array and never touches
    // the scene objects.
    for (SceneObject* o : SceneObjectMgr::Instance().GetObjectList(kind)) positions.push_back(o->GetPosition());
  }
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    if (t > 50) t = 0;
    const engine::Vector3 p{t, 0, t * 0.5f};
    float best = 1e30f;
    std::size_t at = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const float dx = positions[i].x - p.x;
      const float dz = positions[i].z - p.z;
      const float sq = dx * dx + dz * dz;
      // Height is ignored, and the strict comparison keeps the earlier of two equally near
      // objects.
      if (sq < best) {
        best = sq;
        at = i;
      }
    }
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_BareNearestLoop);

struct GrassWorld {
  GrassWorld() {
    for (int i = 0; i < kGrass; ++i) {
      engine::GameObject* go = engine::GameObject::Create("grass");
      // 40 rows of 50 nodes, 1.3 units apart: node 123 is in column 23, row 2, at about (29.9, 0,
      // 2.6).
      go->transform()->SetPosition({static_cast<float>(i % 50) * 1.3f, 0, static_cast<float>(i / 50) * 1.3f});
      go->AddComponent<GrassNode>();
      nodes.push_back(go);
    }
    // Runs after every node has its position and GrassNode component, since the nodes are not
    // passed in.
    GrassMgr::Instance().GatherGrassNodes();
  }
  std::vector<engine::GameObject*> nodes;
};

GrassWorld& Grass() {
  static GrassWorld world;
  return world;
}

void BM_GrassWindowedSearch(benchmark::State& state) {
  Grass();
  float t = 0;
  for (auto _ : state) {
    t += 0.37f;
    // The search point slides along the diagonal x + z = 60, and the linear scan visits the same
    // points.
    if (t > 60) t = 0;
    benchmark::DoNotOptimize(GrassMgr::Instance().GetInteractGameObjects({t, 0, 60 - t}, 1));
  }
}
BENCHMARK(BM_GrassWindowedSearch);

void BM_GrassLinearScan(benchmark::State& state) {
  const auto& nodes = Grass().nodes;
  float t = 0;
  for (auto _ : state) {
    t += 0.37f;
    if (t > 60) t = 0;
    engine::GameObject* best = nullptr;
    // Starts at the squared reach, so nodes more than 1 unit away are never taken. At t = 3.7 the
    // point has z = 56.3, over 5 units past the last row at 50.7, and the result stays empty.
    float bestSq = 1.0f;
    for (engine::GameObject* go : nodes) {
      const engine::Vector3 o = go->transform()->position();
      const float sq = (o.x - t) * (o.x - t) + (o.z - 60 + t) * (o.z - 60 + t);
      // Equality is accepted, so a node exactly 1 unit away counts and the later of two equally
      // near nodes wins.
      if (sq <= bestSq) {
        best = go;
        bestSq = sq;
      }
    }
    // The vector is built in the timed loop, so the scan also pays for packing its answer into a
    // list.
    std::vector<engine::GameObject*> result;
    if (best != nullptr) result.push_back(best);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_GrassLinearScan);

}  // namespace
