#include "quest/talk/quest_target_talk_tool.h"

#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "engine/log/log.h"
#include "item/manager/item_mgr.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "pet/manager/pet_mgr.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "quest/talk/quest_tool.h"
#include "quest/ui/quest_select_screens.h"
#include "ui/ui_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

std::uint32_t TypeOf(const QuestInfo& _quest) {
  return _quest.questCfg != nullptr ? static_cast<std::uint32_t>(_quest.questCfg->QuestType) : 0;
}

}  // namespace

NpcTalkItem QuestTargetTalkTool::createNpcTalkItem(const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3) {
  return NpcTalkItem{{_quest.questId, static_cast<std::uint32_t>(_kind), _param3}, &QuestMgr::Instance()};
}

std::vector<NpcTalkItem> QuestTargetTalkTool::BuildItems(std::uint32_t _npcId, const std::vector<const QuestInfo*>& _quests,
                                                         const std::vector<const QuestInfo*>& _offered,
                                                         const std::vector<const QuestInfo*>& _takenBack) {
  std::vector<NpcTalkItem> items;
  auto* npc = dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
  if (npc == nullptr || npc->GetNpcConfig() == nullptr) return items;
  const std::uint32_t npcCfgId = npc->GetNpcConfig()->ID;
  // Sorting by quest type needs each item's type; kept beside the item instead of looked up again.
  std::vector<std::pair<std::uint32_t, NpcTalkItem>> typed;
  const auto add = [&](const QuestInfo& quest, QuestNPCTalkType kind, std::uint32_t param3) {
    typed.emplace_back(TypeOf(quest), createNpcTalkItem(quest, kind, param3));
  };
  for (const QuestInfo* quest : _quests) {
    if (quest->questStatus != eQuestStatus::eQS_InComplete) continue;
    const bool atResponder = quest->npcResponserId == _npcId;
    for (const auto& slot : quest->targetInfo) {
      if (!slot) break;
      if (slot->isCompleted || slot->questTargetCfg == nullptr) continue;
      const QuestTargetConfig& row = *slot->questTargetCfg;
      if (row.Param1 == npcCfgId) {
        switch (row.TargetType) {
          case eQuestTargetType::eQTT_TalkWithNpc: add(*quest, QNTT_Talk_Target, 0); break;
          case eQuestTargetType::eQTT_FightWithNpc: add(*quest, QNTT_Fight_Target, 0); break;
          case eQuestTargetType::eQTT_GiveNpcItem:
            if (ItemMgr::Instance().IsContain(row.Param2)) add(*quest, QNTT_GiveNpcItem, row.Param2);
            break;
          case eQuestTargetType::eQTT_NoForceNpc: add(*quest, QNTT_NoForceFight, 0); break;
          case eQuestTargetType::eQTT_SelectInitPet: add(*quest, QNTT_Select_Init_Pet, 0); break;
          default: break;
        }
      }
      if (!atResponder) continue;
      if (row.TargetType == eQuestTargetType::eQTT_NpcLookPet) {
        std::vector<std::uint64_t> reserve;
        if (QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(*slot, reserve)) add(*quest, QNTT_NpcLookPet, row.Param1);
      } else if (QuestPetTool::IsGiveNpcPetQuestTargetType(row.TargetType)) {
        add(*quest, QNTT_Give_Npc_Pet, 0);
      } else if (row.TargetType == eQuestTargetType::eQTT_GiveNpcEgg) {
        add(*quest, QNTT_GiveNpcEgg, 0);
      } else if (row.TargetType == eQuestTargetType::eQTT_NpcLookRune) {
        if (QuestRuneTool::GetRuneNumber(&row) != 0) add(*quest, QNTT_NpcLookRune, row.Param1);
      } else if (row.TargetType == eQuestTargetType::eQTT_GiveNpcRune) {
        add(*quest, QNTT_GiveNpcRune, row.Param2);
      }
    }
  }
  for (const QuestInfo* quest : _offered) {
    if (quest->questStatus == eQuestStatus::eQS_Available) add(*quest, QNTT_Accept_Or_Commit, 0);
  }
  for (const QuestInfo* quest : _takenBack) {
    if (quest->questStatus == eQuestStatus::eQS_Complete) add(*quest, QNTT_Accept_Or_Commit, 0);
  }
  // Stable, so the same records always give the same first item.
  std::stable_sort(typed.begin(), typed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  items.reserve(typed.size());
  for (auto& [type, item] : typed) items.push_back(item);
  return items;
}

void QuestTargetTalkTool::OnQuestItemSelected(NpcObject& _npc, const TalkItemParam& _param, const QuestFightAction& _onHandleFightAction) {
  QuestMgr& mgr = QuestMgr::Instance();
  const QuestInfoPtr quest = mgr.GetQuestInfo(_param.param1);
  if (quest == nullptr) return;
  const std::uint32_t npcId = _npc.GetID();
  switch (_param.param2) {
    case QNTT_Accept_Or_Commit:
      if (quest->questStatus == eQuestStatus::eQS_Complete) {
        mgr.GetQuestRewardReq(quest->questId, quest->npcResponserId);
      } else {
        mgr.AcceptQuestReq(quest->questId, npcId);
      }
      break;
    case QNTT_Talk_Target:
      mgr.NpcCommandReq(eQuestTargetType::eQTT_TalkWithNpc, quest->questId, npcId, 0, 0);
      break;
    case QNTT_Fight_Target:
      if (_onHandleFightAction) _onHandleFightAction(quest, false);
      break;
    case QNTT_Select_Init_Pet:
      if (PetMgr::Instance().GetTeamAllPetInfo().Empty()) StageMgr::Instance().SwitchStage(eGS_SelectPet, "");
      break;
    case QNTT_NpcLookPet:
      if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_param.param3), true) != nullptr &&
          quest->questCfg != nullptr && quest->questCfg->ResponseNpcCfg != nullptr &&
          PetMgr::Instance().IsHavePetCfgId(_param.param3)) {
        mgr.NpcCommandReq(eQuestTargetType::eQTT_NpcLookPet, quest->questId, npcId, _param.param3, 0);
      }
      break;
    case QNTT_GiveNpcItem: {
      const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_param.param3, true);
      if (item == nullptr) {
        ELOG_WARN("quests: no item row {} to hand in", _param.param3);
        break;
      }
      MessageBoxUI* box = MessageBoxUI::Instance();
      if (box == nullptr) break;
      const std::string npcName = _npc.GetNpcConfig() != nullptr ? _npc.GetNpcConfig()->Name.value_or("") : std::string();
      const std::uint32_t questId = quest->questId;
      const std::uint32_t itemId = item->ID;
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("QuestIsGiveNpcItem", item->Name.value_or(""), npcName),
                        [questId, npcId, itemId] {
                          QuestMgr::Instance().NpcCommandReq(eQuestTargetType::eQTT_GiveNpcItem, questId, npcId, itemId, 0);
                        },
                        {}, true);
      break;
    }
    case QNTT_NoForceFight:
      QuestTool::NoForceFight(_npc);
      break;
    case QNTT_Give_Npc_Pet:
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectPetUI")) {
        if (QuestSelectPetUI* screen = QuestSelectPetUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    case QNTT_GiveNpcEgg:
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectEggUI")) {
        if (QuestSelectEggUI* screen = QuestSelectEggUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    case QNTT_NpcLookRune:
    case QNTT_GiveNpcRune:
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectRuneUI")) {
        if (QuestSelectRuneUI* screen = QuestSelectRuneUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    default:
      break;
  }
}
