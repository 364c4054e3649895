/*
 * Runs three NPC conversations as chains of lines, where the callback after the last line opens a
 * menu or screen, says more or ends the talk. HandleNpc starts a chain; server results then
 * continue it, reaching the hatch and egg talks through PetHatchMgr actions subscribed in Init and
 * dropped in Release. The state that links the two steps is npcObject: while it is null no talk is
 * active and the result handlers return without a word.
 */
#include "pet/growth/hatch/hatch_npc_talks.h"

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_ui.h"
#include "pet/growth/hatch/hatch_talk_hosts.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/tools/pet_tool.h"
#include "world/objects/npc_object.h"
#include "world/player/player_mgr.h"

namespace {

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

std::string RoleName() { return PlayerMgr::Instance().GetRoleName(); }

}  // namespace

// Empty pieces are kept, so "A;;B" gives three lines. For "Hello;Give me two" the separator is at
// 5, the next search starts at 6 and finds none, and the rest of the text becomes the last line.
std::vector<std::string> hatch_talk::Lines(const std::string& _text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = _text.find(';', from);
    lines.push_back(_text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return lines;
}

void HatchNpcTalk::Init() {
  ISpecificNpcTalk::Init();
  // The actions call back into this object, so every Add here needs the matching Remove in
  // Release.
  PetHatchMgr::Instance().OnPutPetAction.Add(this, &HatchNpcTalk::onPutPetAction);
  PetHatchMgr::Instance().OnGetPetAction.Add(this, &HatchNpcTalk::onGetPetAction);
}

void HatchNpcTalk::Release() {
  ISpecificNpcTalk::Release();
  PetHatchMgr::Instance().OnPutPetAction.Remove(this, &HatchNpcTalk::onPutPetAction);
  PetHatchMgr::Instance().OnGetPetAction.Remove(this, &HatchNpcTalk::onGetPetAction);
}

bool HatchNpcTalk::CheckIsSpecficNpc(NpcObject* /*_npcObject*/, const pb::MsgNpcTalkRes& _talkRes) {
  return isHaveSysFlag(_talkRes, eNSF_Hatch);
}

void HatchNpcTalk::HandleNpc(NpcObject* _npcObject) {
  HOTFIX_VOID(HatchNpcTalk, HandleNpc, _npcObject);
  // The base call comes first because the code below reads npcObject and not the parameter.
  ISpecificNpcTalk::HandleNpc(_npcObject);
  HatchTalkHosts::Instance().Talk(npcObject, hatch_talk::Lines(MsgCfgTool::GetMsgByMsgId("HatchNpcTalk1")),
                                  [this] { HatchTalkHosts::Instance().OpenHatchMenu(npcObject); });
}

void HatchNpcTalk::onPutPetAction(const pb::MsgHatchPetPutPetRes& _res) {
  // Results also arrive when the player is not talking to this NPC; a null npcObject filters those
  // out.
  if (!_res.has_petpetinfo() || npcObject == nullptr || Species(_res.petpetinfo()) == nullptr) return;
  // The server sent the new places before this result.
  const std::uint32_t count = PetHatchMgr::Instance().GetHatchPetCnt();
  const std::string line = MsgCfgTool::GetMsgCfgFormat("HatchNpcTalk2", PetTool::GetPetName(&_res.petpetinfo(), false));
  // The count is copied into the callback, so the branch follows the number of pets at the time of
  // the result even if the places change while the line is being said.
  HatchTalkHosts::Instance().Talk(npcObject, {line}, [this, count] {
    HatchTalkHosts& hosts = HatchTalkHosts::Instance();
    // One pet kept means a second is still needed, so the menu opens again; otherwise the closing
    // line is said and clear ends the talk.
    if (count == 1) {
      hosts.Talk(npcObject, {MsgCfgTool::GetMsgByMsgId("HatchNpcTalk3")}, [this] { HatchTalkHosts::Instance().OpenHatchMenu(npcObject); });
    } else {
      hosts.Talk(npcObject, {MsgCfgTool::GetMsgByMsgId("HatchNpcTalk4")}, [this] { clear(); });
    }
  });
}

void HatchNpcTalk::onGetPetAction(const pb::MsgHatchPetGetPetRes& _res) {
  if (!_res.has_petpetinfo() || npcObject == nullptr || Species(_res.petpetinfo()) == nullptr) return;
  const std::string text = MsgCfgTool::GetMsgCfgFormat("EggNpcTalk4", RoleName(), PetTool::GetPetName(&_res.petpetinfo(), false));
  HatchTalkHosts::Instance().Talk(npcObject, hatch_talk::Lines(text), [this] { clear(); });
}

void EggNpcTalk::Init() {
  ISpecificNpcTalk::Init();
  PetHatchMgr::Instance().OnGetHatchEggResAction.Add(this, &EggNpcTalk::onGetHatchEggResAction);
}

void EggNpcTalk::Release() {
  ISpecificNpcTalk::Release();
  PetHatchMgr::Instance().OnGetHatchEggResAction.Remove(this, &EggNpcTalk::onGetHatchEggResAction);
}

bool EggNpcTalk::CheckIsSpecficNpc(NpcObject* /*_npcObject*/, const pb::MsgNpcTalkRes& _talkRes) {
  return isHaveSysFlag(_talkRes, eNSF_Egg);
}

void EggNpcTalk::HandleNpc(NpcObject* _npcObject) {
  HOTFIX_VOID(EggNpcTalk, HandleNpc, _npcObject);
  ISpecificNpcTalk::HandleNpc(_npcObject);
  HatchTalkHosts& hosts = HatchTalkHosts::Instance();
  if (PetHatchMgr::Instance().IsHaveHatchEgg()) {
    // The menu waits for the last line, since it opens from the callback.
    hosts.Talk(npcObject, hatch_talk::Lines(MsgCfgTool::GetMsgByMsgId("EggNpcTalk1")),
               [this] { HatchTalkHosts::Instance().OpenEggMenu(npcObject); });
    return;
  }
  const NpcConfig* row = npcObject != nullptr ? npcObject->GetNpcConfig() : nullptr;
  // Without a config row the list of lines is empty, but the callback that ends the talk is still
  // handed over.
  hosts.Talk(npcObject, row != nullptr ? row->NormalTalk : std::vector<std::string>{}, [this] { clear(); });
}

void EggNpcTalk::onGetHatchEggResAction(const pb::MsgHatchPetGetHatchEggRes& _res) {
  // A refusal leaves the talk active, so a later success for the same talk is still answered.
  if (npcObject == nullptr || _res.errorcode() != 0) return;
  HatchTalkHosts::Instance().Talk(npcObject, hatch_talk::Lines(MsgCfgTool::GetMsgCfgFormat("EggNpcTalk5", RoleName())),
                                  [this] { clear(); });
}

bool FossileNpcTalk::CheckIsSpecficNpc(NpcObject* /*_npcObject*/, const pb::MsgNpcTalkRes& _talkRes) {
  return isHaveSysFlag(_talkRes, eNSF_NpcFossil);
}

void FossileNpcTalk::HandleNpc(NpcObject* _npcObject) {
  HOTFIX_VOID(FossileNpcTalk, HandleNpc, _npcObject);
  ISpecificNpcTalk::HandleNpc(_npcObject);
  HatchTalkHosts& hosts = HatchTalkHosts::Instance();
  // An id of 0 means the player has no such item.
  const std::uint32_t itemId = ItemMgr::Instance().GetFirstItemIdByItemType(eItemType::eIT_GiveNpcPetFossil);
  if (itemId == 0) {
    hosts.Talk(npcObject, hatch_talk::Lines(MsgCfgTool::GetMsgByMsgId("FossileNpcTalk1")), nullptr);
    return;
  }
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(itemId);
  if (item == nullptr) return;
  // The callback keeps the item's id and looks the row up again when it runs, so no row pointer is
  // held while the lines are said.
  hosts.Talk(npcObject, hatch_talk::Lines(MsgCfgTool::GetMsgCfgFormat("FossileNpcTalk2", item->Name.value_or(""))), [this, itemId] {
    if (const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId)) HatchTalkHosts::Instance().OpenFossilScreen(npcObject, *row);
  });
}

void FossileNpcTalk::onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res) {
  if (_res.commandtype() != eNCT_GiveNpcItem || _res.errorcode() != 0 || npcObject == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_res.param1());
  if (item == nullptr) return;
  // The fossil's Param1 holds the species id as a number with a fraction part; 3.0 becomes species
  // 3.
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(item->Param1));
  if (pet == nullptr) return;
  if (RewardUI* reward = RewardUI::Instance()) {
    reward->ShowRewardUI({RewardItem(eRewardItemType::eRTT_Pet, static_cast<std::uint32_t>(pet->ID), 1, 0)}, true, nullptr);
  }
}
