// A 1,000-record common reward push turned into reward records and filled into the result
// screen's grid (entries from the pool, their sort names, one reposition), beside the bare work:
// constructing the same records and sorting 1,000 name strings. The grid should cost at most 10x
// the bare work; the second benchmark reports the ratio as its "ratio" counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/item_config.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/common_reward_mgr.h"
#include "mainui/reward/reward_ui.h"
#include "proto/common_reward.pb.h"
#include "ui/widgets/ui_grid_template.h"

namespace {

constexpr std::uint32_t kRecords = 1000;

// The shipped content, read as the game reads it (the icons' name label is one of its templates);
// every icon comes from the shipped common atlas, loaded once as in the game.
void FillRows() {
  bench_source::UseSourceContent();
  auto icon = std::make_shared<AtlasConfig>();
  icon->Id = 1;
  icon->AtlasName = "UI1Atlas";
  icon->SpriteName = "djk1";
  AtlasConfigMgr::Instance().config.Set(1, icon);
  for (std::uint32_t id = 1; id <= kRecords; ++id) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Rank = static_cast<eItemRank>(1 + id % 5);
    row->Name = "Item " + std::to_string(id);
    row->AtlasId = 1;
    ItemConfigMgr::Instance().config.Set(id, row);
  }
}

pb::MsgCommonRewardInfoSync Push() {
  pb::MsgCommonRewardInfoSync sync;
  sync.set_showtype(1);
  for (std::uint32_t id = 1; id <= kRecords; ++id) {
    pb::MsgItemNumberInfo& info = *sync.add_numberinfo();
    info.set_itemid(id);
    info.set_itemnumber(id % 7 + 1);
  }
  return sync;
}

// The result screen's grid on a bare tree: a clipped scroll view, the grid and an icon template.
struct Grid {
  engine::GameObject* root = engine::GameObject::Create("RewardUI");
  engine::GameObject* view = engine::GameObject::Create("RwdScrollView", root);
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::UIScrollView* scroll = view->AddComponent<engine::UIScrollView>();
  engine::GameObject* layout = engine::GameObject::Create("Grid", view);
  engine::UIGrid* grid = layout->AddComponent<engine::UIGrid>();
  engine::GameObject* icon = engine::GameObject::Create("RwdItemButton", view);
  std::unique_ptr<UIGridTemplate<std::uint32_t, RewardUIItemWidget>> list;

  Grid() {
    engine::GameObject::Create("ItemSprite", icon)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("NumberLabel", icon)->AddComponent<engine::UILabel>();
    engine::GameObject::Create("NameLabel", icon)->AddComponent<engine::UILabel>();
    list = std::make_unique<UIGridTemplate<std::uint32_t, RewardUIItemWidget>>(grid, icon, engine::UISorting::Alphabetic);
  }
};

double gridSeconds = 0.0;

void BM_PushIntoRewardGrid(benchmark::State& state) {
  FillRows();
  const pb::MsgCommonRewardInfoSync push = Push();
  Grid g;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::vector<RewardItem> records = CommonRewardMgr::Instance().getRwdItemList(push);
    g.list->RemoveAll();
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (RewardUIItemWidget* entry = g.list->Add(static_cast<std::uint32_t>(i + 1), std::make_unique<RewardUIItemWidget>())) {
        entry->Refresh(records[i]);
      }
    }
    g.grid->Reposition();
    benchmark::DoNotOptimize(g.grid);
  }
  gridSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
}
BENCHMARK(BM_PushIntoRewardGrid)->Unit(benchmark::kMicrosecond);

void BM_BareRecordsAndNameSort(benchmark::State& state) {
  const pb::MsgCommonRewardInfoSync push = Push();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<RewardItem> records;
    records.reserve(kRecords);
    std::vector<std::string> names;
    names.reserve(kRecords);
    for (const pb::MsgItemNumberInfo& info : push.numberinfo()) {
      records.emplace_back(eRewardItemType::eRTT_Item, info.itemid(), info.itemnumber(), 0u);
      names.push_back(std::to_string(600000000u - (1 + info.itemid() % 5) * 10000000u + info.itemid()));
    }
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(records.data());
    benchmark::DoNotOptimize(names.data());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (bare > 0.0 && gridSeconds > 0.0) state.counters["ratio"] = gridSeconds / bare;
}
BENCHMARK(BM_BareRecordsAndNameSort)->Unit(benchmark::kMicrosecond);

}  // namespace
