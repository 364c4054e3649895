#include "world/preview/ui3d_wrapper_widget.h"

#include "core/loop/game_mgr.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "world/preview/input_drag_events.h"

UI3dWrapperWidget::UI3dWrapperWidget(UI3dBaseWidget* _baseWidget, engine::GameObject* _dragColliGO)
    : baseWidget(_baseWidget), dragColliGO(_dragColliGO) {
  if (baseWidget != nullptr) baseWidget->SetVisible(false);
}

UI3dWrapperWidget::~UI3dWrapperWidget() {
  if (subscribed) {
    subscribed = false;
    if (InputDragEvents::HasInstance()) {
      InputDragEvents& drags = InputDragEvents::Instance();
      drags.OnDragStartAction.Remove(this, &UI3dWrapperWidget::OnDragStartAction);
      drags.OnDraggingAction.Remove(this, &UI3dWrapperWidget::OnDraggingAction);
      drags.OnDragEndAction.Remove(this, &UI3dWrapperWidget::OnDragEndAction);
    }
    if (GameMgr::HasInstance()) GameMgr::Instance().OnRunAction.Remove(this, &UI3dWrapperWidget::Run);
  }
  Unbind(leftButton);
  Unbind(rightButton);
}

void UI3dWrapperWidget::OnPreOpen() {
  if (!subscribed) {
    subscribed = true;
    InputDragEvents& drags = InputDragEvents::Instance();
    drags.OnDragStartAction.Add(this, &UI3dWrapperWidget::OnDragStartAction);
    drags.OnDraggingAction.Add(this, &UI3dWrapperWidget::OnDraggingAction);
    drags.OnDragEndAction.Add(this, &UI3dWrapperWidget::OnDragEndAction);
    GameMgr::Instance().OnRunAction.Add(this, &UI3dWrapperWidget::Run);
  }
  if (baseWidget != nullptr) baseWidget->SetVisible(true);
}

void UI3dWrapperWidget::OnPreClose() {
  if (subscribed) {
    subscribed = false;
    if (InputDragEvents::HasInstance()) {
      InputDragEvents& drags = InputDragEvents::Instance();
      drags.OnDragStartAction.Remove(this, &UI3dWrapperWidget::OnDragStartAction);
      drags.OnDraggingAction.Remove(this, &UI3dWrapperWidget::OnDraggingAction);
      drags.OnDragEndAction.Remove(this, &UI3dWrapperWidget::OnDragEndAction);
    }
    if (GameMgr::HasInstance()) GameMgr::Instance().OnRunAction.Remove(this, &UI3dWrapperWidget::Run);
  }
  Clear();
  if (baseWidget != nullptr) baseWidget->SetVisible(false);
}

void UI3dWrapperWidget::Clear() {
  isRotate = false;
  leftRotatePressed = false;
  rightRotatePressed = false;
  if (baseWidget != nullptr) baseWidget->Clear();
}

void UI3dWrapperWidget::Unbind(HeldButton& _held) {
  if (engine::UIEventListener* listener = _held.listener.Get()) listener->onPress.Remove(_held.token);
  _held = HeldButton{};
}

void UI3dWrapperWidget::SetRotateButton(HeldButton& _held, engine::UIButton* _button, bool UI3dWrapperWidget::*_flag) {
  Unbind(_held);
  if (_button == nullptr) return;
  engine::UIEventListener* listener = engine::UIEventListener::Get(_button->gameObject());
  listener->onPress.Clear();
  _held.listener = listener;
  _held.token = listener->onPress.Add([this, _flag](engine::GameObject*, bool pressed) { this->*_flag = pressed; });
}

void UI3dWrapperWidget::SetLeftRotateButton(engine::UIButton* _leftButton) {
  SetRotateButton(leftButton, _leftButton, &UI3dWrapperWidget::leftRotatePressed);
}

void UI3dWrapperWidget::SetRightRotateButton(engine::UIButton* _rightButton) {
  SetRotateButton(rightButton, _rightButton, &UI3dWrapperWidget::rightRotatePressed);
}

void UI3dWrapperWidget::OnDragStartAction(engine::Vector3 _pos) {
  const engine::UICamera* camera = engine::UICamera::main();
  engine::GameObject* hit = camera != nullptr ? camera->Raycast({_pos.x, _pos.y}) : nullptr;
  isRotate = hit == dragColliGO.Get();
}

void UI3dWrapperWidget::OnDraggingAction(engine::Vector3, float _xDelta, float) {
  if (!isRotate) return;
  leftRotatePressed = false;
  rightRotatePressed = false;
  if (baseWidget != nullptr) baseWidget->Rotate(_xDelta * kDragDegreesPerDelta);
}

void UI3dWrapperWidget::OnDragEndAction(engine::Vector3) { isRotate = false; }

void UI3dWrapperWidget::Run() {
  if (baseWidget == nullptr) return;
  const float dt = engine::Time::deltaTime();
  if (leftRotatePressed) baseWidget->Rotate(dt * kButtonDegreesPerSecond);
  if (rightRotatePressed) baseWidget->Rotate(dt * -kButtonDegreesPerSecond);
}
