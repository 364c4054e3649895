// The quest talk items of one NPC over 200 quest records of ten targets each, as the quest manager
// builds them when the NPC is talked to, beside a bare loop comparing the same NPC ids over flat
// arrays. The items should cost at most twice the bare loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/npc_config.h"
#include "config/tables/quest_config.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/quest.pb.h"
#include "quest/manager/quest_mgr.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"

namespace {

constexpr std::uint32_t kQuests = 200;
constexpr std::uint32_t kSlots = 10;
constexpr std::uint32_t kNpcCfg = 1001;
constexpr std::uint32_t kNpcObj = 101001;
constexpr std::uint32_t kOtherObj = 101002;
// The NPC gives the last ten quests, still available.
constexpr std::uint32_t kOffered = 10;

// Quest i, slot k: a talk, fight or item target; every tenth quest has one target at the NPC,
// the others at NPCs elsewhere; every third target is done.
struct Slot {
  std::uint32_t targetId;
  eQuestTargetType type;
  std::uint32_t npcCfg;
  bool done;
};

Slot SlotOf(std::uint32_t quest, std::uint32_t slot) {
  static constexpr eQuestTargetType kTypes[] = {eQuestTargetType::eQTT_TalkWithNpc, eQuestTargetType::eQTT_FightWithNpc,
                                                eQuestTargetType::eQTT_NoForceNpc};
  const bool atNpc = quest % 10 == 0 && slot == (quest / 10) % kSlots;
  return {quest * kSlots + slot + 1, kTypes[(quest + slot) % 3], atNpc ? kNpcCfg : 2000 + slot, !atNpc && (quest + slot) % 3 == 0};
}

bool InProgress(std::uint32_t quest) { return quest < kQuests - kOffered; }
// The NPC takes back every tenth quest.
std::uint32_t ResponderOf(std::uint32_t quest) { return quest % 10 == 5 ? kNpcObj : kOtherObj; }

template <class T>
void Push(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

void FillQuests() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  auto npc = std::make_shared<NpcConfig>();
  npc->ID = kNpcCfg;
  NpcConfigMgr::Instance().config.Set(kNpcCfg, npc);
  SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3)
      -> std::unique_ptr<NpcObject> { return std::make_unique<NpcObject>(id, std::move(row)); };
  SceneObjectMgr::Instance().Init();
  SceneObjectMgr::Instance().CreateNpcObject(kNpcObj, npc, {0, 0, 0});
  for (std::uint32_t q = 0; q < kQuests; ++q) {
    auto row = std::make_shared<QuestConfig>();
    row->ID = q + 1;
    row->QuestType = q % 4 == 0 ? eQuestType::eQT_MainLine : eQuestType::eQT_Branch;
    for (std::uint32_t k = 0; k < kSlots; ++k) {
      const Slot s = SlotOf(q, k);
      auto target = std::make_shared<QuestTargetConfig>();
      target->ID = s.targetId;
      target->TargetType = s.type;
      target->Param1 = s.npcCfg;
      target->TargetCount = 1;
      QuestTargetConfigMgr::Instance().config.Set(s.targetId, target);
      row->QuestTarget.push_back(target);
    }
    QuestConfigMgr::Instance().config.Set(row->ID, row);
  }
  QuestMgr::Instance().Init();
  pb::MsgQuestAcceptedQuestSync sync;
  pb::MsgQuestNpcGiverSync giver;
  giver.set_npcid(kNpcObj);
  for (std::uint32_t q = 0; q < kQuests; ++q) {
    pb::MsgQuestBaseInfo base;
    base.set_questid(q + 1);
    base.set_queststatus(static_cast<std::uint32_t>(InProgress(q) ? eQuestStatus::eQS_InComplete : eQuestStatus::eQS_Available));
    base.set_updatetime(0);
    base.set_npcgiverid(kNpcObj);
    base.set_npcresponserid(ResponderOf(q));
    if (!InProgress(q)) {
      *giver.add_questnpcgiverinfo() = base;
      continue;
    }
    pb::MsgQuestInfo& info = *sync.add_questinfolist();
    *info.mutable_baseinfo() = base;
    for (std::uint32_t k = 0; k < kSlots; ++k) {
      const Slot s = SlotOf(q, k);
      auto* t = info.add_questtarget();
      t->set_questtargetid(s.targetId);
      t->set_currentcount(s.done ? 1 : 0);
      t->set_iscompleted(s.done);
    }
  }
  Push(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
  Push(MSG_QUEST_NPC_GIVER_SYNC, giver);
}

void BM_QuestNpcTalkItems(benchmark::State& state) {
  FillQuests();
  QuestMgr& quests = QuestMgr::Instance();
  if (quests.GetAllQuestInfo().size() != kQuests) {
    state.SkipWithError("the quest records did not arrive");
    return;
  }
  std::size_t items = 0;
  for (auto _ : state) {
    const auto list = quests.GetNpcTalkItems(kNpcObj);
    items = list->size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["items"] = static_cast<double>(items);
  state.SetItemsProcessed(state.iterations() * kQuests * kSlots);
}
BENCHMARK(BM_QuestNpcTalkItems);

// The same records as flat arrays: each open slot's NPC compared with the NPC's, the responder's
// open slots looked at, the matches and the offered quests collected.
void BM_BareQuestSlotLoop(benchmark::State& state) {
  struct Flat {
    std::uint32_t questId;
    std::uint32_t type;
    std::uint32_t responder;
    bool inProgress;
    std::uint32_t npcCfg[kSlots];
    bool done[kSlots];
    std::uint32_t kind[kSlots];
  };
  std::vector<Flat> flat;
  for (std::uint32_t q = 0; q < kQuests; ++q) {
    Flat f{q + 1, q % 4 == 0 ? 1u : 2u, ResponderOf(q), InProgress(q), {}, {}, {}};
    for (std::uint32_t k = 0; k < kSlots; ++k) {
      const Slot s = SlotOf(q, k);
      f.npcCfg[k] = s.npcCfg;
      f.done[k] = s.done;
      f.kind[k] = static_cast<std::uint32_t>(s.type);
    }
    flat.push_back(f);
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  for (auto _ : state) {
    found.clear();
    for (const Flat& f : flat) {
      if (!f.inProgress) continue;
      const bool atResponder = f.responder == kNpcObj;
      for (std::uint32_t k = 0; k < kSlots; ++k) {
        if (f.done[k]) continue;
        if (f.npcCfg[k] == kNpcCfg) found.emplace_back(f.questId, f.kind[k]);
        if (atResponder && f.kind[k] >= 102 && f.kind[k] <= 106) found.emplace_back(f.questId, f.kind[k]);
      }
    }
    for (const Flat& f : flat) {
      if (!f.inProgress) found.emplace_back(f.questId, 0u);
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["items"] = static_cast<double>(found.size());
  state.SetItemsProcessed(state.iterations() * kQuests * kSlots);
}
BENCHMARK(BM_BareQuestSlotLoop);

}  // namespace
