#pragma once
// One catch ball of the room: its model from the ball item's row, its body and collider, the
// hit-test collider in front of the wild pet with its tip effect, and the hit type. The first
// contact (ground: missed; target: a hit, which plays the capture) or the 1.5 s timer after the
// throw decides the hit type; the first one is sent as the item command, every one is broadcast
// as "THROW_BALL_HIT_TYPE". Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/define/fight_define.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}
class FightRoom;
class JLBall;
class JLBallAnimation;
class PetObject;
class ItemConfig;

class JLBallInfo {
 public:
  static constexpr engine::Vector3 kInitThrowBallPos{-4.1f, 2.02f, -7.13f};
  static constexpr float kMissSeconds = 1.5f;
  static constexpr float kCaptureTriggerSeconds = 0.5f;
  static constexpr std::int32_t kTipEffect = 19108;
  static constexpr const char* kDefaultModel = "JLB9";
  static constexpr const char* kBallBundle = "model/jlb";

  // The ball model of a ball item; "JLB9" (one log line) for an item that names none.
  static std::string BallResourceName(std::uint32_t _itemId);

  JLBallInfo(FightRoom* _room, std::uint32_t _itemId, PetObject* _target, bool _isSpriteTips);
  ~JLBallInfo();
  JLBallInfo(const JLBallInfo&) = delete;
  JLBallInfo& operator=(const JLBallInfo&) = delete;

  engine::GameObject* GetBallGO() const { return ballGO.Get(); }
  JLBall* GetJLBall() const { return jlBall.Get(); }
  JLBallAnimation* GetJLBallAnimation() const { return jlBallanimation.get(); }
  eJLBallHitType GetJLBallHitType() const { return ballHitType; }
  bool IsHitTarget() const { return isHitTarget; }
  bool IsHitFloor() const { return isHitFloor; }
  bool IsCaptureAnimaFinished() const { return isCaptureAnimaFinished; }
  std::uint32_t GetItemId() const { return itemId; }
  engine::GameObject* GetColliderGO() const { return petBallColliderGO.Get(); }
  void SetPosition(engine::Vector3 _position);
  void SetVisible(bool _visible);
  // Destroys the ball, its collider and pending timers, returns the tip effect to the pool.
  void Release();

  // The ball's contacts and throw (raised by its JLBall when made with sprite tips).
  void OnStartThrow();
  void OnCollideFloor();
  void OnCollideTarget();

 private:
  void SendMsg(eJLBallHitType _hitType);

  FightRoom* room;
  std::uint32_t itemId = 0;
  engine::ObjectRef<engine::GameObject> ballGO;
  engine::ObjectRef<JLBall> jlBall;
  std::unique_ptr<JLBallAnimation> jlBallanimation;
  bool isHitFloor = false;
  bool isHitTarget = false;
  bool isCaptureAnimaFinished = false;
  eJLBallHitType ballHitType = eJLBallHitType::ePBHT_Unknown;
  PetObject* targetObject = nullptr;
  engine::ObjectRef<engine::GameObject> petBallColliderGO;
  engine::ObjectRef<engine::GameObject> spriteTipEffectGO;
  engine::RoutineHandle missTimer;
  engine::RoutineHandle captureTrigger;
  bool released = false;
};
