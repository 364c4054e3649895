// One generation's dex list rebuilt from an 812-row species table (every tenth row a form sharing
// the dex number before it, its name ending in a bracketed form name, so the list trims it), the
// dex order built afresh from the table each time as after a load, beside a bare sort of the same
// table rows and a copy of that generation's rows. The list should cost at most 5x the bare work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/ui/dex/pet_dex_right_container.h"

namespace {

constexpr int kRows = 812;
constexpr std::uint32_t kGeneration = 3;

std::uint32_t DexOf(int i) { return static_cast<std::uint32_t>(i % 10 == 0 ? i - 1 : i); }

void FillTable() {
  std::vector<pet_config_test::Cells> cells;
  for (int i = 1; i <= kRows; ++i) {
    const std::uint32_t dex = DexOf(i);
    const std::string name = "Species" + std::to_string(dex) + (i % 10 == 0 || i % 10 == 9 ? " (Form " + std::to_string(i) + ")" : "");
    cells.push_back({{"ID", std::to_string((i * 389) % 1000 + 1)},
                     {"PetDex", std::to_string(dex)},
                     {"Name", name},
                     {"Generation", std::to_string((dex - 1) / 116 + 1)}});
  }
  ConfigUtility::FilleConfig<int32_t, PetConfig>(pet_config_test::PetText(cells), PetConfigMgr::Instance().config, "pet");
  PetDexConfigMgr::Instance().Invalidate();
  PetDexMgr::Instance().Init();
}

void BM_GenerationList(benchmark::State& state) {
  FillTable();
  benchmark::DoNotOptimize(PetDexConfigMgr::Instance().GetPetDexCount());
  for (auto _ : state) {
    PetDexConfigMgr::Instance().Invalidate();
    std::vector<PetDexRightContainer::Entry> entries = PetDexRightContainer::BuildEntries(kGeneration);
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_GenerationList);

void BM_BareSortAndCopy(benchmark::State& state) {
  FillTable();
  for (auto _ : state) {
    PetConfigList sorted;
    for (const auto& [id, row] : PetConfigMgr::Instance().config) sorted.push_back(row);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      return static_cast<std::int64_t>(a->PetDex) * 100000 + a->ID < static_cast<std::int64_t>(b->PetDex) * 100000 + b->ID;
    });
    PetConfigList copy;
    for (const auto& row : sorted) {
      if (row->Generation == kGeneration) copy.push_back(row);
    }
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_BareSortAndCopy);

}  // namespace
