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
#include "ui/widgets/ui3d_base_widget.h"
#include "world/preview/model_turn_control.h"

class UI3dWrapperWidget {
 public:
  static constexpr float kDragDegreesPerDelta = ModelTurnControl::kDragDegreesPerDelta;
  static constexpr float kButtonDegreesPerSecond = ModelTurnControl::kButtonDegreesPerSecond;

  explicit UI3dWrapperWidget(UI3dBaseWidget* _baseWidget, engine::GameObject* _dragColliGO = nullptr);
  ~UI3dWrapperWidget();
  UI3dWrapperWidget(const UI3dWrapperWidget&) = delete;
  UI3dWrapperWidget& operator=(const UI3dWrapperWidget&) = delete;

  void OnPreOpen();
  void OnPreClose();
  void Clear();
  // The button's press handlers give way to one that holds the turn while it is pressed.
  void SetLeftRotateButton(engine::UIButton* _leftButton) { turner.SetLeftRotateButton(_leftButton); }
  void SetRightRotateButton(engine::UIButton* _rightButton) { turner.SetRightRotateButton(_rightButton); }
  UI3dBaseWidget* GetBaseWidget() const { return baseWidget; }

  void OnDragStartAction(engine::Vector3 _pos) { turner.OnDragStartAction(_pos); }
  void OnDraggingAction(engine::Vector3 _pos, float _xDelta, float _yDelta) { turner.OnDraggingAction(_pos, _xDelta, _yDelta); }
  void OnDragEndAction(engine::Vector3 _pos) { turner.OnDragEndAction(_pos); }
  // One frame of the held buttons.
  void Run() { turner.Run(); }

  bool IsRotate() const { return turner.IsRotate(); }
  bool IsLeftRotatePressed() const { return turner.IsLeftRotatePressed(); }
  bool IsRightRotatePressed() const { return turner.IsRightRotatePressed(); }

 private:
  UI3dBaseWidget* baseWidget = nullptr;
  engine::ObjectRef<engine::GameObject> dragColliGO;
  ModelTurnControl turner;
};
