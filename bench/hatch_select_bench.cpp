// The hatch selection screen's storage grid with a 900-pet storage: one open builds every cell's
// name, sorts the grid by name and repositions it once, beside building and sorting 900 plain
// strings of the same keys. The bare run reports open / bare as "ratio"; aim for at most 5. The
// screen's close keeps the cells (unmarked), so an open redraws them rather than making 900. The
// resort run refreshes the kept cells without a close (a sort change while the screen is open);
// the first-open run makes every cell from an empty grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/growth/hatch/hatch_select_pet_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"

namespace {

double gridSeconds = 0.0;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

struct Storage {
  engine::GameObject* root = nullptr;
  std::unique_ptr<HatchSelectPetComputerContainer> container;

  Storage() {
    pet_bench::Setup();
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    pb::MsgBagPetSync bag = pet_bench::BagSync(pet_bench::Bag());
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    root = engine::GameObject::Create("PetComputerContainer");
    engine::GameObject* sort = Child(root, "SortTitleLabel");
    Child(Child(sort, "SortButton"), "SortLabel")->AddComponent<engine::UILabel>();
    engine::GameObject* drop = Child(sort, "Container");
    for (int i = 1; i <= 3; ++i) Child(drop, "SortButton" + std::to_string(i))->AddComponent<engine::UIButton>();
    engine::GameObject* view = Child(root, "PetScrollView");
    view->AddComponent<engine::UIPanel>();
    view->AddComponent<engine::UIScrollView>();
    engine::GameObject* grid = Child(view, "Grid");
    grid->AddComponent<engine::UIGrid>();
    engine::GameObject* cell = Child(grid, "PetButton");
    cell->AddComponent<engine::UIWidget>();
    cell->AddComponent<engine::UIButton>();
    Child(cell, "MarkSprite");
    Child(cell, "LockSprite");
    container = std::make_unique<HatchSelectPetComputerContainer>(root, nullptr);
  }
};

void BM_HatchSelectStorageOpen(benchmark::State& state) {
  static Storage storage;
  const auto start = std::chrono::steady_clock::now();
  storage.container->Refresh();
  for (auto _ : state) {
    storage.container->UncheckAll();  // what the screen's close does to the grid
    storage.container->Refresh();
    benchmark::DoNotOptimize(storage.container->GetAllPetGridItem());
  }
  gridSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["cells"] = static_cast<double>(storage.container->GetAllPetGridItem()->GetCount());
}
BENCHMARK(BM_HatchSelectStorageOpen);

void BM_BareKeyStrings(benchmark::State& state) {
  const auto pets = pet_bench::Bag();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::string> names;
    names.reserve(pets.size());
    for (const auto& pet : pets) {
      names.push_back(HatchSelectPetComputerGridItem::KeyName(HatchSelectPetComputerGridItem::SortKey(2, pet->star(), pet->level())));
    }
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (gridSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = gridSeconds / bare;
}
BENCHMARK(BM_BareKeyStrings);

}  // namespace

namespace {

// The same refresh with the cells kept from the last one (a sort change while the screen is open).
void BM_HatchSelectStorageResort(benchmark::State& state) {
  static Storage storage;
  storage.container->Refresh();
  for (auto _ : state) {
    storage.container->Refresh();
    benchmark::DoNotOptimize(storage.container->GetAllPetGridItem());
  }
}
BENCHMARK(BM_HatchSelectStorageResort);

// The first open: every cell made from an empty grid.
void BM_HatchSelectStorageFirstOpen(benchmark::State& state) {
  static Storage storage;
  for (auto _ : state) {
    storage.container->Clear();
    storage.container->Refresh();
    benchmark::DoNotOptimize(storage.container->GetAllPetGridItem());
  }
}
BENCHMARK(BM_HatchSelectStorageFirstOpen);

}  // namespace
