#pragma once
// The battle camera's control: triggers on the animator of the battle scene's "BattleCamera"
// ("Reset", "SpriteCapture"). The camera work of the shows comes with the battle presentation;
// without a camera or animator the triggers do nothing. Main thread only.
#include <string>

#include "engine/core/object.h"
#include "engine/render/animator.h"

class FightCameraCtrl {
 public:
  FightCameraCtrl();
  void SetTrigger(const std::string& _name);
  void ResetTrigger(const std::string& _name);
  engine::Animator* GetAnimator() const { return animator.Get(); }

 private:
  engine::ObjectRef<engine::Animator> animator;
};

// The player of the battle's scripted performances; the performances themselves come with the
// battle presentation. Run each frame by the resource object.
class FightPerformance {
 public:
  virtual ~FightPerformance() = default;
  virtual void Run() {}
};
