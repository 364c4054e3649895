#pragma once
// Binds the on-screen stick to the local player: while held, each frame moves the player in the
// stick's direction as the main camera sees it, at the player's own speed, through the walk
// manager; grabbing the stick cancels an automatic walk, letting go stops the walk. The input
// manager owns the one instance and shows or hides it around stage changes. Main thread only.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class VirtualJoystick;
}  // namespace engine

class GameJoystick {
 public:
  static constexpr const char* kTemplateFolder = "Prefab";
  static constexpr const char* kTemplateName = "GameJoystick";
  static constexpr const char* kJoystickPath = "WalkJoystick";

  GameJoystick() = default;
  ~GameJoystick();
  GameJoystick(const GameJoystick&) = delete;
  GameJoystick& operator=(const GameJoystick&) = delete;

  // Builds the control under the UI root; a missing template or stick is logged and leaves the
  // joystick without a control.
  void Init();
  void SetActive(bool val);
  // Kept for the rest and held values (0.2 and 1); it changes nothing on screen.
  void SetAlpha(float alpha) { this->alpha = alpha; }

  void OnMoveStartHandler();
  void OnMoveHandler(engine::Vector2 dirt);
  void OnMoveEndHandler();

  engine::VirtualJoystick* GetJoystick() const { return joystick.Get(); }
  engine::GameObject* GetGameObject() const { return rootGO.Get(); }
  float GetAlpha() const { return alpha; }

  // The ground step of one frame: the stick's direction turned by the camera's rotation, scaled
  // to speed x dt, added to the position with its height kept.
  static engine::Vector3 StepTarget(engine::Vector3 position, engine::Vector2 dirt, engine::Quaternion cameraRotation,
                                    float speed, float dt);

 private:
  void Unbind();

  engine::ObjectRef<engine::GameObject> rootGO;
  engine::ObjectRef<engine::VirtualJoystick> joystick;
  engine::Event<>::Token startToken = 0;
  engine::Event<engine::Vector2>::Token moveToken = 0;
  engine::Event<>::Token endToken = 0;
  float alpha = 0.2f;
};
