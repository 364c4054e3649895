// The league match screen's all-pet list with a 900-pet bag (and some eggs) and a full team: one
// redraw with reposition (the egg filter, a sort key per pet, the renamed objects, one layout),
// beside a bare computation and sort of the same keys in a vector. The bare run reports
// fill / bare as "ratio"; aim for at most 5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "pet_bench_support.h"
#include "proto/msg_types.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "pvp/league/ui/pvp_league_pet_containers.h"
#include "ui/base_ui.h"

namespace {

constexpr std::uint64_t kEggs = 30;
double fillSeconds = 0.0;


struct Screen {
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<pet_bench::PetPtr> pets = pet_bench::Bag();
  PvpLeagueMatchUI matchUI;
  engine::GameObject* root = nullptr;
  std::unique_ptr<PvpLeagueAllPetContainer> left;

  Screen() {
    pet_bench::Setup();
    BaseUIInfo::RegisterTemplateComponent();
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    PvpLeagueMgr::Instance().Init();
    pb::MsgBagPetSync bag = pet_bench::BagSync(pets);
    std::uint32_t pos = static_cast<std::uint32_t>(bag.bagpetinfos_size());
    for (std::uint64_t i = 0; i < kEggs; ++i) {
      auto* e = bag.add_bagpetinfos();
      e->set_posindex(++pos);
      *e->mutable_petinfo() = *pets[i];
      e->mutable_petinfo()->set_petobjid(900000 + i);
      e->mutable_petinfo()->set_isegg(true);
    }
    pet_bench::Receive(MSG_PET_BAG_INFO_SYNC, bag);
    pb::MsgPvpLeaguePetTeamSync team;
    auto* t = team.add_petteams();
    t->set_teamindex(0);
    for (const std::size_t i : {3u, 40u, 120u, 300u, 500u, 801u}) t->add_petids(pets[i]->petobjid());
    pet_bench::Receive(MSG_PVPLEAGUE_PET_TEAM_SYNC, team);
    const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUI("PvpLeagueMatchUI");
    root = engine::UITemplate::Instantiate(bench_source::Need(asset.get(), "screen template PvpLeagueMatchUI")->bytes(), nullptr, "ui/PvpLeagueMatchUI");
    left = std::make_unique<PvpLeagueAllPetContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"), &matchUI);
    left->Refresh(true);
    clock.Step();
  }
};

Screen& World() {
  static Screen screen;
  return screen;
}

void BM_LeagueAllPetListFill(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    screen.left->Refresh(true);
    screen.clock.Step();  // the one layout
    benchmark::DoNotOptimize(screen.left->GetGrid()->GetCount());
  }
  fillSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(screen.left->GetGrid()->GetCount());
}
BENCHMARK(BM_LeagueAllPetListFill);

// The same pets' keys, computed and sorted in a vector, nothing drawn.
void BM_BareKeySort(benchmark::State& state) {
  Screen& screen = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::int64_t> keys;
    keys.reserve(screen.pets.size());
    for (const auto& pet : screen.pets) {
      const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
      keys.push_back(PvpLeaguePetGridItem::SortKey(pet->star(), pet->level(), static_cast<std::uint32_t>(row->Rank),
                                                   ePvpLeagueSortType::ePLST_Level));
    }
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  if (fillSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = fillSeconds / bare;
}
BENCHMARK(BM_BareKeySort);

}  // namespace
