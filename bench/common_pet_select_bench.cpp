// The shared pet picker over 1,000 pets: one redraw (the selector's filter and forbidden test, the
// bar's filter, each cell's sort key and name, the grid's layout), beside a bare computation and
// sort of the same keys. The bare run reports redraw / bare as "ratio"; aim for at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/common/common_pet_select_ui.h"
#include "pet/ui/pet_screens.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "ui/ui_mgr.h"

namespace {

// Times a full Refresh of an open picker against a plain loop that computes and sorts the same
// keys. Both runs share one Screen, built on the first World() call, and the global redrawSeconds,
// which carries the redraw's mean time to the bare run. The redraw therefore has to run first, as
// registration order makes it do.
constexpr std::uint64_t kSelectPets = 1000;
double redrawSeconds = 0.0;


// Lists every pet, forbids one in seven and adds on every tap.
class BenchSelector final : public ICommonPetSelector {
 public:
  std::optional<std::string> GetParentGOName() override { return std::nullopt; }
  void InitContainer(engine::GameObject*) override {}
  void RefreshContainer(const std::vector<std::uint64_t>&, bool) override {}
  bool Fliter(const pb::MsgPetInfo&) override { return true; }
  // Goes by the id alone: pet 14 is forbidden, pet 15 is not.
  bool IsForbid(const pb::MsgPetInfo& _petInfo) override { return _petInfo.petobjid() % 7 == 0; }
  bool OnAdd(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override {
    _petIds.push_back(_petInfo.petobjid());
    return true;
  }
  bool OnRemove(std::vector<std::uint64_t>&, const pb::MsgPetInfo&) override { return false; }
  void Clear() override {}
  void OnPreOpen() override {}
  void OnPreClose() override {}
};

struct Screen {
  engine::ManualClock clock{1.0f / 60.0f};
  // Members initialise in declaration order before the constructor body, so Bag() runs ahead of
  // pet_bench::Setup() and must not rely on it.
  std::vector<pet_bench::PetPtr> pets = pet_bench::Bag(kSelectPets);
  BenchSelector selector;
  CommonPetSelectUI* ui = nullptr;

  Screen() {
    pet_bench::Setup();
    engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    RegisterPetScreens(mgr);
    mgr.Init();
    mgr.SetInited();
    // Ties the UI manager to the frame update, so that stepping the clock below drives it without
    // a main loop.
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    pb::MsgBagPetSync bag = pet_bench::BagSync(pets);
    // The bag arrives before Show(), so the picker's first opening already has the pets to list.
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    ui = CommonPetSelectUI::Instance();
    ui->Show(&selector);
    clock.StepFrames(3);
  }
};

Screen& World() {
  static Screen screen;
  return screen;
}

void BM_PetSelectRedraw(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    screen.ui->Refresh(false);
    benchmark::DoNotOptimize(screen.ui->GetGrid()->GetCount());
  }
  // The function is called several times with growing iteration counts, and each call overwrites
  // the mean, so the last and longest run is the one kept.
  redrawSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(screen.ui->GetGrid()->GetCount());
}
BENCHMARK(BM_PetSelectRedraw);

// The same records through the same tests, their keys computed and sorted, nothing drawn.
void BM_BareKeysAndSort(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::int32_t> keys;
    keys.reserve(screen.pets.size());
    for (const auto& pet : screen.pets) {
      if (!screen.selector.Fliter(*pet)) continue;
      const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
      // The null test comes first because Rank is read from the row further down.
      if (row == nullptr || !screen.ui->GetFilterWidget()->Filter(row)) continue;
      // The result does not change which keys are kept; the call is made only so that the bare run
      // pays for the same test.
      benchmark::DoNotOptimize(screen.selector.IsForbid(*pet));
      keys.push_back(CommonPetSelectGridItem::GetSortKey(eCommonPetSelectSortType::eCPSST_Level,
                                                         static_cast<std::int32_t>(row->Rank), pet->star(), pet->level()));
    }
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  // redrawSeconds is still 0 when the redraw was filtered out of the run, and then no ratio is
  // reported.
  if (redrawSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = redrawSeconds / bare;
}
BENCHMARK(BM_BareKeysAndSort);

}  // namespace
