/*
 * Works out what an NPC says from its table row and the event rows open at that moment, and fills
 * the marks inside a single line. Line selection returns copies, so a caller may change its result
 * without touching the table. Gift and forced talks share one search, which hands back the table's
 * own row. Nothing is kept between calls, so the answer follows the trigger and player state of
 * the moment.
 */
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

// _isUsed is asked with the NPC and a row id. With rows 60 and 61 both triggered and 60 used, 61
// comes back.
template <class IsUsed>
const NpcEventTriggerConfig* FirstOpen(const NpcObject* _npc, eNpcEventType _type, IsUsed _isUsed) {
  // The cast also fails on a null _npc, so one test of row covers no NPC, another kind of NPC
  // object and a missing row.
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
  // fight is declared outside the branch that fills it because lines may still point to it at the
  // return.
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
    // A parameter of 1 brings back the ordinary lines, even when battle lines were asked for.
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

std::string NpcTalkContentTool::TalkContentFilter(const std::string& _line) {
  // One pass over the line: a filled-in value (a role name holding "{sex}") is never read again.
  std::vector<std::pair<std::string, std::string>> fills;
  const PlayerMgr& player = PlayerMgr::Instance();
  fills.emplace_back("{PLAYER_NAME}", player.GetRoleName());
  // In the re-skinned edition the other marks get no entry, so they stay in the line as written.
  if (!UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    const PetInfoDict& team = PetMgr::Instance().GetTeamAllPetInfo();
    // Without a pet at key 1 the three pet marks stay unfilled. {CHARACTER} needs only the pet,
    // while {NAME} and {ATTRIBUTE} also need its species row.
    if (const PetInfoPtr* first = team.Find(1); first != nullptr && *first) {
      const pb::MsgPetInfo& pet = **first;
      if (const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()))) {
        fills.emplace_back("{NAME}", PetTool::GetPetName(&pet, false));
        if (!species->Type.empty()) fills.emplace_back("{ATTRIBUTE}", MsgCfgTool::GetAttributeTypeName(species->Type.front()));
      }
      fills.emplace_back("{CHARACTER}",
                         MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(pet.characterstictype())));
    }
    const bool male = player.GetRoleType() == static_cast<std::int32_t>(ePlayerRoleType::ePST_RoleMale);
    fills.emplace_back("{sex}", MsgCfgTool::GetMsgByMsgId(male ? "NPCTalk_MaleSex" : "NPCTalk_FemaleSex"));
    fills.emplace_back("{nickname}", MsgCfgTool::GetMsgByMsgId(male ? "NikeName_MaleSex" : "NikeName_FemaleSex"));
  }
  std::string out;
  out.reserve(_line.size());
  for (std::size_t at = 0; at < _line.size();) {
    // compare cuts its length at the end of the line, so an unfinished mark such as "{NA" is
    // simply unequal and is copied byte by byte below.
    const auto fill = std::find_if(fills.begin(), fills.end(), [&](const auto& f) { return _line.compare(at, f.first.size(), f.first) == 0; });
    if (fill != fills.end()) {
      out += fill->second;
      at += fill->first.size();
    } else {
      out += _line[at++];
    }
  }
  return out;
}
