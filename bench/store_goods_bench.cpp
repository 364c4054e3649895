// The store's goods tab rebuilt on a 2,000-row store table (each row filtered by tab and unlock
// rule, a view made for each listed good, every cell reused and refreshed with its ten-digit sort
// name, one name sort of the grid), beside the bare work: building the same sort names and sorting
// 2,000 strings. The rebuild should cost at most 8x the bare work; the second benchmark reports
// the ratio as its "ratio" counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/item_config.h"
#include "config/tables/text_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "store/manager/store_mgr.h"
#include "store/ui/mall/store_ui_secret_category_module.h"

namespace {

constexpr std::uint32_t kRows = 2000;
constexpr std::uint32_t kFirstItem = 100001;

// Every tenth row sits behind a gym no one passed and every fifth on the second tab, so the
// filter has work to do; the rest are fixed goods of tab 1, gold and diamond in turn.
// Every icon comes from the shipped common atlas, loaded once as in the game.
void FillRows() {
  bench_source::UseSourceContent();
  auto icon = std::make_shared<AtlasConfig>();
  icon->Id = 1;
  icon->AtlasName = "UI1Atlas";
  icon->SpriteName = "djk1";
  AtlasConfigMgr::Instance().config.Set(1, icon);
  for (std::uint32_t i = 0; i < kRows; ++i) {
    auto item = std::make_shared<ItemConfig>();
    item->ID = kFirstItem + i;
    item->Name = "Good " + std::to_string(item->ID);
    item->Rank = static_cast<eItemRank>(1 + i % 5);
    item->AtlasId = 1;
    ItemConfigMgr::Instance().config.Set(item->ID, item);
    auto row = std::make_shared<StoreConfig>();
    row->ID = i + 1;
    row->ItemId = item->ID;
    row->TabIndex = i % 5 == 4 ? 2 : 1;
    row->StoreType = i % 2 == 0 ? eStoreType::eST_Gold : eStoreType::eST_Diamond;
    row->Price = 10 + i;
    row->DailyBuyLimit = i % 3 == 0 ? 20 : 0;
    row->UnlockType = i % 10 == 9 ? eStoreUnlockType::eSUT_PassGym : eStoreUnlockType::eSUT_None;
    row->Param1 = 2;
    StoreConfigMgr::Instance().config.Set(row->ID, row);
  }
}

bool Listed(std::uint32_t i) { return i % 5 != 4 && i % 10 != 9; }

engine::GameObject* Child(engine::GameObject* parent, const char* name) { return engine::GameObject::Create(name, parent); }

// The goods tab on a bare tree: the clipped scroll view with its grid and goods cell template.
struct Tab {
  engine::GameObject* root = engine::GameObject::Create("ItemContainer");
  std::unique_ptr<StoreUISecretCategoryModule> module;

  Tab() {
    engine::GameObject* view = Child(root, "ScrollView");
    view->AddComponent<engine::UIPanel>();
    view->AddComponent<engine::UIScrollView>();
    Child(view, "ItemGrid")->AddComponent<engine::UIGrid>()->maxPerLine = 4;
    engine::GameObject* cell = Child(view, "ItemButton");
    cell->AddComponent<engine::UIButton>();
    engine::GameObject* reward = Child(cell, "RwdItemWidget");
    for (const char* s : {"BgSprite", "ItemSprite", "QualitySprite"}) Child(reward, s)->AddComponent<engine::UISprite>();
    Child(reward, "NumberLabel")->AddComponent<engine::UILabel>();
    Child(cell, "NameLabel")->AddComponent<engine::UILabel>();
    engine::GameObject* cost = Child(cell, "NumberContainer");
    Child(cost, "ItemSprite")->AddComponent<engine::UISprite>();
    Child(cost, "CostLabel")->AddComponent<engine::UILabel>();
    engine::GameObject* title = Child(cell, "CanBuyLimitTitleLabel");
    title->AddComponent<engine::UILabel>();
    Child(title, "CanBuyLimitLabel")->AddComponent<engine::UILabel>();
    module = std::make_unique<StoreUISecretCategoryModule>(root);
  }
};

double rebuildSeconds = 0.0;

void BM_StoreGoodsRebuild(benchmark::State& state) {
  FillRows();
  StoreMgr::Instance().Init();
  Tab tab;
  tab.module->ChangeTab(1);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A counts push rebuilds the open tab in place.
    tab.module->ChangeTab(1);
    tab.module->GetMallWidgetDict()->GetUIGrid()->Reposition();
    benchmark::DoNotOptimize(tab.module->GetMallWidgetDict()->GetCount());
  }
  rebuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(tab.module->GetMallWidgetDict()->GetCount());
}
BENCHMARK(BM_StoreGoodsRebuild)->Unit(benchmark::kMicrosecond);

void BM_BareSortNamesSorted(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::string> names;
    names.reserve(kRows);
    for (std::uint32_t i = 0; i < kRows; ++i) {
      if (!Listed(i)) continue;
      const std::uint32_t rank = 1 + i % 5;
      const std::uint32_t currency = i % 2 == 0 ? 100000000u : 200000000u;
      names.push_back(std::to_string(2100000000u - rank * 10000000u + (kFirstItem + i) + 300000000u + currency));
    }
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (bare > 0.0 && rebuildSeconds > 0.0) state.counters["ratio"] = rebuildSeconds / bare;
}
BENCHMARK(BM_BareSortNamesSorted)->Unit(benchmark::kMicrosecond);

}  // namespace
