// The formation screen's left list with 1,000 pets: one redraw with reposition (fetch the pets,
// filter, sort by the bar, fill the visible cells of the 30 recycled ones), beside a bare filter
// and sort of the same records by the same bar. The bare run reports fill / bare as "ratio"; aim
// for at most 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/formation/common_formation_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "ui/base_ui.h"
#include "ui/widgets/multi_row_wrap_content.h"

namespace {

constexpr std::uint64_t kFormationPets = 1000;
double fillSeconds = 0.0;


struct Screen {
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<pet_bench::PetPtr> pets = pet_bench::Bag(kFormationPets);
  CommonFormationInfo info{pb::eCPTC_Forest, eFormationStyle::Normal};
  engine::GameObject* root = nullptr;
  std::unique_ptr<CommonAllPetContainer> left;

  Screen() {
    pet_bench::Setup();
    MultiRowWrapContent::RegisterTemplateComponent();
    BaseUIInfo::RegisterTemplateComponent();
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    pb::MsgBagPetSync bag = pet_bench::BagSync(pets);
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    info.limitCount = 6;
    info.onGetTeamPetList = [this] { return CommonFormationInfo::PetList{pets[3], pets[40], pets[500]}; };
    const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUI("CommonFormationUI");
    root = engine::UITemplate::Instantiate(bench_source::Need(asset.get(), "screen template CommonFormationUI")->bytes(), nullptr, "ui/CommonFormationUI");
    left = std::make_unique<CommonAllPetContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"),
                                                   [this] { return &info; });
    left->Refresh(true);
    clock.Step();  // the first layout's refill on the next frame
  }
};

Screen& World() {
  static Screen screen;
  return screen;
}

void BM_FormationListFill(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    screen.left->Refresh(true);
    benchmark::DoNotOptimize(screen.left->GetPetDict().size());
  }
  fillSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(screen.left->GetPetDict().size());
}
BENCHMARK(BM_FormationListFill);

// The same records through the same bar's filter and keyed sort, nothing drawn.
void BM_BareFilterAndSort(benchmark::State& state) {
  Screen& screen = World();
  const PetFilterWidget& bar = *screen.left->GetFilterWidget();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<pet_bench::PetPtr> list;
    list.reserve(screen.pets.size());
    for (const auto& pet : screen.pets) {
      if (bar.Filter(PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())))) list.push_back(pet);
    }
    bar.SortPets(list);
    benchmark::DoNotOptimize(list.data());
  }
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (fillSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = fillSeconds / bare;
}
BENCHMARK(BM_BareFilterAndSort);

}  // namespace
