// The full leaderboard list refreshed with 100 fight-power rows (every row destroyed, copied from
// the row template, filled and laid out, and the own row filled), beside the bare work:
// instantiating and destroying 100 copies of the same row template. The refresh should cost at
// most 1.5x the bare work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_source.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_template.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_modules.h"
#include "pvp/rank/ui/rank_general_ui.h"
#include "ui/base_ui.h"

namespace {

// Both benchmarks work on one window instantiated from the rank screen's template. The first feeds
// an encoded answer to a rank module once, then times the container rebuilding its rows from that
// module. The second copies the same row template into a grid of that window, with no data filled
// in, to give the floor cost.
constexpr std::uint32_t kRows = 100;

engine::GameObject* Window() {
  bench_source::UseSourceContent();
  BaseUIInfo::RegisterTemplateComponent();
  std::ifstream in(bench_source::SourcePath("content/ui/RankGeneralUI.tpl"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the first call instantiates the window; later calls read the file again but get the same
  // object back, so whatever one benchmark leaves in it is there for the next.
  static engine::GameObject* window = engine::UITemplate::Instantiate(text, nullptr, "RankGeneralUI.tpl");
  return window;
}

std::vector<std::uint8_t> ListBytes() {
  pb::MsgRankRankListRes res;
  res.set_ranktype(pb::eRT_FightPower);
  for (std::uint32_t i = 1; i <= kRows; ++i) {
    pb::MsgRankItem* item = res.add_rankitemlist();
    item->set_rankindex(i);
    item->set_playerid(1000 + i);
    item->set_playername("Player " + std::to_string(i));
    // Values fall as the place number rises, from 99963 at place 1 to 96300 at place 100, so the
    // entries are already sent in order.
    item->set_valuenumber(100000 - i * 37);
    item->set_playerhead(1);
    item->set_playerlv(20 + i % 40);
  }
  res.set_playerrankindex(0);
  res.set_playerrankvalue(0);
  return ProtocolTools::MakeFrame(MSG_RANK_RANKLIST_RES, ProtocolTools::Encode(res));
}

void BM_RankGeneralRefresh(benchmark::State& state) {
  engine::GameObject* window = Window();
  RankContainer list(EngineExtends::FindChildWithPath(window, "RankContainer"));
  NormalRankModule module(pb::eRT_FightPower);
  // Taken once outside the loop, which keeps decoding and sorting out of the measured time.
  module.OnRankListSync(ListBytes());
  for (auto _ : state) {
    list.Refresh(module);
    benchmark::DoNotOptimize(list.GetRows().size());
  }
  if (list.GetRows().size() != kRows) state.SkipWithError("rows not built");
  // The window outlives this local container, so its rows are cleared before the function returns.
  list.Clear();
}
BENCHMARK(BM_RankGeneralRefresh)->Unit(benchmark::kMicrosecond);

void BM_BareRowCopies(benchmark::State& state) {
  engine::GameObject* window = Window();
  engine::GameObject* row = EngineExtends::FindChildWithPath(window, "RankContainer/RankListContainer/RankScrollView/RankItem");
  engine::GameObject* grid = EngineExtends::FindChildWithPath(window, "RankContainer/RankListContainer/RankScrollView/Grid");
  std::vector<engine::GameObject*> copies;
  copies.reserve(kRows);
  for (auto _ : state) {
    // Destroys the copies of the previous iteration before their pointers are dropped. The first
    // iteration finds the vector empty and only instantiates; each later one pays for 100
    // destructions and 100 copies.
    for (engine::GameObject* copy : copies) engine::DestroyImmediate(copy);
    copies.clear();
    for (std::uint32_t i = 0; i < kRows; ++i) copies.push_back(engine::Instantiate(*row, grid));
    benchmark::DoNotOptimize(copies.data());
  }
}
BENCHMARK(BM_BareRowCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
