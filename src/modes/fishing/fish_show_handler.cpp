/*
 * Runs the fishing show as a sequence: Fish builds the rod and takes the player off the ride, Hook
 * shakes it, and Action plays the end and leaves the clearing up to a delayed Cancel. The steps
 * share the rod object, the isFishing flag that holds walking, and the putAway routine. Cancel may
 * also be called directly to end the show at any point.
 */
#include "modes/fishing/fish_show_handler.h"

#include "config/tables/fish_area_config.h"
#include "world/objects/current_scene_host.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "mainui/hud/hints_ui.h"
#include "world/actor/i_actor_view.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

SceneObject* Player() { return WalkHosts::Instance().GetPlayerObject(); }

void PlayerTrigger(const char* name) {
  if (SceneObject* player = Player()) {
    if (IActorView* view = player->GetActorView()) view->Trigger(name);
  }
}

}  // namespace

void FishShowHandler::Init() {
  HOTFIX_VOID(FishShowHandler, Init);
  FightMgr::Instance().RegCheckCanFight(this);
  WalkMgr::Instance().RegCheckCanWalk(this);
}

void FishShowHandler::Release() {
  HOTFIX_VOID(FishShowHandler, Release);
  engine::StopRoutine(putAway);
  // Instance() is called only while the manager still exists, so Release can also run after it has
  // gone.
  if (FightMgr::HasInstance()) FightMgr::Instance().UnRegCheckCanFight(this);
  if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void FishShowHandler::Fish(std::uint32_t rodParam, std::uint32_t fishCfgId) {
  HOTFIX_VOID(FishShowHandler, Fish, rodParam, fishCfgId);
  if (rodParam == 0 || CurrentSceneHost::Instance().GetSceneConfig() == nullptr) return;
  const FishAreaConfig* area = FishAreaConfigMgr::Instance().GetConfig(fishCfgId);
  SceneObject* player = Player();
  if (area == nullptr || player == nullptr) return;
  player->FaceTo(area->TargetPoint);
  // A put-away still pending from the last pull would otherwise run Cancel on the new rod.
  engine::StopRoutine(putAway);
  // Destroys the old model first; the assignment alone would build the new one while the old was
  // still in hand.
  fightRodObject.reset();
  fightRodObject = std::make_unique<FishRodObject>(player->GetGameObject(), rodParam);
  fightRodObject->Trigger("FishStart");
  PlayerTrigger("FishStart");
  isFishing = true;
  IActorView* view = player->GetActorView();
  lastRideCfgId = view != nullptr ? view->GetRideCfgId() : 0;
  if (lastRideCfgId != 0) view->RideBike(0);
}

void FishShowHandler::Hook() {
  HOTFIX_VOID(FishShowHandler, Hook);
  if (fightRodObject) fightRodObject->Trigger("FishShake");
  PlayerTrigger("FishShake");
}

void FishShowHandler::Action(const pb::MsgSceneFishActionRes& res) {
  HOTFIX_VOID(FishShowHandler, Action, res);
  if (res.isnothing()) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("Fish_NoThing");
  }
  if (!fightRodObject) return;
  fightRodObject->Trigger("FishEnd");
  PlayerTrigger("FishEnd");
  // A second result restarts the 1.2 s instead of leaving two delays running.
  engine::StopRoutine(putAway);
  putAway = CoDelegator::DelaySecondsAction(kPutAwaySeconds, [this] { Cancel(); });
}

void FishShowHandler::Cancel() {
  HOTFIX_VOID(FishShowHandler, Cancel);
  // Without this, a direct Cancel would be followed by a second one when the delay ran out.
  engine::StopRoutine(putAway);
  fightRodObject.reset();
  // Without a player object there is nothing to put back on foot or on the ride; the rod is
  // gone, so walking comes back either way.
  isFishing = false;
  SceneObject* player = Player();
  if (player == nullptr) return;
  PlayerTrigger("Reset");
  if (lastRideCfgId != 0) player->RideBike(lastRideCfgId);
  lastRideCfgId = 0;
}
