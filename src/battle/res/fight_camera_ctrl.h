#pragma once
// The battle camera's controller: finds the battle scene's rig ("BattleCameraRoot", its child
// "BattleCamera" with the camera and animator, and that camera's child "EffectPos" where camera
// effects sit), narrows the view to 31 degrees on screens of width/height 1.35 or less, and offers
// triggers, clip times, placement and effects in front of the camera. Without a rig every call
// does nothing (and returns none). Created by the battle's resource object; main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"

class FightingResrouceMono;
namespace engine {
class GameObject;
}

class FightCameraCtrl {
 public:
  static constexpr float kNarrowScreenRatio = 1.35f;
  static constexpr float kNarrowFieldOfView = 31.0f;

  explicit FightCameraCtrl(FightingResrouceMono* _fightResMono = nullptr);

  void SetTrigger(const std::string& _name);
  void ResetTrigger(const std::string& _name);
  // The camera clip's length over the animator's speed; 0 for no such clip, 0.2 without a
  // controller (or without an animator).
  float GetAnimationTime(const std::string& _name) const;
  void SetSpeed(float _speed);
  void SetCameraPosition(engine::Vector3 _pos);
  void SetCameraEulerAngles(engine::Vector3 _euler);
  // The rig root back at the origin with no rotation.
  void ResetCameraPosition();
  // The battle camera under that object, zero local position and rotation.
  void SetCameraParent(engine::GameObject* _parent);
  engine::GameObject* GetEffectPosGO() const { return effectPosGO.Get(); }
  engine::GameObject* GetBattleCameraRootGO() const { return battleCameraRoot.Get(); }
  engine::Animator* GetAnimator() const { return cameraAnimator.Get(); }
  engine::Camera* GetBattleCamera() const { return battleCamera.Get(); }

  // Effects at the effect point, kept under it and following it; the caller despawns the plain
  // one, a once-effect goes back by itself.
  engine::GameObject* PlayCameraEffect(std::int32_t _cfgID);
  engine::GameObject* PlayCameraOnceEffect(const std::string& _effectFolder, const std::string& _effectName,
                                           std::function<void()> _finishAction);
  engine::GameObject* PlayCameraOnceEffect(std::int32_t _cfgID, std::function<void()> _finishAction);

 private:
  void Attach(engine::GameObject* _effect);

  FightingResrouceMono* fightResMono;
  engine::ObjectRef<engine::GameObject> battleCameraRoot;
  engine::ObjectRef<engine::Camera> battleCamera;
  engine::ObjectRef<engine::Animator> cameraAnimator;
  engine::ObjectRef<engine::GameObject> effectPosGO;
};

// The battle scenes' "BattleCameraAnimator": the camera's animator with its named triggers and
// clips ({"triggers": [...], "clips": [{"name", "length"}]}). Idempotent.
void RegisterBattleSceneComponents();
