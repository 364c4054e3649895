// The nearest-object pass of one player step over 500 drops in one scene (each drop's reach read
// from its model's pick range, the horizontal range test, the enter and leave of the nearest
// drop), beside a bare loop of the same distance test over the same points (aim: at most 2x).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "item/drop/drop_item_config_info.h"
#include "item/drop/drop_item_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/scene_object_pool.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr int kDrops = 500;

class BenchPlayer : public SceneObject {
 public:
  BenchPlayer() : SceneObject(9999, eGOT_Player) { gameObject = engine::GameObject::Create("player"); }
};

engine::Vector3 Spot(int i) { return {static_cast<float>(i % 25) * 2.0f, 0.0f, static_cast<float>(i / 25) * 2.0f}; }

struct DropWorld {
  DropWorld() {
    SceneObjectPool::Instance().SetTemplateSource([](const std::string&, const std::string& asset) -> std::optional<std::string> {
      return R"({"name": ")" + asset + R"(", "components": []})";
    });
    SceneObjectFactory::Instance().dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig> row, engine::Vector3 p) {
      return std::make_unique<DropItemObject>(id, eGOT_DropItem, std::move(row), p);
    };
    auto row = std::make_shared<DropItemConfig>();
    row->ID = 1;
    row->Model = "drop_box";
    row->PickRange = 0.8f;
    SceneObjectMgr& mgr = SceneObjectMgr::Instance();
    mgr.Init();
    for (int i = 0; i < kDrops; ++i) mgr.CreateDropItemObject(static_cast<std::uint32_t>(140000 + i), row, Spot(i));
    player = std::make_unique<BenchPlayer>();
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr& walk = WalkMgr::Instance();
    walk.sender = [](MsgTypes, const google::protobuf::Message&) {};
    walk.Init();
    // In the world and not switching, so the nearest drop's enter and leave run as in the game.
    StageMgr::Instance().ForceSwitchStage(eGS_Main, "Main");
  }
  std::unique_ptr<BenchPlayer> player;
};

DropWorld& World() {
  static DropWorld world;
  return world;
}

// The player's walk over the drop field, passing into and out of drops' ranges.
engine::Vector3 Step(float& t) {
  t += 0.013f;
  if (t > 48.0f) t = 0.0f;
  return {t, 0.0f, t * 0.8f};
}

void BM_DropNearestPass(benchmark::State& state) {
  DropWorld& world = World();
  WalkMgr& walk = WalkMgr::Instance();
  float t = 0;
  for (auto _ : state) {
    world.player->GetGameObject()->transform()->SetPosition(Step(t));
    walk.onHandleNearestPos();
  }
}
BENCHMARK(BM_DropNearestPass);

void BM_BareRangeLoop(benchmark::State& state) {
  World();
  std::vector<engine::Vector3> spots;
  std::vector<float> ranges;
  for (SceneObject* o : SceneObjectMgr::Instance().GetObjectList(eGOT_DropItem)) {
    spots.push_back(o->GetPosition());
    ranges.push_back(0.8f);
  }
  float t = 0;
  for (auto _ : state) {
    const engine::Vector3 p = Step(t);
    float best = 0.0f;
    int at = -1;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const float dx = p.x - spots[i].x;
      const float dz = p.z - spots[i].z;
      const float sq = dx * dx + dz * dz;
      if (sq > ranges[i] * ranges[i]) continue;
      if (at < 0 || sq < best) {
        best = sq;
        at = static_cast<int>(i);
      }
    }
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_BareRangeLoop);

}  // namespace
