// The NPC battle radar of one walk report: 100 NPCs of the scene, all in fight state, with their
// rectangle radars, and a point inside none of them (the whole scene is scanned), beside a bare
// loop of the same point-in-radar tests over the same radars. The check should cost at most 1.5
// times the bare loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/tables/npc_config.h"
#include "engine/nav/nav_mesh.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "npc/fight/npc_fight_mgr.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_scene_object.h"
#include "proto/msg_types.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"

namespace {

constexpr int kNpcs = 100;
// NPCs stand between 0 and 100 on each axis. Even with half-extents of 8 by 8 a corner is only
// about 11.3 from its NPC, so no radar reaches past about 111.3, well short of 200. Widening the
// scatter or the rectangles must keep that gap, or the scan could end early.
const engine::Vector3 kPoint{200.0f, 0.0f, 200.0f};

// The scene is set up on the first call from either benchmark, and both then use the same NPCs.
// The list holds plain pointers into objects created through SceneObjectMgr, so those NPCs must
// stay alive as long as the benchmarks run.
const std::vector<NpcConfigInfo*>& MadeNpcs() {
  static const std::vector<NpcConfigInfo*> radars = [] {
    engine::NavMeshGeometry ground;
    // The ground runs from -10 to 300 on x and z, which covers both the scattered NPCs and the
    // test point.
    ground.AddTopFace({{-10, -1, -10}, {300, 0, 300}});
    engine::NavMesh::Build(ground);
    // Set before any NPC is created, since the cast after CreateNpcObject needs the object to be
    // an NpcSceneObject.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos)
        -> std::unique_ptr<NpcObject> { return std::make_unique<NpcSceneObject>(id, std::move(row), pos); };
    SceneObjectMgr::Instance().Init();
    NpcFightMgr::Instance().Init();
    std::mt19937 rng(13);
    std::uniform_real_distribution<float> coord(0.0f, 100.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> half(1.0f, 8.0f);
    std::vector<NpcConfigInfo*> out;
    for (int i = 0; i < kNpcs; ++i) {
      auto row = std::make_shared<NpcConfig>();
      row->ID = static_cast<std::uint32_t>(i + 1);
      row->Model = std::string("Empty_NPC_Point");
      row->FightRadarRect = {0.0f, 0.0f, half(rng), half(rng)};
      row->FightRadarRectRotationY = angle(rng);
      const std::uint32_t id = 100000 + row->ID;
      auto* npc = dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().CreateNpcObject(id, row, {coord(rng), 0.0f, coord(rng)}));
      // Covers a failed creation as well as an object of another type; such an NPC gets neither a
      // radar entry nor a fight state.
      if (npc == nullptr) continue;
      out.push_back(npc->GetNpcConfigInfo());
      // The fight state goes in as an encoded frame through NetMgr, not by a direct call to
      // NpcFightMgr. It carries the scene id, 100001 for the first NPC, and not the table row's ID
      // of 1.
      pb::MsgNpcFightStateSync sync;
      sync.set_npcid(id);
      sync.set_isfightstate(true);
      NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_NPC_FIGHT_STATE_SYNC, ProtocolTools::Encode(sync)));
    }
    return out;
  }();
  return radars;
}

void BM_NpcFightRadarCheck(benchmark::State& state) {
  // Called for its setup alone; without it, running this benchmark by itself would search a
  // manager that had been given no NPCs.
  MadeNpcs();
  const NpcFightMgr& fights = NpcFightMgr::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(fights.FindRadarNpc(kPoint));
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_NpcFightRadarCheck);

void BM_BareRadarLoop(benchmark::State& state) {
  const std::vector<NpcConfigInfo*>& radars = MadeNpcs();
  for (auto _ : state) {
    const NpcConfigInfo* found = nullptr;
    for (const NpcConfigInfo* info : radars) {
      // Stops at the first hit, but kPoint lies in no radar, so the whole list is tested and found
      // stays null.
      if (info->IsInFightRadar(kPoint)) {
        found = info;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_BareRadarLoop);

}  // namespace
