#pragma once
// Raw touches into the client's pointer events: a one-finger drag (start, move with the frame
// delta over -500, end, raised on the drag relay the previews and the ball throw follow) and a tap
// on a scene object (a touch start that meets no UI and hits a collider through the main camera).
// It owns the walk joystick: made on entering the main stage from any stage but a battle or the
// lottery, hidden while one of those is entered, shown on every return to the main stage.
// Engine-object singleton and game module; main thread only.
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {
class GameObject;
}  // namespace engine
class GameJoystick;

// The keyboard hook: it hears every key-down of the GUI events and does nothing with it (no key
// is bound, logged or kept).
class KeyboardHandle {
 public:
  KeyboardHandle();
  ~KeyboardHandle();
  KeyboardHandle(const KeyboardHandle&) = delete;
  KeyboardHandle& operator=(const KeyboardHandle&) = delete;
  void Handle(engine::KeyCode key);
  int GetHandledCount() const { return handled; }

 private:
  engine::Event<engine::KeyCode>::Token token = 0;
  int handled = 0;
};

class InputMgr : public Singleton<InputMgr>, public IGameModule {
 public:
  static constexpr float kDragScale = -500.0f;

  InputMgr();
  ~InputMgr() override;

  Event<engine::Vector3, engine::GameObject*> OnTouchSceneObjectAction;

  void Init() override;
  void Run() override;
  void Release() override;

  // The first touch's screen position (z 0), or zero with no finger down.
  engine::Vector3 GetHoldTouchPosition() const;
  void SetJoystickVisible(bool _visible);
  GameJoystick* GetJoystick() const { return joystick.get(); }
  const KeyboardHandle& GetKeyboardHandle() const { return *keyboardHandle; }

  void OnTouchStartHandler(engine::Vector2 _position);
  void OnStarSwitchGameStageAction(eGameStage _current, eGameStage _last);
  void OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);

 private:
  std::unique_ptr<GameJoystick> joystick;
  std::unique_ptr<KeyboardHandle> keyboardHandle;
  engine::Event<engine::Vector2>::Token touchToken = 0;
  bool subscribed = false;
};
