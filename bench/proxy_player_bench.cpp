// Walk broadcasts for 200 other players applied in one frame (each a path over the town's mesh,
// from where he stands to a point within 12 units), beside bare Detour path queries for the same
// pairs (aim: at most 1.5x). And the creation pick over a queue of 1,000 announcements beside a
// bare nearest scan of the same records (aim: at most 1.5x).
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench_source.h"
#include "engine/nav/nav_mesh.h"
#include "world/actor/actor_template_components.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/pp_object_mgr.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/proxy_player_test_support.h"

namespace {

using engine::NavMesh;
using engine::Vector3;

constexpr int kPlayers = 200;
constexpr int kQueue = 1000;

// The town's mesh, 200 players on it and for each a target on the mesh within 12 units.
struct Town {
  Town() {
    bench_source::LoadTown();
    // The shipped role models, read from the content folders.
    bench_source::UseSourceContent();
    RegisterActorTemplateComponents();
    ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
    std::mt19937 rng(124);
    std::uniform_real_distribution<float> coord(1.0f, 99.0f);
    std::uniform_real_distribution<float> offset(-8.0f, 8.0f);
    while (pairs.size() < kPlayers) {
      const auto a = NavMesh::SamplePosition({coord(rng), 0.0f, coord(rng)}, 0.5f, NavMesh::kWalkableMask);
      if (!a) continue;
      const auto b = NavMesh::SamplePosition({a->x + offset(rng), 0.0f, a->z + offset(rng)}, 0.5f, NavMesh::kWalkableMask);
      if (b) pairs.emplace_back(*a, *b);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      auto player = std::make_unique<ProxyPlayerObject>(ProxyRecord(static_cast<std::uint32_t>(i + 1), pairs[i].first.x, pairs[i].first.z));
      player->Init();
      player->SetPosition(pairs[i].first);
      players.push_back(std::move(player));
    }
  }
  std::vector<std::pair<Vector3, Vector3>> pairs;
  std::vector<std::unique_ptr<ProxyPlayerObject>> players;
};

Town& TheTown() {
  static Town town;
  return town;
}

void BM_ApplyWalkBroadcasts(benchmark::State& state) {
  Town& town = TheTown();
  for (auto _ : state) {
    // No frame runs between them, so each walk starts where its player stands.
    for (std::size_t i = 0; i < town.players.size(); ++i) town.players[i]->Walk(town.pairs[i].second);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(town.players.size()));
}
BENCHMARK(BM_ApplyWalkBroadcasts);

void BM_BareDetourPathsForTheSamePairs(benchmark::State& state) {
  Town& town = TheTown();
  const dtNavMeshQuery* q = NavMesh::DetourQuery();
  dtQueryFilter filter;
  filter.setIncludeFlags(1);
  const float extents[3] = {0.6f, 2.0f, 0.6f};
  dtPolyRef polys[512];
  float straight[512 * 3];
  for (auto _ : state) {
    for (const auto& [a, b] : town.pairs) {
      const float pa[3] = {a.x, a.y, a.z};
      const float pb[3] = {b.x, b.y, b.z};
      dtPolyRef ra = 0, rb = 0;
      float sa[3], sb[3];
      q->findNearestPoly(pa, extents, &filter, &ra, sa);
      q->findNearestPoly(pb, extents, &filter, &rb, sb);
      int npolys = 0, ncorners = 0;
      q->findPath(ra, rb, sa, sb, &filter, polys, &npolys, 512);
      q->findStraightPath(sa, sb, polys, npolys, straight, nullptr, nullptr, &ncorners, 512);
      benchmark::DoNotOptimize(ncorners);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(town.pairs.size()));
}
BENCHMARK(BM_BareDetourPathsForTheSamePairs);

std::vector<pb::ProxyPlayerObject>& Queue() {
  static std::vector<pb::ProxyPlayerObject> queue;
  if (queue.empty()) {
    std::mt19937 rng(1000);
    std::uniform_real_distribution<float> coord(0.0f, 100.0f);
    for (int i = 0; i < kQueue; ++i) queue.push_back(ProxyRecord(static_cast<std::uint32_t>(i + 1), coord(rng), coord(rng)));
  }
  return queue;
}

void BM_CreationPick(benchmark::State& state) {
  const auto& queue = Queue();
  for (auto _ : state) benchmark::DoNotOptimize(PPObjectMgr::FindNearest(queue, 50.0f, 50.0f));
  state.SetItemsProcessed(state.iterations() * kQueue);
}
BENCHMARK(BM_CreationPick);

void BM_BareNearestScan(benchmark::State& state) {
  const auto& queue = Queue();
  for (auto _ : state) {
    std::size_t best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const float dx = queue[i].x() - 50.0f;
      const float dz = queue[i].z() - 50.0f;
      const float d = dx * dx + dz * dz;
      if (d < bestD) {
        bestD = d;
        best = i;
      }
    }
    benchmark::DoNotOptimize(best);
  }
  state.SetItemsProcessed(state.iterations() * kQueue);
}
BENCHMARK(BM_BareNearestScan);

}  // namespace
