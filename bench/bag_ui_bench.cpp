// The bag's item page opened again on a 2,000-item tab (every cell refreshed with its ten-digit
// sort name, the detail panel of the first cell, one reposition) and then a 200-record item push refilled
// with the selection kept, beside the bare work: building and sorting 2,000 key strings. The page
// should cost at most 5x the bare work; the second benchmark reports the ratio as its "ratio"
// counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/text_config.h"
#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/ui/bag/bag_ui_item_container.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/redpoint_mgr.h"

namespace {

constexpr std::uint32_t kBag = 2000;
constexpr std::uint32_t kPush = 200;
constexpr std::uint32_t kFirstId = 100001;

// Every icon comes from the shipped common atlas, loaded once as in the game.
void FillRows() {
  bench_source::UseSourceContent();
  auto icon = std::make_shared<AtlasConfig>();
  icon->Id = 1;
  icon->AtlasName = "UI1Atlas";
  icon->SpriteName = "djk1";
  AtlasConfigMgr::Instance().config.Set(1, icon);
  for (std::uint32_t i = 0; i < kBag; ++i) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = kFirstId + i;
    row->Name = "Item " + std::to_string(row->ID);
    row->Rank = static_cast<eItemRank>(1 + i % 5);
    row->BagCategory = eBagItemCategory::Consumables;
    row->UseType = eItemUseType::eIUST_ForPet;
    row->SalePrice = 10;
    row->AtlasId = 1;
    ItemConfigMgr::Instance().config.Set(row->ID, row);
  }
}

std::vector<std::uint8_t> Frame(std::uint32_t first, std::uint32_t count, std::uint32_t overlap) {
  pb::MsgItemSync sync;
  for (std::uint32_t id = first; id < first + count; ++id) {
    pb::MsgItemInfo* info = sync.add_iteminfo();
    info->set_guid("1-" + std::to_string(id));
    info->set_itemid(id);
    info->set_overlap(overlap);
  }
  std::int32_t length = 0;
  return *ProtocolTools::ToByteArray(MSG_ITEM_SYNC, sync, length);
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) { return engine::GameObject::Create(name, parent); }

// The item page on a bare tree: the clipped scroll view with its grid and cell template, and the
// detail panel's labels.
struct Page {
  engine::GameObject* root = engine::GameObject::Create("ItemContainer");
  std::unique_ptr<BagUIItemContainer> page;

  Page() {
    engine::GameObject* view = Child(root, "ScrollView");
    view->AddComponent<engine::UIPanel>();
    view->AddComponent<engine::UIScrollView>();
    Child(view, "Grid")->AddComponent<engine::UIGrid>()->maxPerLine = 6;
    engine::GameObject* cell = Child(view, "ItemButton");
    for (const char* s : {"BgSprite", "ItemSprite", "PiecesSprite", "LittleSignSprite"}) Child(cell, s)->AddComponent<engine::UISprite>();
    Child(cell, "ItemNameLabel")->AddComponent<engine::UILabel>();
    Child(Child(cell, "NumberBgSprite"), "NumberLabel")->AddComponent<engine::UILabel>();
    Child(cell, "CheckSprite");
    Child(cell, "RedpointSprite");
    engine::GameObject* info = Child(root, "ItemInfoContainer");
    for (const char* l : {"NameLabel", "NumberLabel", "DescLabel"}) Child(info, l)->AddComponent<engine::UILabel>();
    page = std::make_unique<BagUIItemContainer>(root, [](const BagUIItemInfo&) {}, [] {});
  }
};

double pageSeconds = 0.0;

void BM_BagTabOpenAndSync(benchmark::State& state) {
  FillRows();
  RedpointMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
  ItemMgr::Instance().Init();
  NetMgr::Instance().OnReceiveBytes(Frame(kFirstId, kBag, 5));
  const std::vector<std::uint8_t> up = Frame(kFirstId + 900, kPush, 6);
  const std::vector<std::uint8_t> down = Frame(kFirstId + 900, kPush, 5);
  Page p;
  bool flip = false;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // The bag keeps its cells between openings: an opening refreshes them in place.
    p.page->ClearItemInfo();
    p.page->Update(eBagItemCategory::Consumables, true, nullptr);
    p.page->GetItemGrid()->GetUIGrid()->Reposition();
    NetMgr::Instance().OnReceiveBytes(flip ? down : up);
    flip = !flip;
    p.page->Update(eBagItemCategory::Consumables, false, nullptr);
    benchmark::DoNotOptimize(p.page->GetSelected());
  }
  pageSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
}
BENCHMARK(BM_BagTabOpenAndSync)->Unit(benchmark::kMicrosecond);

void BM_BareKeyStringsSorted(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::string> names;
    names.reserve(kBag);
    for (std::uint32_t i = 0; i < kBag; ++i) {
      const std::uint64_t key = (10ull - (1 + i % 5)) * 10000000ull + 100000000ull + kFirstId + i;
      names.push_back(std::to_string(key));
    }
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (bare > 0.0 && pageSeconds > 0.0) state.counters["ratio"] = pageSeconds / bare;
}
BENCHMARK(BM_BareKeyStringsSorted)->Unit(benchmark::kMicrosecond);

}  // namespace
