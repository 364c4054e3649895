#include "npc/talk/npc_talk_content_tool.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "npc/object/npc_event_tool.h"
#include "npc/object/npc_scene_object.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"

namespace {

template <class IsUsed>
const NpcEventTriggerConfig* FirstOpen(const NpcObject* _npc, eNpcEventType _type, IsUsed _isUsed) {
  const auto* npc = dynamic_cast<const NpcSceneObject*>(_npc);
  const NpcConfig* row = npc != nullptr ? npc->GetNpcConfig() : nullptr;
  if (row == nullptr) return nullptr;
  for (const NpcEventTriggerConfig* evt : row->GetEvtTriggerCfgByEventType({_type})) {
    if (NpcEventTool::IsNpcEventTriggered(evt) && !_isUsed(*npc, evt->ID)) return evt;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> NpcTalkContentTool::GetNpcTalkContent(const NpcObject* _npc, eNpcEventType _evtType) {
  if (_evtType != eNpcEventType::eNET_Talk && _evtType != eNpcEventType::eNET_FightTalk) return {};
  const NpcConfig* row = _npc != nullptr ? _npc->GetNpcConfig() : nullptr;
  if (row == nullptr) return {};
  const std::vector<std::string>* lines = &row->NormalTalk;
  std::vector<std::string> fight;
  if (_evtType == eNpcEventType::eNET_FightTalk) {
    fight = GetFightTalk(_npc);
    lines = &fight;
  }
  std::vector<const NpcEventTriggerConfig*> rows = row->GetEvtTriggerCfgByEventType({eNpcEventType::eNET_Talk});
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
  for (const NpcEventTriggerConfig* evt : rows) {
    if (!NpcEventTool::IsNpcEventTriggered(evt)) continue;
    lines = evt->EventParam1 == 1 ? &row->NormalTalk : &evt->EventTalk;
  }
  return *lines;
}

std::vector<std::string> NpcTalkContentTool::GetFightTalk(const NpcObject* _npc) {
  const NpcConfig* row = _npc != nullptr ? _npc->GetNpcConfig() : nullptr;
  return row != nullptr ? row->FightTalk : std::vector<std::string>{};
}

std::vector<std::string> NpcTalkContentTool::GetDefeatedTalk(const NpcObject* _npc) {
  const NpcConfig* row = _npc != nullptr ? _npc->GetNpcConfig() : nullptr;
  return row != nullptr ? row->DefeatedTalk : std::vector<std::string>{};
}

const NpcEventTriggerConfig* NpcTalkContentTool::GetNpcGiveItemEventTriggerConfig(const NpcObject* _npc) {
  return FirstOpen(_npc, eNpcEventType::eNET_GetItem, &NpcEventTool::IsGotNpcItem);
}

const NpcEventTriggerConfig* NpcTalkContentTool::GetNpcForceTalkEventTriggerConfig(const NpcObject* _npc) {
  return FirstOpen(_npc, eNpcEventType::eNET_ForceTalk, &NpcEventTool::IsForceTalked);
}

std::string NpcTalkContentTool::ReplaceAll(std::string _text, const std::string& _from, const std::string& _to) {
  if (_from.empty()) return _text;
  for (std::size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size())) {
    _text.replace(at, _from.size(), _to);
  }
  return _text;
}

std::string NpcTalkContentTool::TalkContentFilter(const std::string& _line) {
  const PlayerMgr& player = PlayerMgr::Instance();
  std::string line = ReplaceAll(_line, "{PLAYER_NAME}", player.GetRoleName());
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return line;
  const PetInfoDict& team = PetMgr::Instance().GetTeamAllPetInfo();
  if (const PetInfoPtr* first = team.Find(1); first != nullptr && *first) {
    const pb::MsgPetInfo& pet = **first;
    if (const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()))) {
      line = ReplaceAll(line, "{NAME}", PetTool::GetPetName(&pet, false));
      if (!species->Type.empty()) line = ReplaceAll(line, "{ATTRIBUTE}", MsgCfgTool::GetAttributeTypeName(species->Type.front()));
    }
    line = ReplaceAll(line, "{CHARACTER}",
                      MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(pet.characterstictype())));
  }
  const bool male = player.GetRoleType() == static_cast<std::int32_t>(ePlayerRoleType::ePST_RoleMale);
  line = ReplaceAll(line, "{sex}", MsgCfgTool::GetMsgByMsgId(male ? "NPCTalk_MaleSex" : "NPCTalk_FemaleSex"));
  line = ReplaceAll(line, "{nickname}", MsgCfgTool::GetMsgByMsgId(male ? "NikeName_MaleSex" : "NikeName_FemaleSex"));
  return line;
}
