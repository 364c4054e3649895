#pragma once
// The quest business an NPC has for the player (the quest talk items, main-line quests first) and
// what carrying out one item does. Stateless; main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_npc_talk_injector.h"
#include "quest/manager/quest_info.h"

class NpcObject;

enum QuestNPCTalkType : std::uint32_t {
  QNTT_Accept_Or_Commit = 0,
  QNTT_Talk_Target = 1,
  QNTT_Fight_Target = 2,
  QNTT_Give_Npc_Pet = 3,
  QNTT_Select_Init_Pet = 4,
  QNTT_GiveNpcEgg = 5,
  QNTT_NpcLookPet = 6,
  QNTT_GiveNpcItem = 7,
  QNTT_NpcLookRune = 8,
  QNTT_GiveNpcRune = 9,
  QNTT_NoForceFight = 10,
};

using QuestFightAction = std::function<void(const QuestInfoPtr&, bool isAcceptQuest)>;

class QuestTargetTalkTool {
 public:
  template <class QuestDict, class NpcDict>
  static std::vector<NpcTalkItem> GetListNpcTalkItem(std::uint32_t _npcId, const QuestDict& _questInfoDict,
                                                     const NpcDict& _npcGiverQuestDict, const NpcDict& _npcResponserQuestDict) {
    ItemBuild build;
    if (!BeginItems(_npcId, build)) return {};
    // Walked in place: copying the records out first cost as much as a tenth of the talk.
    for (const auto& [id, quest] : _questInfoDict) AddSlotItems(build, *quest);
    // The givers' and responders' lists hold the records in the order the server named them.
    const auto listed = [&](const NpcDict& dict, eQuestStatus status) {
      const auto found = dict.find(_npcId);
      if (found == dict.end()) return;
      for (std::uint32_t questId : found->second) {
        if (const auto* quest = _questInfoDict.Find(questId)) AddAcceptOrCommit(build, **quest, status);
      }
    };
    listed(_npcGiverQuestDict, eQuestStatus::eQS_Available);
    listed(_npcResponserQuestDict, eQuestStatus::eQS_Complete);
    return FinishItems(build);
  }
  static void OnQuestItemSelected(NpcObject& _npc, const TalkItemParam& _param, const QuestFightAction& _onHandleFightAction);
  static NpcTalkItem createNpcTalkItem(const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3);

 private:
  struct ItemBuild {
    std::uint32_t npcId = 0;
    std::uint32_t npcCfgId = 0;
    // Sorting by quest type needs each item's type; kept beside the item instead of looked up again.
    std::vector<std::pair<std::uint32_t, NpcTalkItem>> typed;
  };
  // False when the NPC or its row is gone: then it has no items.
  static bool BeginItems(std::uint32_t _npcId, ItemBuild& _build);
  // The items of one quest's open target slots.
  static void AddSlotItems(ItemBuild& _build, const QuestInfo& _quest);
  // The quest's accept or hand-in item, while it has the status the NPC's list is for.
  static void AddAcceptOrCommit(ItemBuild& _build, const QuestInfo& _quest, eQuestStatus _status);
  static std::vector<NpcTalkItem> FinishItems(ItemBuild& _build);
};
