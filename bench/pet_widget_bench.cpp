// The shared pet lists: filtering and sorting a 900-pet bag with the sort bar for each sort type,
// pair by pair through Compare and keyed through SortPets, beside std::sort of 900 plain structs
// by the same integer keys (each bare run reports compare / bare and keyed / bare; aim for at most
// 4), and one frame of scrolling a wrap list of 30 recycled pet icons through the bag by a row
// (aim: well under a 2 ms frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "pet/ui/widgets/pet_icon_widget_grid_item.h"
#include "proto/pet.pb.h"
#include "ui/widgets/multi_row_wrap_content.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"
#include "pet_bench_support.h"

namespace {

using pet_bench::Bag;
using pet_bench::kPets;
using pet_bench::Setup;
constexpr std::int32_t kRowNum = 5;
constexpr std::int32_t kItems = 30;
constexpr std::int32_t kItemSize = 110;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// The bar on its template, set to the type by its buttons, with one rank filtered out.
struct Bar {
  engine::GameObject* root = bench_source::Need(PetAttrPanel::InstantiatePart("PetFilterWidget", nullptr), "template part PetFilterWidget");
  PetFilterWidget widget{root, [] {}, [] {}};

  explicit Bar(std::int32_t type) {
    engine::GameObject* button = EngineExtends::FindChildWithPath(root, "SortTitleLabel/Container/SortButton" + std::to_string(type));
    if (type != widget.GetSortType() && button != nullptr) button->GetComponent<engine::UIButton>()->onClick.Invoke();
    std::erase(*widget.GetFilterPetRanks(), ePetRank::ePR_White);
  }
};

// The bar sorts the player's pets: the bag as the store holds it after the server's bag push.
// Applied without the network manager, whose I/O thread would make every record count in the
// lists an atomic step (the bare sort copies no records).
const std::vector<PetPtr>& HeldBag() {
  static const std::vector<PetPtr> held = [] {
    // The push made first and the bag's own records let go, as a client holds only the push.
    const pb::MsgBagPetSync sync = pet_bench::BagSync(Bag());
    PetMgr::Instance().ApplyBagSync(sync);
    return PetMgr::Instance().GetAllPetInfo(false);
  }();
  return held;
}

std::array<double, 6> barSeconds{};
std::array<double, 6> keyedSeconds{};

// The bag through the bar's filter, then sorted by `sort`; the mean seconds of one pass are kept.
template <class Sort>
void FilterAndSort(benchmark::State& state, std::array<double, 6>& seconds, Sort sort) {
  Setup();
  const auto type = static_cast<std::int32_t>(state.range(0));
  Bar bar(type);
  const std::vector<PetPtr>& bag = HeldBag();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<PetPtr> list;
    list.reserve(bag.size());
    for (const PetPtr& pet : bag) {
      if (bar.widget.Filter(pet.get())) list.push_back(pet);
    }
    sort(bar.widget, list);
    benchmark::DoNotOptimize(list.data());
  }
  seconds[static_cast<std::size_t>(type)] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
}

void BM_PetFilterSortAndFilter(benchmark::State& state) {
  FilterAndSort(state, barSeconds, [](const PetFilterWidget& bar, std::vector<PetPtr>& list) {
    std::sort(list.begin(), list.end(), [&](const PetPtr& a, const PetPtr& b) { return bar.Compare(*a, *b) < 0; });
  });
}
BENCHMARK(BM_PetFilterSortAndFilter)->DenseRange(1, 5);

void BM_PetFilterSortPetsKeyed(benchmark::State& state) {
  FilterAndSort(state, keyedSeconds, [](const PetFilterWidget& bar, std::vector<PetPtr>& list) { bar.SortPets(list); });
}
BENCHMARK(BM_PetFilterSortPetsKeyed)->DenseRange(1, 5);

struct Plain {
  std::uint64_t id;
  std::uint32_t key;
  std::int32_t rank;
};

// The same keys read once into plain structs, then sorted descending with the id tie-break.
void BM_BareSort(benchmark::State& state) {
  Setup();
  const auto type = static_cast<std::int32_t>(state.range(0));
  const std::vector<PetPtr> bag = Bag();
  std::vector<Plain> plain;
  for (const PetPtr& pet : bag) {
    const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
    std::uint32_t key = 0;
    switch (type) {
      case 1: key = pet->level(); break;
      case 2: key = static_cast<std::uint32_t>(row->Rank) * 2; break;
      case 3: key = pet->star(); break;
      case 4: key = pet->degree(); break;
      default: key = PetMath::GetPetFightPower(pet.get()); break;
    }
    plain.push_back({pet->petobjid(), key, static_cast<std::int32_t>(row->Rank)});
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<Plain> list;
    list.reserve(plain.size());
    for (const Plain& p : plain) {
      if (p.rank != 1) list.push_back(p);
    }
    std::sort(list.begin(), list.end(), [](const Plain& a, const Plain& b) { return a.key != b.key ? a.key > b.key : a.id > b.id; });
    benchmark::DoNotOptimize(list.data());
  }
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  const double withBar = barSeconds[static_cast<std::size_t>(type)];
  const double keyed = keyedSeconds[static_cast<std::size_t>(type)];
  if (withBar > 0.0 && bare > 0.0) state.counters["compare_ratio"] = withBar / bare;
  if (keyed > 0.0 && bare > 0.0) state.counters["keyed_ratio"] = keyed / bare;
}
BENCHMARK(BM_BareSort)->DenseRange(1, 5);

// One frame per step, the view one row further through the bag (and back at the end), so the
// content wraps the row that left the view and refills its five icons.
void BM_WrapContentScrollStep(benchmark::State& state) {
  Setup();
  MultiRowWrapContent::RegisterTemplateComponent();
  const std::vector<PetPtr> bag = Bag();
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  engine::GameObject* view = engine::GameObject::Create("PetScrollView", root);
  auto* panel = view->AddComponent<engine::UIPanel>();
  panel->clipping = engine::UIClipping::SoftClip;
  panel->clipSize = engine::Vector2(kRowNum * kItemSize, 4 * kItemSize);
  view->AddComponent<engine::UIScrollView>()->movement = engine::UIScrollView::Movement::Vertical;
  engine::GameObject* layout = engine::GameObject::Create("WrapContent", view);
  auto* content = layout->AddComponent<MultiRowWrapContent>();
  content->RowNum = kRowNum;
  content->itemSize = kItemSize;
  const std::int32_t rows = static_cast<std::int32_t>(kPets) / kRowNum;
  content->minIndex = 1 - rows;
  content->maxIndex = 0;
  engine::GameObject* prefab = bench_source::Need(PetAttrPanel::InstantiatePart("PetIconWidget", view), "template part PetIconWidget");
  using List = UIMultiRowWrapContentTemplate<std::int32_t, PetIconWidgetMultiRowWrapWidget>;
  std::unique_ptr<List> list;
  std::int64_t filled = 0;
  list = std::make_unique<List>(content, prefab, [&](engine::GameObject*, std::int32_t wrap, std::int32_t real) {
    if (PetIconWidgetMultiRowWrapWidget* item = list->GetValue(wrap)) {
      item->Refresh(real >= 0 && real < static_cast<std::int32_t>(kPets) ? bag[static_cast<std::size_t>(real)] : nullptr);
      ++filled;
    }
  });
  for (std::int32_t k = 0; k < kItems; ++k) list->Add(k, std::make_unique<PetIconWidgetMultiRowWrapWidget>(false, nullptr));
  engine::ManualClock clock(1.0f / 60.0f);
  clock.Step();  // the content starts and lays its children out
  filled = 0;
  const float top = -2.0f * kItemSize;
  float centre = top;
  float step = -static_cast<float>(kItemSize);
  const float bottom = top - static_cast<float>((rows - 6) * kItemSize);
  for (auto _ : state) {
    centre += step;
    if (centre <= bottom || centre >= top) step = -step;
    panel->clipOffset = engine::Vector2(0, centre);
    clock.Step();
  }
  state.counters["icons_per_step"] = static_cast<double>(filled) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WrapContentScrollStep);

}  // namespace
