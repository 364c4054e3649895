#include "world/preview/model_preview_widget.h"

#include "core/loop/game_mgr.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "world/preview/input_drag_events.h"
#include "world/preview/model_preview_mgr.h"

ModelPreviewWidget::ModelPreviewWidget(engine::UITexture* _uiTexture) : uiTexture(_uiTexture) {}

ModelPreviewWidget::~ModelPreviewWidget() {
  if (subscribed) OnPreClose();
  Unbind(leftButton);
  Unbind(rightButton);
  if (modelPreview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
}

void ModelPreviewWidget::OnPreOpen() {
  if (subscribed) return;
  subscribed = true;
  InputDragEvents& drags = InputDragEvents::Instance();
  drags.OnDragStartAction.Add(this, &ModelPreviewWidget::OnDragStartAction);
  drags.OnDragEndAction.Add(this, &ModelPreviewWidget::OnDragEndAction);
  drags.OnDraggingAction.Add(this, &ModelPreviewWidget::OnDraggingAction);
  GameMgr::Instance().OnRunAction.Add(this, &ModelPreviewWidget::Run);
}

void ModelPreviewWidget::OnPreClose() {
  if (subscribed) {
    subscribed = false;
    if (InputDragEvents::HasInstance()) {
      InputDragEvents& drags = InputDragEvents::Instance();
      drags.OnDragStartAction.Remove(this, &ModelPreviewWidget::OnDragStartAction);
      drags.OnDragEndAction.Remove(this, &ModelPreviewWidget::OnDragEndAction);
      drags.OnDraggingAction.Remove(this, &ModelPreviewWidget::OnDraggingAction);
    }
    if (GameMgr::HasInstance()) GameMgr::Instance().OnRunAction.Remove(this, &ModelPreviewWidget::Run);
  }
  Clear();
}

void ModelPreviewWidget::Refresh(CreateModelPreviewInfo& _info, float _scale) {
  Clear();
  _info.uiTexture = uiTexture;
  modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(&_info, _scale);
}

void ModelPreviewWidget::Clear() {
  isRotate = false;
  leftRotatePressed = false;
  rightRotatePressed = false;
  if (engine::UITexture* texture = uiTexture.Get()) texture->renderTexture.reset();
  if (ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
  modelPreview = nullptr;
}

void ModelPreviewWidget::Unbind(HeldButton& _held) {
  if (engine::UIEventListener* listener = _held.listener.Get()) listener->onPress.Remove(_held.token);
  _held = HeldButton{};
}

void ModelPreviewWidget::SetRotateButton(HeldButton& _held, engine::UIButton* _button, bool ModelPreviewWidget::*_flag) {
  Unbind(_held);
  if (_button == nullptr) return;
  engine::UIEventListener* listener = engine::UIEventListener::Get(_button->gameObject());
  listener->onPress.Clear();
  _held.listener = listener;
  _held.token = listener->onPress.Add([this, _flag](engine::GameObject*, bool pressed) { this->*_flag = pressed; });
}

void ModelPreviewWidget::SetLeftRotateButton(engine::UIButton* _button) {
  SetRotateButton(leftButton, _button, &ModelPreviewWidget::leftRotatePressed);
}

void ModelPreviewWidget::SetRightRotateButton(engine::UIButton* _button) {
  SetRotateButton(rightButton, _button, &ModelPreviewWidget::rightRotatePressed);
}

engine::Vector2 ModelPreviewWidget::GetTextureSize() const {
  const engine::UITexture* texture = uiTexture.Get();
  if (texture == nullptr) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void ModelPreviewWidget::Run() {
  if (modelPreview == nullptr) return;
  const float dt = engine::Time::deltaTime();
  if (leftRotatePressed) modelPreview->Rotate(kButtonDegreesPerSecond * dt);
  if (rightRotatePressed) modelPreview->Rotate(-kButtonDegreesPerSecond * dt);
}

void ModelPreviewWidget::OnDragStartAction(engine::Vector3 _pos) {
  const engine::UICamera* camera = engine::UICamera::main();
  const engine::UITexture* texture = uiTexture.Get();
  isRotate = camera != nullptr && texture != nullptr && camera->Raycast({_pos.x, _pos.y}) == texture->gameObject();
}

void ModelPreviewWidget::OnDraggingAction(engine::Vector3, float _deltaX, float) {
  if (!isRotate || modelPreview == nullptr) return;
  leftRotatePressed = false;
  rightRotatePressed = false;
  modelPreview->Rotate(kDragDegreesPerDelta * _deltaX);
}

void ModelPreviewWidget::OnDragEndAction(engine::Vector3) { isRotate = false; }
