/*
 * Drives the starter choice by events. Init registers for two server messages and for finished
 * stage switches; the first message only requests the stage, and the work starts when the switch
 * reports success. That callback starts initCO, which waits for the scene, builds the balls, shows
 * the overlay and subscribes to taps. inSelectStage, initHandle, jlBallDict and tapToken carry the
 * state between these steps, and each finished switch to another stage undoes them. Release undoes
 * the registrations of Init.
 */
#include "pet/select/select_pet_mgr.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/scene_config.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_data.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/select/select_pet_main_ui.h"
#include "pet/select/select_pet_new_ui.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "world/walk/walk_mgr.h"

void SelectPetMgr::Init() {
  HOTFIX_VOID(SelectPetMgr, Init);
  // A second Init returns here, so no handler is registered twice; Release clears the flag and
  // allows a new Init.
  if (inited) return;
  inited = true;
  // Just an empty function is filled in, so one assigned before Init is kept.
  if (!switchStage) {
    switchStage = [](eGameStage stage, const std::string& name) { StageMgr::Instance().SwitchStage(stage, name); };
  }
  if (!switchToWorld) {
    switchToWorld = [] {
      const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
      auto row = scene != nullptr ? SceneConfigMgr::Instance().GetSharedConfig(scene->ID) : nullptr;
      // Without a current scene yet the server's scene change that follows the answer loads it.
      if (row != nullptr) StageMgr::Instance().SwitchScene(row);
    };
  }
  // The stage scene's own camera, through which its balls are seen and tapped.
  engine::SceneComponentTypes::Register("Camera", [](engine::GameObject& go, const nlohmann::json& fields) {
    auto* camera = go.AddComponent<engine::Camera>();
    // Without a fieldOfView entry the camera keeps its default value.
    if (const auto fov = fields.find("fieldOfView"); fov != fields.end()) camera->fieldOfView = fov->get<float>();
  });
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SelectPetMgr::OnSwitchGameStageSuccessAction);
  NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, this, &SelectPetMgr::OnNeedSelectPetSync);
  NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_SELECT_START_PET_RES, this, &SelectPetMgr::OnPetTeamSelectStartPetRes);
}

void SelectPetMgr::Release() {
  HOTFIX_VOID(SelectPetMgr, Release);
  if (!inited) return;
  inited = false;
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &SelectPetMgr::OnSwitchGameStageSuccessAction);
  NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, this, &SelectPetMgr::OnNeedSelectPetSync);
  NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_SELECT_START_PET_RES, this, &SelectPetMgr::OnPetTeamSelectStartPetRes);
  // Stopped before the clean-up below. A routine still waiting for BallPos could otherwise resume
  // later, fill jlBallDict again and subscribe to taps after Release.
  engine::StopRoutine(initHandle);
  stopListening();
  jlBallDict.clear();
  inSelectStage = false;
}

void SelectPetMgr::OnNeedSelectPetSync(NetMsgData _data) {
  HOTFIX_VOID(SelectPetMgr, OnNeedSelectPetSync, _data);
  // The message serves as a signal: it has to parse, but none of its fields are read.
  if (!ParseOrLog<pb::MsgPetTeamNeedSelectPetSync>(_data, "select pet", "ask for a starter")) return;
  // An empty name: the stage's own scene.
  switchStage(eGS_SelectPet, std::string());
}

void SelectPetMgr::OnPetTeamSelectStartPetRes(NetMsgData _data) {
  HOTFIX_VOID(SelectPetMgr, OnPetTeamSelectStartPetRes, _data);
  // Keeps a late or repeated answer from pulling a player who is already elsewhere through another
  // scene switch.
  if (!inSelectStage) {
    ELOG_WARN("select pet: a starter answer outside the select-pet stage is ignored");
    return;
  }
  if (SelectPetMainUI* ui = SelectPetMainUI::Instance()) ui->SetVisible(false, false);
  switchToWorld();
}

void SelectPetMgr::OnSwitchGameStageSuccessAction(eGameStage _cur, eGameStage /*_last*/) {
  HOTFIX_VOID(SelectPetMgr, OnSwitchGameStageSuccessAction, _cur);
  // Runs on each finished switch, before the stage is looked at, so at most one set-up routine is
  // alive even when the select-pet stage is entered twice in a row.
  engine::StopRoutine(initHandle);
  inSelectStage = _cur == eGS_SelectPet;
  if (!inSelectStage) {
    clearBalls();
    stopListening();
    return;
  }
  if (SelectPetHooks::Instance().setSceneHelperActive) SelectPetHooks::Instance().setSceneHelperActive(false);
  initHandle = CoDelegator::Coroutine(initCO());
}

engine::Routine SelectPetMgr::initCO() {
  engine::GameObject* ballPos = engine::GameObject::FindRoot("BallPos");
  const double since = engine::Time::realtimeAsDouble();
  bool reported = false;
  // Looks again once per frame and has no time limit: the wait ends when BallPos appears or when
  // the routine is stopped. The timeout only logs, and the flag keeps that to one line instead of
  // one per frame.
  while (ballPos == nullptr) {
    if (!reported && engine::Time::realtimeAsDouble() - since >= kMissingBallPosReportSeconds) {
      reported = true;
      ELOG_ERROR("select pet: the stage scene still has no BallPos after {} s; the balls wait for it",
                 kMissingBallPosReportSeconds);
    }
    co_await engine::NextFrame();
    ballPos = engine::GameObject::FindRoot("BallPos");
  }
  // Balls of an earlier run are removed only now, right before the new ones are made, so entering
  // the stage again doesn't leave two sets.
  clearBalls();
  const LocalAssetMgr::Template ball = LocalAssetMgr::Instance().LoadBundleObject(kBallBundle, kBallAsset);
  if (!ball) ELOG_ERROR("select pet: no ball model {} in {}", kBallAsset, kBallBundle);
  for (const Starter& starter : kStarters) {
    engine::Transform* slot = ballPos->transform()->Find(starter.ballSlot);
    if (slot == nullptr) ELOG_ERROR("select pet: BallPos has no {}", starter.ballSlot);
    // A missing slot or model costs only the balls concerned. With no "Center", 101 and 107 still
    // get theirs, and the overlay below is shown in any case, so its buttons can still open all
    // three species.
    if (slot == nullptr || !ball) continue;
    if (engine::GameObject* made = createBall(slot, ball->bytes())) jlBallDict.emplace_back(starter.petCfgId, made);
  }
  if (SelectPetMainUI* ui = SelectPetMainUI::Instance()) ui->SetVisible(true, false);
  // Zero means not subscribed. The check prevents a second listener, which would open the detail
  // screen twice per tap. The lambda holds this, so stopListening has to run before the manager
  // goes away.
  if (tapToken == 0) {
    tapToken = engine::Physics::sceneTapped().Add(
        [this](engine::Vector3 at, engine::GameObject* go) { OnTouchSceneObjectAction(at, go); });
  }
}

engine::GameObject* SelectPetMgr::createBall(engine::Transform* _parent, std::string_view _template) {
  engine::GameObject* ball = engine::UITemplate::Instantiate(_template, _parent->gameObject(), kBallBundle);
  if (ball == nullptr) return nullptr;
  // Gives a model without a collider on its root a small sphere, so that a tap has something to
  // hit; a model that brings its own keeps it.
  if (ball->GetComponent<engine::Collider>() == nullptr) ball->AddComponent<engine::SphereCollider>()->radius = kBallRadius;
  return ball;
}

void SelectPetMgr::OnTouchSceneObjectAction(engine::Vector3 /*_hitPos*/, engine::GameObject* _go) {
  HOTFIX_VOID(SelectPetMgr, OnTouchSceneObjectAction, _go);
  if (_go == nullptr) return;
  for (const auto& [petCfgId, ball] : jlBallDict) {
    // Matches by identity with the ball's root object, so a hit reported for a child object or for
    // other scenery opens nothing.
    if (ball.Get() == _go) {
      if (SelectPetNewUI* ui = SelectPetNewUI::Instance()) ui->ShowByPetCfgId(petCfgId);
      return;
    }
  }
}

void SelectPetMgr::clearBalls() {
  for (auto& [petCfgId, ball] : jlBallDict) {
    // The references don't own the balls. One that no longer yields an object, for example because
    // its scene is gone, is skipped.
    if (engine::GameObject* go = ball.Get()) engine::Destroy(go);
  }
  jlBallDict.clear();
}

void SelectPetMgr::stopListening() {
  // Makes repeated calls harmless, as both Release and a stage switch come through here. Setting
  // the token back to 0 is what lets initCO subscribe again.
  if (tapToken == 0) return;
  engine::Physics::sceneTapped().Remove(tapToken);
  tapToken = 0;
}
