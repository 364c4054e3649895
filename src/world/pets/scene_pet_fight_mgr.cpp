/*
 * Tracks the one scene pet the player has engaged and the list of scene pets reported as fighting.
 * FightWithScenePet remembers the pet and sends the fight command; the reply starts the talk or
 * ends the engagement, and the end of the fight, a disconnect or the removal of the pet's object
 * ends it as well. The list follows the fight state messages separately, so a pet can be listed
 * without being the engaged one. Init and Release must mirror each other, since every handler is
 * bound to this object.
 */
#include "world/pets/scene_pet_fight_mgr.h"

#include <algorithm>

#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "config/tables/pet_config.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "world/objects/scene_object_mgr.h"
#include "world/pets/scene_pet_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_ui.h"
#include "world/walk/walk_mgr.h"

void ScenePetFightMgr::Init() {
  // A second Init would register the checks and handlers twice, and each event would then be
  // handled twice.
  if (initialised) return;
  initialised = true;
  WalkMgr::Instance().RegCheckCanWalk(this);
  FightMgr::Instance().RegCheckCanFight(this);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ScenePetFightMgr::onDisConnecAction);
  FightMgr::Instance().OnFinishedAction.Add(this, &ScenePetFightMgr::OnFightFinishedAction);
  ScenePetMgr::Instance().OnScenePetCommandResAction.Add(this, &ScenePetFightMgr::OnScenePetCommandResAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ScenePetFightMgr::OnRemoveObjectAction);
  NetMgr::Instance().RegMsgAction(MSG_SCENEPET_FIGHTSTATE_RES, this, &ScenePetFightMgr::onFightStateRes);
}

// Undoes each registration made in Init; one added there needs its counterpart here.
void ScenePetFightMgr::Release() {
  if (!initialised) return;
  initialised = false;
  WalkMgr::Instance().UnRegCheckCanWalk(this);
  FightMgr::Instance().UnRegCheckCanFight(this);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ScenePetFightMgr::onDisConnecAction);
  FightMgr::Instance().OnFinishedAction.Remove(this, &ScenePetFightMgr::OnFightFinishedAction);
  ScenePetMgr::Instance().OnScenePetCommandResAction.Remove(this, &ScenePetFightMgr::OnScenePetCommandResAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &ScenePetFightMgr::OnRemoveObjectAction);
  NetMgr::Instance().UnRegMsgAction(MSG_SCENEPET_FIGHTSTATE_RES, this, &ScenePetFightMgr::onFightStateRes);
}

bool ScenePetFightMgr::IsInFightState(std::uint32_t _objId) const {
  return std::find(fightScenePetList.begin(), fightScenePetList.end(), _objId) != fightScenePetList.end();
}

void ScenePetFightMgr::FightWithScenePet(ScenePetObject* _scenePet, std::uint32_t _param1, std::uint32_t _param2) {
  // A repeated call for the engaged pet is dropped, so the command is not sent again while its
  // reply or fight is pending.
  if (_scenePet == nullptr || _scenePet == scenePetObject) return;
  // Set before the command goes out, because the reply handler ignores replies while no pet is
  // engaged. The pointer is not owned; OnRemoveObjectAction clears it when the object goes.
  scenePetObject = _scenePet;
  isShowScenePetFightTalk = true;
  ScenePetMgr::Instance().UseScenePetCommand(_scenePet->GetID(), eSPCT_Fight, _param1, _param2);
}

void ScenePetFightMgr::OnScenePetCommandResAction(const pb::MsgScenePetSelectCommandRes& _res) {
  if (_res.commandtype() != eSPCT_Fight || scenePetObject == nullptr) return;
  if (_res.errorcode() == 0) {
    // The flag falls when the talk ends, but the pet stays engaged until the fight finishes.
    ScenePetTalkUI::Instance()->Talk(scenePetObject, [this] { isShowScenePetFightTalk = false; }, std::string());
    return;
  }
  ELOG_INFO("ScenePetFightMgr: the fight with scene pet {} was refused ({})", _res.scenepetid(), _res.errorcode());
  // A refused pet also leaves the fighting list, without waiting for a state message.
  std::erase(fightScenePetList, _res.scenepetid());
  drop();
}

// Handles field pet fights while a pet is engaged. A win or a catch takes the pet off the fighting
// list; any other result just lets go of it.
void ScenePetFightMgr::OnFightFinishedAction(FightRoom* _room, const pb::FightFinished& _finished) {
  if (_room == nullptr || _room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet || scenePetObject == nullptr) return;
  const std::uint32_t result = _finished.fightresult();
  if (result != static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win) &&
      result != static_cast<std::uint32_t>(ePlayerFightResult::ePFR_CatchPet)) {
    // The list entry stays here, so IsInFightState keeps its answer until a state message or a
    // disconnect changes it. With the pointer cleared, the same pet can be engaged again.
    scenePetObject = nullptr;
    return;
  }
  const PetObject* opposite = _room->GetOppositeCampPetObject(1);
  const PetConfig* theirs = opposite != nullptr ? opposite->GetPetCfg() : nullptr;
  const PetConfig* ours = scenePetObject->GetPetConfig();
  // The room's pet and the scene pet are different objects, so they are matched by config id; on a
  // mismatch the engagement stands.
  if (theirs == nullptr || ours == nullptr || theirs->ID != ours->ID) return;
  std::erase(fightScenePetList, scenePetObject->GetID());
  drop();
}

void ScenePetFightMgr::onFightStateRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgScenePetFightStateRes>(_data, "ScenePetFightMgr", "fight state reply");
  if (!msg) return;
  if (msg->isfightstate()) {
    // Repeated messages for one pet must not add it twice, so the list holds each id at most once.
    if (!IsInFightState(msg->objid())) fightScenePetList.push_back(msg->objid());
  } else {
    std::erase(fightScenePetList, msg->objid());
  }
}

// The list is built from server messages, which stop with the connection, so it starts empty again
// afterwards.
void ScenePetFightMgr::onDisConnecAction() {
  fightScenePetList.clear();
  drop();
}

// The engaged pet's object is gone (withdrawn or dropped): nothing can finish the engagement now,
// so it ends with it rather than hold the player forever.
void ScenePetFightMgr::OnRemoveObjectAction(SceneObject* _object) {
  // The null test matters when no pet is engaged: two null pointers would otherwise compare equal.
  if (_object != nullptr && _object == scenePetObject) drop();
}

// Ends the engagement alone; callers that also want the pet off the fighting list erase it first,
// while its id can still be read.
void ScenePetFightMgr::drop() {
  scenePetObject = nullptr;
  isShowScenePetFightTalk = false;
}
