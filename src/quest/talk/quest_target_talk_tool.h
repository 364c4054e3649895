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
    std::vector<QuestInfoPtr> quests;
    for (const auto& [id, quest] : _questInfoDict) quests.push_back(quest);
    const auto lookup = [&](std::uint32_t questId) -> QuestInfoPtr {
      const auto* found = _questInfoDict.Find(questId);
      return found == nullptr ? nullptr : *found;
    };
    const auto giver = _npcGiverQuestDict.find(_npcId);
    const auto responder = _npcResponserQuestDict.find(_npcId);
    static const std::vector<std::uint32_t> none;
    return BuildItems(_npcId, quests, lookup, giver == _npcGiverQuestDict.end() ? none : giver->second,
                      responder == _npcResponserQuestDict.end() ? none : responder->second);
  }
  static void OnQuestItemSelected(NpcObject& _npc, const TalkItemParam& _param, const QuestFightAction& _onHandleFightAction);
  static NpcTalkItem createNpcTalkItem(const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3);

 private:
  static std::vector<NpcTalkItem> BuildItems(std::uint32_t _npcId, const std::vector<QuestInfoPtr>& _quests,
                                             const std::function<QuestInfoPtr(std::uint32_t)>& _lookup,
                                             const std::vector<std::uint32_t>& _giverList,
                                             const std::vector<std::uint32_t>& _responderList);
};
