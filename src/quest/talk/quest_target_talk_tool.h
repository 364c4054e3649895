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
    // Plain pointers: the records outlive the call, and counting references would cost more than
    // the walk over the slots.
    std::vector<const QuestInfo*> quests;
    quests.reserve(_questInfoDict.Count());
    for (const auto& [id, quest] : _questInfoDict) quests.push_back(quest.get());
    const auto listed = [&](const NpcDict& dict) {
      std::vector<const QuestInfo*> out;
      const auto found = dict.find(_npcId);
      if (found == dict.end()) return out;
      for (std::uint32_t questId : found->second) {
        if (const auto* quest = _questInfoDict.Find(questId)) out.push_back(quest->get());
      }
      return out;
    };
    return BuildItems(_npcId, quests, listed(_npcGiverQuestDict), listed(_npcResponserQuestDict));
  }
  static void OnQuestItemSelected(NpcObject& _npc, const TalkItemParam& _param, const QuestFightAction& _onHandleFightAction);
  static NpcTalkItem createNpcTalkItem(const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3);

 private:
  // The givers' and responders' lists hold the records in the order the server named them.
  static std::vector<NpcTalkItem> BuildItems(std::uint32_t _npcId, const std::vector<const QuestInfo*>& _quests,
                                             const std::vector<const QuestInfo*>& _offered,
                                             const std::vector<const QuestInfo*>& _takenBack);
};
