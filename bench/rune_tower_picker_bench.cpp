// The rune tower fight screen's pet picker over a 300-pet store: one fill of its recycled list
// (every pet taken, eggs and the filter bar's filter left out, the bar's order, the display index
// map, the 30 cells refreshed), beside a bare build of the same 300 item keys (the same filter and
// order, each pet's "ID_" name). The bare run reports fill / bare as "ratio"; aim for at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/rune_tower_config.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/ui/rune_tower_fight_ui.h"
#include "ui/ui_mgr.h"

namespace {

constexpr std::uint64_t kStorePets = 300;
double fillSeconds = 0.0;


struct Screen {
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<pet_bench::PetPtr> pets = pet_bench::Bag(kStorePets);
  RuneTowerFightUI* ui = nullptr;

  Screen() {
    pet_bench::Setup();
    auto source = InstallMemorySource();
    source->Put("runetower/runetower", Tsv({"ID", "Type", "Layer", "RecomCombatPower", "RuneType"}, {{"1", "1", "1", "100", "2"}}));
    source->Put("runetower/runetowernpc", Tsv({"ID", "TowerType", "TowerLayer", "FightEffectId", "IsAlternative"}, {}));
    source->Put("runetower/runetowernpcpet", Tsv({"ID", "RuneTowerNpcId", "PetId", "Level"}, {}));
    RuneTowerConfigMgr::Instance().Init();
    RuneTowerNpcConfigMgr::Instance().Init();
    RuneTowerNpcPetConfigMgr::Instance().Init();
    engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<RuneTowerFightUI>();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    NetMgr::Instance().Init();
    RuneTowerMgr::Instance().Init();
    PetMgr::Instance().Init();
    pb::MsgBagPetSync bag = pet_bench::BagSync(pets);
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    ui = RuneTowerFightUI::Instance();
    pb::MsgRuneTowerLayerInfo info;
    info.set_towerid(1);
    ui->Show(&info);
    clock.StepFrames(3);
  }
};

Screen& World() {
  static Screen screen;
  return screen;
}

void BM_TowerPickerFill(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    screen.ui->GetLeftContainer()->Refresh(true);
    benchmark::DoNotOptimize(screen.ui->GetLeftContainer()->GetPetDict().size());
  }
  fillSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(screen.ui->GetLeftContainer()->GetPetDict().size());
}
BENCHMARK(BM_TowerPickerFill);

// The same store through the same filter and order, each kept pet's item key and name built.
void BM_BareItemKeys(benchmark::State& state) {
  Screen& screen = World();
  const PetFilterWidget& filter = *screen.ui->GetLeftContainer()->GetFilterWidget();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<pet_bench::PetPtr> listed;
    listed.reserve(screen.pets.size());
    for (const auto& pet : PetMgr::Instance().GetAllPetInfo(true)) {
      if (pet == nullptr || pet->isegg() || !filter.Filter(pet.get())) continue;
      listed.push_back(pet);
    }
    filter.SortPets(listed);
    std::map<std::uint32_t, std::string> keys;
    for (std::uint32_t i = 0; i < listed.size(); ++i) keys.emplace(i, "ID_" + std::to_string(listed[i]->petobjid()));
    benchmark::DoNotOptimize(keys.size());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (fillSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = fillSeconds / bare;
}
BENCHMARK(BM_BareItemKeys);

}  // namespace
