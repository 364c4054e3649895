// Path queries over the town scene's mesh (100 fixed random point pairs on the mesh), beside bare
// Detour findPath plus findStraightPath on the same mesh: the engine's query should keep at least
// 0.8 of the bare rate.
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "bench_source.h"
#include "engine/nav/nav_mesh.h"

namespace {

using engine::NavMesh;
using engine::Vector3;

// The pairs live in a function-local static, and a non-empty vector marks them as built, so the
// town is loaded and sampled on the first call only. Both benchmarks go through here, so whichever
// runs first does the setup and both query the same points, which the fixed seed also repeats from
// run to run.
std::vector<std::pair<Vector3, Vector3>>& Pairs() {
  static std::vector<std::pair<Vector3, Vector3>> pairs;
  if (!pairs.empty()) return pairs;
  bench_source::LoadTown();
  std::mt19937 rng(101);
  std::uniform_real_distribution<float> coord(1.0f, 99.0f);
  // A pair is kept only if both random points find walkable mesh within 0.5; otherwise both are
  // dropped and drawn again. The loop has no other exit, so the loaded mesh must lie somewhere
  // under the 1 to 99 square.
  while (pairs.size() < 100) {
    const auto a = NavMesh::SamplePosition({coord(rng), 0.0f, coord(rng)}, 0.5f, NavMesh::kWalkableMask);
    const auto b = NavMesh::SamplePosition({coord(rng), 0.0f, coord(rng)}, 0.5f, NavMesh::kWalkableMask);
    if (a && b) pairs.emplace_back(*a, *b);
  }
  return pairs;
}

void BM_NavMeshCalculatePath(benchmark::State& state) {
  const auto& pairs = Pairs();
  for (auto _ : state) {
    for (const auto& [a, b] : pairs) benchmark::DoNotOptimize(NavMesh::CalculatePath(a, b, NavMesh::kWalkableMask));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_NavMeshCalculatePath);

void BM_BareDetourPath(benchmark::State& state) {
  const auto& pairs = Pairs();
  // Taken after Pairs(), which loads the town that this query has to run on.
  const dtNavMeshQuery* q = NavMesh::DetourQuery();
  dtQueryFilter filter;
  filter.setIncludeFlags(NavMesh::kWalkableMask);
  // Detour reads these as half-extents, so the search box is 1.2 wide and 4 high around each
  // point.
  const float extents[3] = {0.6f, 2.0f, 0.6f};
  dtPolyRef polys[512];
  float straight[512 * 3];
  for (auto _ : state) {
    for (const auto& [a, b] : pairs) {
      const float pa[3] = {a.x, a.y, a.z};
      const float pb[3] = {b.x, b.y, b.z};
      dtPolyRef ra = 0, rb = 0;
      float sa[3], sb[3];
      q->findNearestPoly(pa, extents, &filter, &ra, sa);
      q->findNearestPoly(pb, extents, &filter, &rb, sb);
      int npolys = 0, ncorners = 0;
      // findPath yields the corridor of polygons and findStraightPath pulls it tight into corners,
      // so the second call needs npolys from the first. Both are capped at 512, and straight holds
      // three floats per corner, hence its 512 * 3 size.
      q->findPath(ra, rb, sa, sb, &filter, polys, &npolys, 512);
      q->findStraightPath(sa, sb, polys, npolys, straight, nullptr, nullptr, &ncorners, 512);
      benchmark::DoNotOptimize(ncorners);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_BareDetourPath);

}  // namespace
