// The train challenge's team formation over 300 held pets: one build of its pet list (eggs left
// out, chosen and masked marks from both groups, each pet's sort name, the grid filled), beside a
// bare std::sort of the same 300 pets by level and star. The bare run reports build / bare as
// "ratio"; aim for at most 3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_embattle_container.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "ui/ui_mgr.h"

namespace {

constexpr std::uint64_t kHeldPets = 300;
double buildSeconds = 0.0;

struct Screen {
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<pet_bench::PetPtr> pets = pet_bench::Bag(kHeldPets);
  TrainChallengeUI* ui = nullptr;

  Screen() {
    pet_bench::Setup();
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nExpeditionPetTeam_TotalPetNumber\t9\nExpeditionDayResetTimes\t2\n",
                                                             ConstValueConfigMgr::Instance().config, "ConstValue");
    engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<TrainChallengeUI>();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    ExpeditionMgr::Instance().Init();
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, pet_bench::BagSync(pets));
    ui = TrainChallengeUI::Instance();
    ui->ShowUI(1);
    // A team of six and two reserve pets, so every item is checked against both groups.
    TrainChallengeEmbattleContainer& form = *ui->GetEmbattleContainer();
    for (std::uint32_t index = 1; index <= 12; ++index) form.AddPetPos(PetContainerPos(ePCT_BagContainer, index));
    clock.StepFrames(3);
  }
};

Screen& World() {
  static Screen screen;
  return screen;
}

void BM_TrainFormationListBuild(benchmark::State& state) {
  Screen& screen = World();
  TrainChallengeEmbattleLeftContainer& list = *screen.ui->GetEmbattleContainer()->GetLeftContainer();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    list.Refresh(false);
    benchmark::DoNotOptimize(list.GetPetGrid()->GetCount());
  }
  buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(list.GetPetGrid()->GetCount());
}
BENCHMARK(BM_TrainFormationListBuild);

// The same pets sorted by level, then stars, highest first.
void BM_BareLevelStarSort(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<pet_bench::PetPtr> sorted = screen.pets;
    std::sort(sorted.begin(), sorted.end(), [](const pet_bench::PetPtr& a, const pet_bench::PetPtr& b) {
      if (a->level() != b->level()) return a->level() > b->level();
      return a->star() > b->star();
    });
    benchmark::DoNotOptimize(sorted.data());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (buildSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = buildSeconds / bare;
}
BENCHMARK(BM_BareLevelStarSort);

}  // namespace
