// The storage box with a full 900-pet bag: one sort change rebuilds its list (filter, sort by the
// bar, refill the 30 recycled items), beside a bare sort of 900 integer keys plus 30 label writes.
// The bare run reports rebuild / bare as "ratio"; aim for at most 5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/storage/pet_computer_container.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "ui/widgets/multi_row_wrap_content.h"

namespace {

// Mean seconds of one rebuild, handed from the storage benchmark to the bare one. It stays 0 when
// only the bare run is selected, and no ratio is reported then.
double rebuildSeconds = 0.0;


// Builds the world in order: managers initialised, then the capacity and the bag pushed through
// the network path, then the box created and shown over the filled store. The capacity is set to
// the same 900 as the bag.
struct Box {
  engine::GameObject* holder = nullptr;
  std::unique_ptr<PetComputerContainer> box;

  Box() {
    pet_bench::Setup();
    MultiRowWrapContent::RegisterTemplateComponent();
    NetMgr::Instance().Init();
    ValueMgr::Instance().Init();
    PetMgr::Instance().Init();
    pb::MsgValueInfoSync capacity;
    auto* v = capacity.add_valueinfo();
    v->set_valuekey(pb::eVT_PetBagCapacity);
    v->set_valuenumber(static_cast<std::uint32_t>(pet_bench::kPets));
    pet_bench::Receive(MSG_VALUE_INFO_SYNC, capacity);
    pb::MsgBagPetSync bag = pet_bench::BagSync(pet_bench::Bag());
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    holder = bench_source::Need(PetAttrPanel::InstantiatePart("PetComputerContainer", nullptr), "template part PetComputerContainer");
    box = std::make_unique<PetComputerContainer>(EngineExtends::FindChildWithPath(holder, "PetComputerContainer"), nullptr);
    box->SetVisible(true, false);
  }
};

// Each step picks the next sort type on the bar, as a tap on its button does.
void BM_StorageBoxSortChange(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; the world is built once, outside the timed loop.
  static Box world;
  engine::GameObject* root = EngineExtends::FindChildWithPath(world.holder, "PetComputerContainer");
  std::int32_t type = 1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Cycles 1 to 5: from 1 the first tap is button 2, and after 5 comes 5 % 5 + 1 = 1.
    type = type % 5 + 1;
    // The button lookup lies inside the timed loop, so its cost counts towards the rebuild.
    engine::GameObject* button =
        EngineExtends::FindChildWithPath(root, "SortTitleLabel/Container/SortButton" + std::to_string(type));
    button->GetComponent<engine::UIButton>()->onClick.Invoke();
    benchmark::DoNotOptimize(world.box->GetPetDict().data());
  }
  // Each call overwrites the mean, so the bare run reads the one from the last call.
  rebuildSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(world.box->GetPetDict().size());
}
BENCHMARK(BM_StorageBoxSortChange);

void BM_BareSortAndLabels(benchmark::State& state) {
  std::vector<std::uint32_t> keys;
  // The product is taken in 64 bits and cut to five digits, which scatters the keys: 0, 35761,
  // 71522, 7283 and so on, with no repeats among the 900.
  for (std::uint64_t i = 0; i < pet_bench::kPets; ++i) keys.push_back(static_cast<std::uint32_t>((i * 2654435761u) % 100000));
  std::vector<engine::GameObject*> objects;
  std::vector<engine::UILabel*> labels;
  for (int i = 0; i < 30; ++i) {
    objects.push_back(engine::GameObject::Create("Label" + std::to_string(i)));
    labels.push_back(objects.back()->AddComponent<engine::UILabel>());
  }
  bool down = false;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A fresh copy each step, since sorting in place would hand the next step ordered input.
    std::vector<std::uint32_t> list = keys;
    // Flipping the direction puts different keys in the first 30 places, so the label texts change
    // every step.
    down = !down;
    if (down) {
      std::sort(list.begin(), list.end(), std::greater<>());
    } else {
      std::sort(list.begin(), list.end());
    }
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(std::to_string(list[i]));
    benchmark::DoNotOptimize(list.data());
  }
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (rebuildSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = rebuildSeconds / bare;
}
// Must stay registered after the storage benchmark: benchmarks run in registration order, and the
// ratio needs its time.
BENCHMARK(BM_BareSortAndLabels);

}  // namespace
