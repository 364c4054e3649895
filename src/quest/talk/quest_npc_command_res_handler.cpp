/*
 * Looks up the pet id from a switch-pet result and the item id in Param2 of the quest's first
 * target, and logs a warning for a missing row. Results for other target types are ignored.
 */
#include "quest/talk/quest_npc_command_res_handler.h"

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/quest_config.h"
#include "engine/log/log.h"
#include "proto/quest.pb.h"

void QuestNpcCommandResHandler::Handle(const pb::MsgQuestNpcCommandRes& _res) {
  if (_res.questtargettype() != static_cast<std::uint32_t>(eQuestTargetType::eQTT_SwitchPetWithNpc)) return;
  const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(_res.questid());
  if (quest == nullptr || quest->QuestTarget.empty() || quest->QuestTarget.front() == nullptr) return;
  const QuestTargetConfig& first = *quest->QuestTarget.front();
  // The quest's own row has to agree with the type in the result, as Param2 is read as an item id
  // next.
  if (first.TargetType != eQuestTargetType::eQTT_SwitchPetWithNpc) return;
  if (PetConfigMgr::Instance().GetConfig(static_cast<int32_t>(_res.switchpetcfgid())) == nullptr) {
    ELOG_WARN("quests: no pet row {} for a switched pet", _res.switchpetcfgid());
  }
  if (ItemConfigMgr::Instance().GetConfig(first.Param2) == nullptr) {
    ELOG_WARN("quests: no item row {} for a switched pet", first.Param2);
  }
}
