/*
 * Turns input into degrees and passes them to the owner's turn hook. A drag start asks the owner
 * once whether it counts, and the following drag events then turn the model until the end event.
 * The buttons work differently: their press handlers only set a flag, and Run reads both flags
 * each frame. Clear resets these flags but leaves subscriptions and button bindings in place.
 */
#include "world/preview/model_turn_control.h"

#include <utility>

#include "core/loop/game_mgr.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "world/preview/input_drag_events.h"

ModelTurnControl::ModelTurnControl(Hooks _hooks) : hooks(std::move(_hooks)) {}

ModelTurnControl::~ModelTurnControl() {
  // The events hold this object and the press handlers hold addresses of its fields, so both must
  // be detached before it dies.
  Unsubscribe();
  Unbind(leftButton);
  Unbind(rightButton);
}

void ModelTurnControl::Subscribe() {
  // Keeps a repeated call from adding the handlers a second time.
  if (subscribed) return;
  subscribed = true;
  InputDragEvents& drags = InputDragEvents::Instance();
  drags.OnDragStartAction.Add(this, &ModelTurnControl::OnDragStartAction);
  drags.OnDraggingAction.Add(this, &ModelTurnControl::OnDraggingAction);
  drags.OnDragEndAction.Add(this, &ModelTurnControl::OnDragEndAction);
  GameMgr::Instance().OnRunAction.Add(this, &ModelTurnControl::Run);
}

void ModelTurnControl::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // A singleton that no longer exists is left alone, so this can run late during shutdown.
  if (InputDragEvents::HasInstance()) {
    InputDragEvents& drags = InputDragEvents::Instance();
    drags.OnDragStartAction.Remove(this, &ModelTurnControl::OnDragStartAction);
    drags.OnDraggingAction.Remove(this, &ModelTurnControl::OnDraggingAction);
    drags.OnDragEndAction.Remove(this, &ModelTurnControl::OnDragEndAction);
  }
  if (GameMgr::HasInstance()) GameMgr::Instance().OnRunAction.Remove(this, &ModelTurnControl::Run);
}

void ModelTurnControl::Clear() {
  isRotate = false;
  leftButton.pressed = false;
  rightButton.pressed = false;
}

void ModelTurnControl::Unbind(HeldButton& _held) {
  if (engine::UIEventListener* listener = _held.listener.Get()) listener->onPress.Remove(_held.token);
  // Resets the pressed flag too, so rebinding a button while it is held ends its turn.
  _held = HeldButton{};
}

// The handler holds the address of the member it sets; the control is neither copied nor moved.
void ModelTurnControl::Bind(HeldButton& _held, engine::UIButton* _button) {
  // Comes before the null check, so passing null simply detaches the current button.
  Unbind(_held);
  if (_button == nullptr) return;
  engine::UIEventListener* listener = engine::UIEventListener::Get(_button->gameObject());
  listener->onPress.Clear();
  _held.listener = listener;
  bool* pressed = &_held.pressed;
  _held.token = listener->onPress.Add([pressed](engine::GameObject*, bool down) { *pressed = down; });
}

void ModelTurnControl::SetLeftRotateButton(engine::UIButton* _button) { Bind(leftButton, _button); }

void ModelTurnControl::SetRightRotateButton(engine::UIButton* _button) { Bind(rightButton, _button); }

void ModelTurnControl::OnDragStartAction(engine::Vector3 _pos) {
  // Decided only here: a drag that began on the area keeps turning after the pointer leaves it.
  isRotate = hooks.startsDrag != nullptr && hooks.startsDrag({_pos.x, _pos.y});
}

void ModelTurnControl::OnDraggingAction(engine::Vector3, float _deltaX, float) {
  if (!isRotate || (hooks.hasModel != nullptr && !hooks.hasModel())) return;
  // A drag takes over from held buttons, which then need a new press.
  leftButton.pressed = false;
  rightButton.pressed = false;
  if (hooks.turn) hooks.turn(kDragDegreesPerDelta * _deltaX);
}

void ModelTurnControl::OnDragEndAction(engine::Vector3) { isRotate = false; }

void ModelTurnControl::Run() {
  if ((hooks.hasModel != nullptr && !hooks.hasModel()) || !hooks.turn) return;
  const float dt = engine::Time::deltaTime();
  // Both may be held: with a 0.1 second frame they add 20 and -20 degrees and cancel out.
  if (leftButton.pressed) hooks.turn(kButtonDegreesPerSecond * dt);
  if (rightButton.pressed) hooks.turn(-kButtonDegreesPerSecond * dt);
}
