// A 500-row league rank answer through the rank module's step (parse, stamp, stable order by
// place, report) and the shared rank screen's row refresh with one layout, beside the bare work:
// a stable sort of a copy of the same rows by place. The whole should cost at most 4x the bare
// sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "pvp/rank/rank_modules.h"
#include "ui/base_ui.h"
#include "ui/common/common_pvp_rank_ui.h"

namespace {

constexpr std::uint32_t kRows = 500;

engine::GameObject* Window() {
  // No head-picture tables are loaded here; their warnings are not the work measured.
  engine::log::Logger().set_level(spdlog::level::err);
  bench_source::UseSourceContent();
  BaseUIInfo::RegisterTemplateComponent();
  std::ifstream in(bench_source::SourcePath("content/ui/CommonPvpRankUI.tpl"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static engine::GameObject* window = engine::UITemplate::Instantiate(text, nullptr, "CommonPvpRankUI.tpl");
  return window;
}

// Sent from the last place up, every tenth place shared by two rows.
pb::MsgPvpLeagueRankListRes Answer() {
  pb::MsgPvpLeagueRankListRes res;
  res.set_rankindex(0);
  for (std::uint32_t i = kRows; i >= 1; --i) {
    pb::MsgPvpLeagueRankItem* item = res.add_msgrankitems();
    item->set_userid(1000 + i);
    item->set_name("Player " + std::to_string(i));
    item->set_lv(20 + i % 40);
    item->set_point(100000 - i * 37);
    item->set_rankindex(i % 10 == 0 ? i - 1 : i);
    item->set_headimage(1);
    item->set_fightpower(5000 + i);
  }
  return res;
}

void BM_LeagueRankAnswerAndRows(benchmark::State& state) {
  engine::GameObject* window = Window();
  engine::GameObject* rowTemplate = EngineExtends::FindChildWithPath(window, "NewScrollView/Widget");
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(window, "NewScrollView/Grid");
  if (rowTemplate == nullptr || grid == nullptr) {
    state.SkipWithError("rank screen template without its grid or row");
    return;
  }
  std::vector<std::unique_ptr<CommonPvpRankItemWidget>> rows;
  for (std::uint32_t i = 0; i < kRows; ++i) rows.push_back(std::make_unique<CommonPvpRankItemWidget>(engine::Instantiate(*rowTemplate, grid->gameObject())));
  const std::vector<std::uint8_t> bytes = ProtocolTools::MakeFrame(MSG_PVPLEAGUE_RANKLIST_RES, ProtocolTools::Encode(Answer()));
  PvpLeagueRankModule module([] { return std::uint64_t{1250}; });
  for (auto _ : state) {
    module.OnRankListSync(bytes);
    const std::vector<pb::MsgPvpLeagueRankItem>& list = module.GetRankList();
    for (std::size_t i = 0; i < list.size() && i < rows.size(); ++i) rows[i]->Refresh(list[i]);
    grid->Reposition();
    benchmark::DoNotOptimize(list.data());
  }
  if (module.GetRankList().size() != kRows) state.SkipWithError("rows not taken");
}
BENCHMARK(BM_LeagueRankAnswerAndRows)->Unit(benchmark::kMicrosecond);

void BM_BareStableSortOfRows(benchmark::State& state) {
  const pb::MsgPvpLeagueRankListRes res = Answer();
  const std::vector<pb::MsgPvpLeagueRankItem> sent(res.msgrankitems().begin(), res.msgrankitems().end());
  for (auto _ : state) {
    std::vector<pb::MsgPvpLeagueRankItem> list = sent;
    std::stable_sort(list.begin(), list.end(),
                     [](const pb::MsgPvpLeagueRankItem& a, const pb::MsgPvpLeagueRankItem& b) { return a.rankindex() < b.rankindex(); });
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_BareStableSortOfRows)->Unit(benchmark::kMicrosecond);

}  // namespace
