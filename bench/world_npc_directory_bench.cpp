// The NPC directory's NPC list rebuilt when a map's list of 60 NPCs arrives (the rows cleared and
// filled from the list and the tables, named for the table's order, selected, each NPC's record
// asked for, the table sprung to the selected row, the star bar filled), beside the bare work of
// building the same 60 row names and sorting them as text. The rebuild should cost at most 3x the
// bare work. No preview manager runs here: the rows' model previews are the preview kit's cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "npc/manager/npc_mgr.h"
#include "npc/ui/world_npc_new_ui.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "ui/ui_mgr.h"
#include "world/map/map_mgr.h"

namespace {

constexpr std::uint32_t kNpcs = 60;
constexpr std::uint32_t kMap = 2000;
constexpr std::int32_t kScene = 102;

std::string RowName(std::int32_t order) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d", order);
  return text;
}

struct Directory {
  engine::ManualClock clock{1.0f / 60.0f};
  WorldNpcNewUI* ui = nullptr;
  pb::MsgNpcMapNpcRes list;

  Directory() {
    bench_source::UseSourceContent();
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<WorldNpcNewUI>();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    NetMgr::Instance().Init();
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = kScene;
    SceneConfigMgr::Instance().config.Add(kScene, scene);
    auto map = std::make_shared<WorldMapConfig>();
    map->ID = kMap;
    map->SceneName = "Route";
    map->ShowOrder = 1;
    map->SceneId = {static_cast<std::uint32_t>(kScene)};
    map->NpcStar = {30, 90, 180};
    map->NpcGetGold = {100, 200, 300};
    map->NpcGetDiamond = {0, 0, 10};
    map->NpcItem = {{}, {}, {}};
    map->NpcItemNumber = {{}, {}, {}};
    WorldMapConfigMgr::Instance().config.Add(kMap, map);
    list.set_mapid(kMap);
    for (std::uint32_t i = 0; i < kNpcs; ++i) {
      auto npc = std::make_shared<NpcConfig>();
      npc->ID = 5000 + i;
      npc->SceneId = kScene;
      npc->ShowSceneId = kScene;
      npc->Name = "Trainer " + std::to_string(i);
      auto row = std::make_shared<NpcFightConfig>();
      row->ID = npc->ID;
      row->NpcId = npc->ID;
      row->Difficulty = 1;
      row->ShowOrder = static_cast<std::int32_t>((i * 37) % kNpcs);
      row->NpcHeadImage = "head_trainer";
      npc->NpcFightCfgMgr.config.Add(eNpcFightDifficultyType::eNFDT_Normal, row);
      NpcConfigMgr::Instance().config.Set(npc->ID, npc);
      auto* e = list.add_mapnpcinfo();
      e->set_npcid(npc->ID);
      e->set_starnumber(i % 4);
      e->set_todayfightcnt(0);
    }
    MapMgr::Instance().Init();
    pb::MsgMapItemInfoSync sync;
    auto* info = sync.add_iteminfos();
    info->set_mapid(kMap);
    info->set_isopen(true);
    info->set_isgetmaprwd(false);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_MAP_ITEMINFO_SYNC, ProtocolTools::Encode(sync)));
    WorldNpcNewUI::ShowUI(nullptr);
    clock.StepFrames(3);
    ui = WorldNpcNewUI::Instance();
  }
};

void BM_WorldNpcListRebuild(benchmark::State& state) {
  static Directory directory;
  if (directory.ui == nullptr || !directory.ui->IsVisible()) {
    state.SkipWithError("the directory did not open");
    return;
  }
  for (auto _ : state) {
    NpcMgr::Instance().OnNpcMapNpcResAction.Invoke(directory.list);
    benchmark::DoNotOptimize(directory.ui->GetNpcWidgets().size());
  }
  if (directory.ui->GetNpcWidgets().size() != kNpcs) state.SkipWithError("rows not built");
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_WorldNpcListRebuild);

void BM_BareRowNamesSort(benchmark::State& state) {
  std::vector<std::string> names;
  for (auto _ : state) {
    names.clear();
    for (std::uint32_t i = 0; i < kNpcs; ++i) names.push_back(RowName(static_cast<std::int32_t>((i * 37) % kNpcs)));
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  state.SetItemsProcessed(state.iterations() * kNpcs);
}
BENCHMARK(BM_BareRowNamesSort);

}  // namespace
