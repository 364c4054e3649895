#pragma once
// The animations of one catch ball: the capture when it hits, the fall in front of the wild pet
// with its shadow, the shakes and the pet coming back out, each a trigger on the animator of the
// ball's child named like the ball, with sounds and effects at the ball's effect points on fixed
// timings of game time. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

enum class eJLBallAnimaType : std::int32_t {
  ePBAT_CaptureRight = 0,
  ePBAT_CaptureLeft = 1,
  ePBAT_CaptureThrow = 2,
  ePBAT_RotateSmall = 3,
  ePBAT_RotateMiddle = 4,
  ePBAT_RotateBig = 5,
  ePBAT_Reset = 6,
  ePBAT_Fall = 7,
  ePBAT_Enter = 8,
};

enum class eJLBallEffectPosType : std::int32_t {
  ePBEPT_CapturePosLeft = 0,
  ePBEPT_CapturePosRight = 1,
  ePBEPT_CenterPos = 2,
  ePBEPT_FallPos = 3,
};

class JLBallAnimation {
 public:
  static constexpr std::int32_t kTakeInEffect = 19105;
  static constexpr std::int32_t kFallEffect = 19104;
  static constexpr float kTakeInSeconds = 0.5f;
  static constexpr float kFallSeconds = 1.6f;

  explicit JLBallAnimation(engine::GameObject* _ballGO);
  ~JLBallAnimation();

  // The trigger name of each animation type.
  static const char* AnimaName(eJLBallAnimaType _type);
  void TriggerAnimator(eJLBallAnimaType _type);
  // The capture: "CaptureLeft" now, the take-in sound and effect after 0.5 s, the fall after 1.6 s.
  void PlayCapureAnima(std::function<void()> _onFinish);
  // The fall to the ground in front of the wild pet; its completion after the "Fall" clip. Does
  // nothing without a battle room, its completion included.
  void PlayFallAnima(std::function<void()> _onFinish);
  // The pet comes out: "Enter", then after that clip the ball is hidden and the completion runs.
  void PlayPetEnterAnima(std::function<void()> _onFinish);
  void PlayEffect(std::int32_t _effectId, eJLBallEffectPosType _pos, std::function<void()> _onFinish);
  // Stops the pending steps, destroys the shadow and forgets it.
  void Release();

  engine::Animator* GetAnimator() const { return animator.Get(); }
  engine::GameObject* GetShadowGO() const { return shadowGO.Get(); }

 private:
  void after(float _seconds, std::function<void()> _action);

  engine::ObjectRef<engine::GameObject> ballGO;
  engine::ObjectRef<engine::Animator> animator;
  std::array<engine::ObjectRef<engine::Transform>, 4> jlBallEffectPosDict;
  engine::ObjectRef<engine::GameObject> shadowGO;
  std::vector<engine::RoutineHandle> pending;
};
