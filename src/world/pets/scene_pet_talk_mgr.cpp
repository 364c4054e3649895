/*
 * Decides what reaching a scene pet leads to: a talk request to the server, a refusal shown on the
 * talk screen, or a fight. The fight manager's state for the pet's id picks the branch, and the
 * level and gym limits of the pet's row are checked before a fight starts. Replies to talk
 * requests come back through the handler registered in Init and are passed on as an event, so Init
 * must run before an answer can be heard.
 */
#include "world/pets/scene_pet_talk_mgr.h"

#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "world/objects/scene_object_mgr.h"
#include "world/pets/scene_pet_fight_mgr.h"
#include "world/pets/scene_pet_hosts.h"
#include "world/pets/scene_pet_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_ui.h"
#include "world/player/player_mgr.h"

std::string ScenePetMessage(const std::string& _key, const std::string& _arg0, const std::string& _arg1) {
  if (MessageConfigMgr::Instance().GetConfig(_key) == nullptr) return _key;
  return MsgCfgTool::GetMsgCfgFormat(_key, _arg0, _arg1);
}

// The flag keeps a repeated call from registering the handler twice, and lets Release undo the
// registration only when there is one.
void ScenePetTalkMgr::Init() {
  if (initialised) return;
  initialised = true;
  NetMgr::Instance().RegMsgAction(MSG_SCENEPET_TALK_RES, this, &ScenePetTalkMgr::OnScenePetTalkRes);
}

void ScenePetTalkMgr::Release() {
  if (!initialised) return;
  initialised = false;
  NetMgr::Instance().UnRegMsgAction(MSG_SCENEPET_TALK_RES, this, &ScenePetTalkMgr::OnScenePetTalkRes);
}

void ScenePetTalkMgr::TalkToScenePet(ScenePetObject* _scenePet) {
  if (_scenePet == nullptr) return;
  ScenePetFightMgr& fight = ScenePetFightMgr::Instance();
  if (!fight.IsInFightState(_scenePet->GetID())) {
    // Raised before sending, so listeners can put away an earlier line before the new answer
    // arrives.
    OnPreMsgAction.Invoke();
    pb::MsgScenePetTalkReq req;
    req.set_objid(_scenePet->GetID());
    SendMsgThrough(sender, MSG_SCENEPET_TALK_REQ, req);
    return;
  }
  // The fight manager already holds this very pet, so a second tap changes nothing.
  if (fight.GetScenePetObject() == _scenePet) return;
  const ScenePetConfig& row = _scenePet->GetScenePetConfig();
  const PetConfig* pet = _scenePet->GetPetConfig();
  const std::string petName = pet != nullptr && pet->Name ? *pet->Name : std::string();
  // Both sides are widened to 64 bits so they compare by value whatever their signedness. Reaching
  // the limit is enough: with a limit of 20, level 19 gets the message and level 20 goes on.
  if (static_cast<std::int64_t>(PlayerMgr::Instance().GetLevel()) < static_cast<std::int64_t>(row.FightPlayerLevelLimit)) {
    ScenePetTalkUI::Instance()->Talk(_scenePet, nullptr,
                                     ScenePetMessage("ScenePet_LvLimit", petName, std::to_string(row.FightPlayerLevelLimit)));
    return;
  }
  // A zero gym id means no gym condition. Otherwise one finish is enough, and a count of zero ends
  // here even when no gym row is found to name in a message.
  if (row.GymIdLimit != 0 && ScenePetHosts::Instance().GetGymFinishedCnt(row.GymIdLimit) == 0) {
    if (const GymConfig* gym = GymConfigMgr::Instance().GetConfig(row.GymIdLimit)) {
      ScenePetTalkUI::Instance()->Talk(_scenePet, nullptr,
                                       ScenePetMessage("ScenePet_GymIdLimit", petName, gym->Title.value_or("")));
    }
    return;
  }
  fight.FightWithScenePet(_scenePet, 0, 0);
}

void ScenePetTalkMgr::OnScenePetTalkRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgScenePetTalkRes>(_data, "scene pet talk", "talk reply");
  if (!msg) return;
  // The pet may have left the scene between request and reply; its answer is then dropped.
  if (SceneObjectMgr::Instance().GetObject(eGOT_ScenePet, msg->objid()) == nullptr) return;
  OnTalkResAction.Invoke(*msg);
}
