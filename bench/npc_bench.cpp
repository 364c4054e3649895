// NPC creation pick and area tests against bare loops over the same data: the pick of one creation
// step over 500 queued NPCs, and the fight radar and in-the-way tests of 200 NPCs for one
// position.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "config/tables/npc_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "npc/manager/npc_object_mgr.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_in_the_way.h"

namespace {

constexpr int kQueue = 500;
constexpr int kNpcs = 200;

// Built once from a fixed seed and shared, so the manager's pick and the bare loop search the same
// 500 positions. Changing the order of the draws changes the layout.
const std::vector<std::shared_ptr<NpcObjectMsgInfo>>& Queue() {
  static const auto queue = [] {
    std::vector<std::shared_ptr<NpcObjectMsgInfo>> q;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(0.0f, 100.0f);
    for (int i = 0; i < kQueue; ++i) {
      auto info = std::make_shared<NpcObjectMsgInfo>();
      info->msgNpcObject.set_id(static_cast<std::uint32_t>(100000 + i));
      info->msgNpcObject.set_cfgid(static_cast<std::uint32_t>(i));
      info->msgNpcObject.set_x(coord(rng));
      info->msgNpcObject.set_y(0.0f);
      info->msgNpcObject.set_z(coord(rng));
      q.push_back(std::move(info));
    }
    return q;
  }();
  return queue;
}

void BM_NpcCreationPick(benchmark::State& state) {
  const auto& queue = Queue();
  // The search starts from the middle of the 0 to 100 square that the queue is scattered over.
  for (auto _ : state) benchmark::DoNotOptimize(NpcObjectMgr::PickNearest(queue, 50.0f, 50.0f));
  state.SetItemsProcessed(state.iterations() * kQueue);
}
BENCHMARK(BM_NpcCreationPick);

void BM_BareNearestLoop(benchmark::State& state) {
  // The coordinates are copied into flat arrays before timing starts, so the bare figure holds
  // only the distance arithmetic and none of the cost of reaching through the shared pointers and
  // messages.
  std::vector<float> xs, zs;
  for (const auto& info : Queue()) {
    xs.push_back(info->msgNpcObject.x());
    zs.push_back(info->msgNpcObject.z());
  }
  for (auto _ : state) {
    std::size_t best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const float dx = xs[i] - 50.0f;
      const float dz = zs[i] - 50.0f;
      const float d = dx * dx + dz * dz;
      // Squared distances order the same way as real ones and need no square root. With <= a tie
      // goes to the later entry: squared distances 4, 1, 1 pick index 2.
      if (d <= bestD) {
        bestD = d;
        best = i;
      }
    }
    benchmark::DoNotOptimize(best);
  }
  state.SetItemsProcessed(state.iterations() * kQueue);
}
BENCHMARK(BM_BareNearestLoop);

// One NPC's place and rectangle, from which both the components and the bare loop are made. The
// rotation is in degrees, and the bare loop reads the width and height of the rectangle as
// half-extents.
struct Area {
  float x, z, rotationY;
  engine::Rect rect;
};

const std::vector<Area>& Areas() {
  static const auto areas = [] {
    std::vector<Area> a;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(0.0f, 60.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> half(1.0f, 8.0f);
    // Braced initialisers are evaluated left to right, so each NPC draws x, z, angle, width and
    // height in that order. Reordering the fields of Area would give another layout from the same
    // seed.
    for (int i = 0; i < kNpcs; ++i) a.push_back({coord(rng), coord(rng), angle(rng), {0.0f, 0.0f, half(rng), half(rng)}});
    return a;
  }();
  return areas;
}

// Every NPC with a rectangle radar and an in-the-way rectangle, as the tables fill them.
struct Npcs {
  std::vector<NpcConfigInfo*> radars;
  std::vector<NpcInTheWay*> ways;
};

// The game objects are made on the first call and kept for the rest of the process, because the
// lists hold plain pointers to their components. Entry i of radars and entry i of ways belong to
// the same NPC, which the timed loop relies on when it uses one index for both.
const Npcs& MadeNpcs() {
  static const Npcs npcs = [] {
    Npcs n;
    for (const Area& a : Areas()) {
      engine::GameObject* go = engine::GameObject::Create("npc");
      go->transform()->SetPosition({a.x, 0.0f, a.z});
      auto* info = go->AddComponent<NpcConfigInfo>();
      // Both rows are locals of this pass of the loop, so the pointers handed to FillDataWithCfg
      // are good only until the pass ends.
      NpcConfig row;
      row.FightRadarRect = a.rect;
      row.FightRadarRectRotationY = a.rotationY;
      info->FillDataWithCfg(&row);
      auto* way = go->AddComponent<NpcInTheWay>();
      NpcInTheWayConfig wayRow;
      wayRow.CheckRect = a.rect;
      wayRow.CheckRectRotationY = a.rotationY;
      way->FillDataWithCfg(&wayRow);
      n.radars.push_back(info);
      n.ways.push_back(way);
    }
    return n;
  }();
  return npcs;
}

void BM_NpcRadarAndInTheWay(benchmark::State& state) {
  const Npcs& npcs = MadeNpcs();
  const engine::Vector3 player{30.0f, 0.0f, 30.0f};
  for (auto _ : state) {
    int inside = 0;
    for (std::size_t i = 0; i < npcs.radars.size(); ++i) {
      inside += npcs.radars[i]->IsInFightRadar(player) ? 1 : 0;
      inside += npcs.ways[i]->IsInCheckRect(player) ? 1 : 0;
    }
    benchmark::DoNotOptimize(inside);
  }
  // Counts NPCs, not tests: an iteration makes 400 tests but reports 200 items. The bare loop
  // counts the same way, so the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_NpcRadarAndInTheWay);

// The point turned into each rectangle's own frame and compared with its half-extents, twice per
// NPC (radar and way).
void BM_BarePointInRectLoop(benchmark::State& state) {
  // The sine and cosine are worked out once per rectangle before timing, so the timed loop does no
  // trigonometry.
  struct Local {
    float cx, cz, cosA, sinA, w, h;
  };
  std::vector<Local> rects;
  for (const Area& a : Areas()) {
    const float rad = a.rotationY * std::numbers::pi_v<float> / 180.0f;
    rects.push_back({a.x, a.z, std::cos(rad), std::sin(rad), a.rect.width, a.rect.height});
  }
  const float px = 30.0f;
  const float pz = 30.0f;
  for (auto _ : state) {
    int inside = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (const Local& r : rects) {
        const float dx = px - r.cx;
        const float dz = pz - r.cz;
        // Turns the offset from the centre into the rectangle's own axes. At 90 degrees (cosine 0,
        // sine 1) an offset of (5, 2) becomes (-2, 5): inside half-extents 3 by 6, although the
        // unturned 5 would fail against 3. A point exactly on an edge counts as inside.
        const float lx = dx * r.cosA - dz * r.sinA;
        const float lz = dx * r.sinA + dz * r.cosA;
        inside += (std::fabs(lx) <= r.w && std::fabs(lz) <= r.h) ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_BarePointInRectLoop);

}  // namespace
