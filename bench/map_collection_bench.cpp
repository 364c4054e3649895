// The collection list of a world map with 300 pet kinds over 20 areas of two scenes (each kind
// met in one or two areas, so 450 rows), walked afresh from the tables with the dex asked for each
// kind, beside a bare de-duplicate-and-sort of the same pet ids. Aim: at most 3x the bare one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "world/map/map_test_support.h"
#include "world/map/map_tool.h"

namespace {

constexpr std::uint32_t kKinds = 300;
constexpr std::uint32_t kAreasPerScene = 10;

// Row r is pet kind r % 300 in area r % 20: the first 300 rows name each kind once, the next 150
// repeat half of them in other areas.
std::vector<std::uint32_t> RowKinds() {
  std::vector<std::uint32_t> kinds;
  for (std::uint32_t r = 0; r < kKinds + kKinds / 2; ++r) kinds.push_back(1000 + r % kKinds);
  return kinds;
}

// The tables are the process's own singletons; a second call would add the rows twice.
const WorldMapConfig* BuildTables() {
  using namespace map_test;
  auto first = Scene(101);
  auto second = Scene(102);
  const std::vector<std::uint32_t> kinds = RowKinds();
  std::vector<std::vector<std::uint32_t>> areaRows(2 * kAreasPerScene);
  for (std::uint32_t r = 0; r < kinds.size(); ++r) {
    const std::uint32_t area = r % (2 * kAreasPerScene);
    const std::uint32_t scene = area < kAreasPerScene ? 101 : 102;
    AreaPet(r + 1, scene, area + 1, kinds[r]);
    areaRows[area].push_back(r + 1);
  }
  for (std::uint32_t a = 0; a < 2 * kAreasPerScene; ++a) {
    SceneConfig& scene = a < kAreasPerScene ? *first : *second;
    PetArea(scene, a + 1, a + 1, Square(static_cast<float>(a) * 10.0f, 0.0f, 8.0f), areaRows[a]);
  }
  return WorldMap(1, {101, 102}).get();
}

void BM_CollectionList(benchmark::State& state) {
  // Once for the run: the benchmark calls this function again to settle its iteration count.
  static const WorldMapConfig* map = BuildTables();
  std::int32_t caughtOnce = 0;
  std::int32_t totalOnce = 0;
  MapTool::GetWorldRwdBaseMsg(map, caughtOnce, totalOnce);
  if (totalOnce != static_cast<std::int32_t>(kKinds)) {
    state.SkipWithError("the tables do not hold 300 kinds");
    return;
  }
  for (auto _ : state) {
    std::int32_t caught = 0;
    std::int32_t total = 0;
    MapTool::GetWorldRwdBaseMsg(map, caught, total);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CollectionList);

void BM_BareDeduplicateAndSort(benchmark::State& state) {
  const std::vector<std::uint32_t> kinds = RowKinds();
  for (auto _ : state) {
    std::vector<std::uint32_t> ids = kinds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_BareDeduplicateAndSort);

}  // namespace
