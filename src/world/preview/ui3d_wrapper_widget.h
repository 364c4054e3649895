#pragma once
// Drives a UI stage for a screen: shows it in the screen's open step and clears and hides it in
// the close step, and turns its model by a drag that starts on the collider object (or, without
// one, where no UI collider is hit) or by two held buttons. Handlers are attached only between
// OnPreOpen and OnPreClose. Does not own the stage widget. Main thread only.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "ui/widgets/ui3d_base_widget.h"

class UI3dWrapperWidget {
 public:
  static constexpr float kDragDegreesPerDelta = 1000.0f;
  static constexpr float kButtonDegreesPerSecond = 200.0f;

  explicit UI3dWrapperWidget(UI3dBaseWidget* _baseWidget, engine::GameObject* _dragColliGO = nullptr);
  ~UI3dWrapperWidget();
  UI3dWrapperWidget(const UI3dWrapperWidget&) = delete;
  UI3dWrapperWidget& operator=(const UI3dWrapperWidget&) = delete;

  void OnPreOpen();
  void OnPreClose();
  void Clear();
  // The button's press handlers give way to one that holds the turn while it is pressed.
  void SetLeftRotateButton(engine::UIButton* _leftButton);
  void SetRightRotateButton(engine::UIButton* _rightButton);
  UI3dBaseWidget* GetBaseWidget() const { return baseWidget; }

  void OnDragStartAction(engine::Vector3 _pos);
  void OnDraggingAction(engine::Vector3 _pos, float _xDelta, float _yDelta);
  void OnDragEndAction(engine::Vector3 _pos);
  // One frame of the held buttons.
  void Run();

  bool IsRotate() const { return isRotate; }
  bool IsLeftRotatePressed() const { return leftRotatePressed; }
  bool IsRightRotatePressed() const { return rightRotatePressed; }

 private:
  struct HeldButton {
    engine::ObjectRef<engine::UIEventListener> listener;
    std::uint64_t token = 0;
  };
  void SetRotateButton(HeldButton& _held, engine::UIButton* _button, bool UI3dWrapperWidget::*_flag);
  static void Unbind(HeldButton& _held);

  UI3dBaseWidget* baseWidget = nullptr;
  engine::ObjectRef<engine::GameObject> dragColliGO;
  bool isRotate = false;
  bool leftRotatePressed = false;
  bool rightRotatePressed = false;
  bool subscribed = false;
  HeldButton leftButton;
  HeldButton rightButton;
};
