// The quest book's main page over 100 quest records: one refresh (each row's progress, rewards and
// name, the grid's layout by name at once), beside a bare loop that builds the same row names and sorts
// them as text. The refresh should cost at most three times the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_source.h"
#include "config/tables/quest_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/quest.pb.h"
#include "quest/manager/quest_mgr.h"
#include "quest/ui/quest_info_ui.h"
#include "ui/ui_mgr.h"

namespace {

// One static Book fills the config tables, starts the managers and feeds an accepted-quest message
// through the network entry point, so the page under test draws from records that arrived as
// messages. The first benchmark then times Refresh on that page alone. The second needs no Book:
// it builds its sort names from the same StatusOf and TypeOf rules, which keeps the two workloads
// comparable as long as both use these helpers.
constexpr std::uint32_t kQuests = 100;

// The status repeats every 3 quests and the type below every 4, so all six pairs turn up within
// any 12 quests in a row.
eQuestStatus StatusOf(std::uint32_t q) {
  static constexpr eQuestStatus kStatus[] = {eQuestStatus::eQS_InComplete, eQuestStatus::eQS_Complete, eQuestStatus::eQS_Available};
  return kStatus[q % 3];
}
eQuestType TypeOf(std::uint32_t q) { return q % 4 == 0 ? eQuestType::eQT_MainLine : eQuestType::eQT_Branch; }

// Wraps the record in a frame and hands it to the receive path, so NetMgr and the manager that
// handles the type must be initialised before the call.
template <class T>
void Push(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

struct Book {
  engine::ManualClock clock{1.0f / 60.0f};
  QuestInfoUI* ui = nullptr;

  Book() {
    bench_source::UseSourceContent();
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<QuestInfoUI>();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    NetMgr::Instance().Init();
    auto reward = std::make_shared<QuestRewardConfig>();
    reward->ID = 1;
    reward->Gold = 500;
    reward->Diamond = 20;
    pb::MsgQuestAcceptedQuestSync sync;
    // Quest and target share the id q + 1, one target per quest, and the message built in the same
    // pass names those ids. The tables are therefore full before the push below refers to them.
    for (std::uint32_t q = 0; q < kQuests; ++q) {
      auto target = std::make_shared<QuestTargetConfig>();
      target->ID = q + 1;
      target->TargetType = eQuestTargetType::eQTT_CatchPet;
      target->TargetCount = 2;
      QuestTargetConfigMgr::Instance().config.Set(target->ID, target);
      auto row = std::make_shared<QuestConfig>();
      row->ID = q + 1;
      row->QuestType = TypeOf(q);
      row->Title = "Quest " + std::to_string(q + 1);
      row->Content = "Catch two pets";
      row->QuestTarget.push_back(target);
      row->QuestReward = reward;
      QuestConfigMgr::Instance().config.Set(row->ID, row);
      pb::MsgQuestInfo& info = *sync.add_questinfolist();
      pb::MsgQuestBaseInfo& base = *info.mutable_baseinfo();
      base.set_questid(q + 1);
      base.set_queststatus(static_cast<std::uint32_t>(StatusOf(q)));
      base.set_updatetime(0);
      base.set_npcgiverid(0xFFFFFFFFu);
      base.set_npcresponserid(0xFFFFFFFFu);
      auto* t = info.add_questtarget();
      t->set_questtargetid(q + 1);
      t->set_currentcount(q % 3);
      t->set_iscompleted(q % 3 == 2);
    }
    QuestMgr::Instance().Init();
    Push(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    ui = QuestInfoUI::Instance();
    ui->ShowUIByTabType(1);
    clock.StepFrames(3);
  }
};

void BM_QuestBookMainPageFill(benchmark::State& state) {
  // Static because the library may call this function several times while it settles on an
  // iteration count, and the setup registers global state that should be built once.
  static Book book;
  MainQuestInfoUIModule* page = book.ui != nullptr ? book.ui->GetMainModule() : nullptr;
  // A page with missing rows would give a flattering time, so anything other than 100 grid entries
  // skips the run.
  if (page == nullptr || page->GetQuestGrid() == nullptr || page->GetQuestGrid()->GetCount() != static_cast<std::int32_t>(kQuests)) {
    state.SkipWithError("the main page did not fill");
    return;
  }
  for (auto _ : state) {
    page->Refresh();
    // The rest of the frame (every screen's update, the scroll placement a frame later) is no part
    // of the fill.
    state.PauseTiming();
    book.clock.Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kQuests);
}
BENCHMARK(BM_QuestBookMainPageFill);

void BM_BareRowNamesSort(benchmark::State& state) {
  std::vector<std::string> names;
  for (auto _ : state) {
    names.clear();
    for (std::uint32_t q = 0; q < kQuests; ++q) {
      // Status takes the millions digit: complete sorts before incomplete, and available comes
      // last. For q = 4 the status is complete and the id is 5, so 1000005 is added to the type's
      // multiple of 100000000. Ids stop at 100 and cannot spill into the status digit.
      const std::uint64_t part = StatusOf(q) == eQuestStatus::eQS_Complete ? 1'000'000 : StatusOf(q) == eQuestStatus::eQS_InComplete ? 2'000'000 : 3'000'000;
      names.push_back(std::to_string(static_cast<std::uint64_t>(TypeOf(q)) * 100'000'000 + part + q + 1));
    }
    // Text order equals number order only while the names have the same number of digits.
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  state.SetItemsProcessed(state.iterations() * kQuests);
}
BENCHMARK(BM_BareRowNamesSort);

}  // namespace
