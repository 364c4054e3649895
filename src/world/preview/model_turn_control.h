#pragma once
// Turns a shown model: by a drag that starts where the owner says (1000 degrees per unit of the
// input manager's horizontal delta) and by two held buttons (200 degrees a second each way). It
// follows the drags and the frames only between Subscribe and Unsubscribe, and lets go of the
// drag and both buttons on Clear. Its owner supplies where a drag may start, whether there is a
// model to turn, and the turn itself. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"

class ModelTurnControl {
 public:
  static constexpr float kButtonDegreesPerSecond = 200.0f;
  static constexpr float kDragDegreesPerDelta = 1000.0f;

  struct Hooks {
    std::function<bool(engine::Vector2)> startsDrag;  // a drag starting at this screen point turns
    std::function<bool()> hasModel;
    std::function<void(float)> turn;  // degrees
  };

  explicit ModelTurnControl(Hooks _hooks);
  ~ModelTurnControl();
  ModelTurnControl(const ModelTurnControl&) = delete;
  ModelTurnControl& operator=(const ModelTurnControl&) = delete;

  void Subscribe();
  void Unsubscribe();
  void Clear();
  // The button's press handlers give way to one that holds the turn while it is pressed.
  void SetLeftRotateButton(engine::UIButton* _button);
  void SetRightRotateButton(engine::UIButton* _button);

  void OnDragStartAction(engine::Vector3 _pos);
  void OnDraggingAction(engine::Vector3 _pos, float _deltaX, float _deltaY);
  void OnDragEndAction(engine::Vector3 _pos);
  // One frame of the held buttons.
  void Run();

  bool IsRotate() const { return isRotate; }
  bool IsLeftRotatePressed() const { return leftButton.pressed; }
  bool IsRightRotatePressed() const { return rightButton.pressed; }

 private:
  struct HeldButton {
    engine::ObjectRef<engine::UIEventListener> listener;
    std::uint64_t token = 0;
    bool pressed = false;
  };
  static void Bind(HeldButton& _held, engine::UIButton* _button);
  static void Unbind(HeldButton& _held);

  Hooks hooks;
  bool isRotate = false;
  bool subscribed = false;
  HeldButton leftButton;
  HeldButton rightButton;
};
