// SceneObjectMgr::Run over 500 objects of mixed kinds with empty frame steps, beside a bare loop
// of the same virtual calls: the manager should cost at most 1.3x the bare loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/tables/npc_config.h"
#include "proto/scene_pet.pb.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

// Times the same 500 Run calls twice, through the manager's own Run and through a flat list of the
// pointers it hands out, so the gap is the manager's own cost. Both benchmarks start from
// Filled(), which points the shared factory at stub types and then refills the shared manager. The
// builders have to be set before the Create calls that rely on them.
constexpr std::uint32_t kObjects = 500;

class EmptyObject : public SceneObject {
 public:
  using SceneObject::SceneObject;
  // The barrier gives the body an effect the compiler must keep, and noinline keeps a real call,
  // so neither loop can shrink to nothing.
  __attribute__((noinline)) void Run() override { benchmark::ClobberMemory(); }
};

class EmptyNpc : public NpcObject {
 public:
  using NpcObject::NpcObject;
  __attribute__((noinline)) void Run() override { benchmark::ClobberMemory(); }
};

SceneObjectMgr& Filled() {
  auto& f = SceneObjectFactory::Instance();
  f.npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3) {
    return std::make_unique<EmptyNpc>(id, std::move(row));
  };
  f.scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) { return std::make_unique<EmptyObject>(id, eGOT_ScenePet); };
  f.dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig>, engine::Vector3) {
    return std::make_unique<EmptyObject>(id, eGOT_DropItem);
  };
  SceneObjectMgr& mgr = SceneObjectMgr::Instance();
  // The manager is shared and the library may call a benchmark several times, so Release comes
  // before ids 0 to 499 are created again.
  mgr.Release();
  mgr.Init();
  pb::MsgScenePetObject pet;
  for (std::uint32_t id = 0; id < kObjects; ++id) {
    // Ids 0, 1 and 2 give an NPC, a scene pet and a drop item, and so on round: 167, 167 and 166
    // objects.
    switch (id % 3) {
      case 0:
        mgr.CreateNpcObject(id, nullptr, {});
        break;
      case 1:
        mgr.CreateScenePetObject(id, pet);
        break;
      default:
        mgr.CreateDropItemObject(id, nullptr, {});
        break;
    }
  }
  return mgr;
}

void BM_SceneObjectMgrRun(benchmark::State& state) {
  SceneObjectMgr& mgr = Filled();
  for (auto _ : state) mgr.Run();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_SceneObjectMgrRun);

void BM_BareObjectLoop(benchmark::State& state) {
  SceneObjectMgr& mgr = Filled();
  std::vector<SceneObject*> list;
  for (eGameObjectType kind : {eGOT_Npc, eGOT_ScenePet, eGOT_DropItem}) {
    // Borrowed pointers, good only while the manager's objects stay as they are.
    for (SceneObject* o : mgr.GetObjectList(kind)) list.push_back(o);
  }
  benchmark::DoNotOptimize(list.data());
  for (auto _ : state) {
    for (SceneObject* o : list) o->Run();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BareObjectLoop);

}  // namespace
