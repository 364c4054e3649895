/*
 * Decides whether an NPC trigger row's condition holds, and whether its gift or forced talk is
 * already recorded as done. IsNpcEventTriggered switches on the row's trigger type and compares
 * its parameters with live state from the managers or the NpcEventHosts callbacks. The other two
 * queries find the row through the NPC's own config and look its ID up in the NPC's last status
 * message.
 */
#include "npc/object/npc_event_tool.h"

#include <algorithm>

#include "config/tables/npc_config.h"
#include "config/tables/store_config.h"
#include "item/manager/item_mgr.h"
#include "item/stylish/stylish_mgr.h"
#include "npc/object/npc_scene_object.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "world/actor/bike_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Resolves the id only among this NPC's own trigger rows; null when the NPC has no config row or
// the lookup finds nothing.
const NpcEventTriggerConfig* OwnRow(const NpcSceneObject& _npc, std::uint32_t _evtCfgId) {
  const NpcConfig* row = _npc.GetNpcConfig();
  return row != nullptr ? row->GetEvtTriggerCfgByCfgId(_evtCfgId) : nullptr;
}

bool Holds(const google::protobuf::RepeatedField<std::uint32_t>& _list, std::uint32_t _id) {
  return std::find(_list.begin(), _list.end(), _id) != _list.end();
}

}  // namespace

bool NpcEventTool::IsNpcEventTriggered(const NpcEventTriggerConfig* _row) {
  if (_row == nullptr) return false;
  const NpcEventHosts& hosts = NpcEventHosts::Instance();
  const std::uint32_t p1 = _row->TriggerParam1;
  const std::uint32_t p2 = _row->TriggerParam2;
  switch (_row->TriggerType) {
    // Both sides are widened to 64 bits: compared as unsigned 32-bit values, a level of -1 would
    // become 4294967295 and meet every parameter.
    case eNpcEventTriggerType::eNETT_PlayerLevel:
      // The level is signed: a level below 0 never reaches a parameter.
      return static_cast<std::int64_t>(PlayerMgr::Instance().GetLevel()) >= static_cast<std::int64_t>(p1);
    case eNpcEventTriggerType::eNETT_AcceptQuestId:
      // An unset callback must be tested first, because calling an empty std::function throws.
      return hosts.isQuestAcceped && hosts.isQuestAcceped(p1);
    case eNpcEventTriggerType::eNETT_FinishQuestId:
      return hosts.isMainQuestFinished && hosts.isMainQuestFinished(p1);
    case eNpcEventTriggerType::eNETT_PetDex:
      // Met while the parameter is at least the caught count.
      return p1 >= PetDexMgr::Instance().GetCatchedPetDexCnt();
    case eNpcEventTriggerType::eNETT_PetTeamHave:
      return PetMgr::Instance().GetTeamPetByPetCfgId(p1) != nullptr;
    case eNpcEventTriggerType::eNETT_OwnItem:
      return ItemMgr::Instance().GetItemNumber(p1) >= p2;
    case eNpcEventTriggerType::eNETT_WinGym: {
      if (!hosts.getGymFinishCnt) return false;
      // An empty result means the gym has no record, which counts as not met whatever the required
      // number is.
      const std::optional<std::uint32_t> finished = hosts.getGymFinishCnt(p1);
      return finished && *finished >= _row->EventParam2;
    }
    case eNpcEventTriggerType::eNETT_WearStylish:
      // An exact match on the worn id for the slot in p1, not a minimum as with levels and items.
      return StylishWearMgr::Instance().GetWearStylish(static_cast<eStylishType>(p1)) == p2;
    case eNpcEventTriggerType::eNETT_RideBike:
      return BikeMgr::Instance().GetCurRideBikeId() == p1;
    case eNpcEventTriggerType::eNETT_TotalCharge:
      // An unset callback counts as 0 paid, so a row asking for 0 is met even then.
      return (hosts.getPayRealCurrencyNumber ? hosts.getPayRealCurrencyNumber() : 0u) >= p1;
    default:
      return false;
  }
}

bool NpcEventTool::IsGotNpcItem(const NpcSceneObject& _npcObject, std::uint32_t _evtCfgId) {
  const NpcEventTriggerConfig* row = OwnRow(_npcObject, _evtCfgId);
  const auto& status = _npcObject.GetMsgStatusInfo();
  // Until a status has arrived nothing counts as done, so the answer is false rather than unknown.
  if (row == nullptr || !status) return false;
  return Holds(status->giveitemstate(), row->ID);
}

bool NpcEventTool::IsForceTalked(const NpcSceneObject& _npcObject, std::uint32_t _evtCfgId) {
  const NpcEventTriggerConfig* row = OwnRow(_npcObject, _evtCfgId);
  const auto& status = _npcObject.GetMsgStatusInfo();
  if (row == nullptr || !status) return false;
  return Holds(status->focetalkstate(), row->ID);
}
