/*
 * Polls touches once per frame for drags, while taps and stage changes arrive through events. Init
 * subscribes and Release unsubscribes, with a flag that makes repeated calls harmless. Run passes
 * drags to the relay, OnTouchStartHandler filters touches down to scene hits, and the two stage
 * handlers hide, show or rebuild the joystick.
 */
#include "world/input/input_mgr.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "mainui/hud/joystick/game_joystick.h"
#include "world/preview/input_drag_events.h"

KeyboardHandle::KeyboardHandle() {
  token = engine::GuiEvents::keyDown().Add([this](engine::KeyCode key) { Handle(key); });
}

// The handler captures this, so it has to leave the event before the object is gone.
KeyboardHandle::~KeyboardHandle() { engine::GuiEvents::keyDown().Remove(token); }

void KeyboardHandle::Handle(engine::KeyCode /*key*/) {
  // No binding: the key code is read and dropped.
  ++handled;
}

// The keyboard hook listens from construction, before Init, and Release does not stop it.
InputMgr::InputMgr() : keyboardHandle(std::make_unique<KeyboardHandle>()) {}

// Defined here, where GameJoystick is a complete type, as the unique_ptr needs for deleting it.
InputMgr::~InputMgr() = default;

void InputMgr::Init() {
  if (subscribed) return;
  subscribed = true;
  touchToken = engine::Gestures::touchStart().Add([this](engine::Vector2 at) { OnTouchStartHandler(at); });
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Add(this, &InputMgr::OnStarSwitchGameStageAction);
  stages.OnSwitchGameStageSuccessAction.Add(this, &InputMgr::OnSwitchGameStageSuccessAction);
}

void InputMgr::Release() {
  if (!subscribed) return;
  subscribed = false;
  engine::Gestures::touchStart().Remove(touchToken);
  // Instance is called only if the stage manager still exists, so a late shutdown does not ask for
  // it anew.
  if (StageMgr::HasInstance()) {
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Remove(this, &InputMgr::OnStarSwitchGameStageAction);
    stages.OnSwitchGameStageSuccessAction.Remove(this, &InputMgr::OnSwitchGameStageSuccessAction);
  }
}

void InputMgr::Run() {
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vector3 at(touch.position.x, touch.position.y, 0.0f);
  InputDragEvents& drags = InputDragEvents::Instance();
  // There is no return here: the first frame raises a start and then a move.
  if (touch.phase == engine::TouchPhase::Began) drags.OnDragStartAction.Invoke(at);
  // A cancelled touch ends the drag like a lifted finger, so no follower is left mid-drag.
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    drags.OnDragEndAction.Invoke(at);
    return;
  }
  // The negative scale flips the sign: 250 pixels to the right reads -0.5.
  drags.OnDraggingAction.Invoke(at, touch.deltaPosition.x / kDragScale, touch.deltaPosition.y / kDragScale);
}

engine::Vector3 InputMgr::GetHoldTouchPosition() const {
  if (engine::Input::touchCount() == 0) return engine::Vector3();
  const engine::Vector2 p = engine::Input::GetTouch(0).position;
  return engine::Vector3(p.x, p.y, 0.0f);
}

void InputMgr::SetJoystickVisible(bool _visible) {
  if (joystick) joystick->SetActive(_visible);
}

void InputMgr::OnTouchStartHandler(engine::Vector2 _position) {
  // The UI is asked twice: first for what it currently hovers, then with a raycast at the touch
  // position itself. Either hit ends the tap before the scene is tested.
  if (engine::UICamera::isOverUI() || engine::UICamera::hoveredObject() != nullptr) return;
  if (const engine::UICamera* ui = engine::UICamera::main(); ui != nullptr && ui->Raycast(_position) != nullptr) return;
  engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) return;
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Raycast(engine::Physics::ScreenPointToRay(*cam, _position), std::numeric_limits<float>::infinity(),
                               engine::Physics::kDefaultRaycastLayers);
  if (hit && hit->collider != nullptr) OnTouchSceneObjectAction.Invoke(hit->point, hit->collider->gameObject());
}

// Runs when the switch begins, so the joystick is gone before the new stage is ready.
void InputMgr::OnStarSwitchGameStageAction(eGameStage _current, eGameStage /*_last*/) {
  if (_current == eGS_Fight || _current == eGS_Lottery) SetJoystickVisible(false);
}

void InputMgr::OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last) {
  if (_current != eGS_Main) return;
  // Coming back from a battle or the lottery keeps the old joystick; from any other stage a new
  // one replaces and destroys it. Pointers from GetJoystick do not survive that.
  if (_last != eGS_Fight && _last != eGS_Lottery) {
    joystick = std::make_unique<GameJoystick>();
    joystick->Init();
  }
  if (joystick) joystick->SetActive(true);
}
