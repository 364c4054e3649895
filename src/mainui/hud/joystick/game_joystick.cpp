/*
 * Turns the drag of an on-screen stick into player steps. Init builds the control and hooks three
 * handlers to the stick: the start handler clears an automatic walk, the move handler computes one
 * frame's target and passes it to the walk manager, and the end handler stops the player. The
 * saved tokens let Unbind take the same handlers off again.
 */
#include "mainui/hud/joystick/game_joystick.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/virtual_joystick.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_mgr.h"

// The stick's handlers capture this object, so they are removed before the control is destroyed.
GameJoystick::~GameJoystick() {
  Unbind();
  if (engine::GameObject* go = rootGO.Get()) engine::Destroy(go);
}

void GameJoystick::Init() {
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadResource(kTemplateFolder, kTemplateName);
  if (asset == nullptr) {
    ELOG_ERROR("joystick: no template {}/{}; the player walks without a stick", kTemplateFolder, kTemplateName);
    return;
  }
  engine::GameObject* parent = UIMgr::HasInstance() ? UIMgr::Instance().GetUIRoot() : nullptr;
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), parent, "resources/prefab/GameJoystick");
  if (go == nullptr) return;
  // Stored before the stick is looked up, so the destructor also destroys a control whose template
  // has no stick.
  rootGO = go;
  go->SetActive(true);
  engine::Transform* stick = go->transform()->Find(kJoystickPath);
  engine::VirtualJoystick* j = stick != nullptr ? stick->gameObject()->GetComponent<engine::VirtualJoystick>() : nullptr;
  if (j == nullptr) {
    ELOG_ERROR("joystick: the template has no {} stick", kJoystickPath);
    return;
  }
  joystick = j;
  startToken = j->onMoveStart.Add([this] { OnMoveStartHandler(); });
  moveToken = j->onMove.Add([this](engine::Vector2 d) { OnMoveHandler(d); });
  endToken = j->onMoveEnd.Add([this] { OnMoveEndHandler(); });
  SetAlpha(0.2f);
}

void GameJoystick::Unbind() {
  if (engine::VirtualJoystick* j = joystick.Get()) {
    j->onMoveStart.Remove(startToken);
    j->onMove.Remove(moveToken);
    j->onMoveEnd.Remove(endToken);
  }
  joystick = nullptr;
}

void GameJoystick::SetActive(bool val) {
  if (engine::GameObject* go = rootGO.Get()) go->SetActive(val);
}

void GameJoystick::OnMoveStartHandler() {
  SetAlpha(1.0f);
  if (AutoWalkMgr::HasInstance()) AutoWalkMgr::Instance().Clear(true);
}

engine::Vector3 GameJoystick::StepTarget(engine::Vector3 position, engine::Vector2 dirt, engine::Quaternion cameraRotation,
                                         float speed, float dt) {
  const engine::Vector3 v = cameraRotation * engine::Vector3(dirt.x, 0.0f, dirt.y).normalized();
  const engine::Vector3 step = v * (dt * speed);
  return engine::Vector3(position.x + step.x, position.y, position.z + step.z);
}

void GameJoystick::OnMoveHandler(engine::Vector2 dirt) {
  // Drags are ignored outside the main scene and during a switch.
  if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  engine::Camera* cam = engine::Camera::main();
  if (player == nullptr || cam == nullptr) return;
  const engine::Vector3 target =
      StepTarget(player->GetPosition(), dirt, cam->transform()->rotation(), player->GetSpeed(), engine::Time::deltaTime());
  WalkMgr::Instance().SetPosition(target, true);
}

void GameJoystick::OnMoveEndHandler() {
  SetAlpha(0.2f);
  // Unlike moving, stopping has no stage check, so letting go during a switch still stops the
  // player.
  if (SceneObject* player = WalkHosts::Instance().GetPlayerObject()) player->StopWalk();
}
