#pragma once
// A move strategy: how an actor view walks its scene object towards a target, one frame's
// distance at a time, and when it counts as arrived. CreateMove picks the strategy by the
// object's class. The strategy does not own its object.
#include <memory>

#include "engine/core/math.h"

class SceneObject;

class IMove {
 public:
  // The horizontal distance below which an object has arrived.
  static constexpr float kArriveDistance = 0.8f;

  explicit IMove(SceneObject* _sceneObject) : sceneObject(_sceneObject) {}
  virtual ~IMove() = default;

  virtual bool IsReachTargetPos();
  virtual engine::Vector3 GetTargetPosition() { return targetPos; }
  // Steps the object `_distance` towards the target, the step rounded to two decimals a component.
  virtual void Move(float _distance);
  virtual void SetTargetPosition(engine::Vector3 _targetPos) { targetPos = _targetPos; }

  // NpcMove for an NPC, PlayerMove for the local player, ProxyPlayerMove for another player;
  // none for any other object and for none.
  static std::unique_ptr<IMove> CreateMove(SceneObject* _sceneObject);

 protected:
  SceneObject* sceneObject;
  engine::Vector3 targetPos;
};

class NpcMove : public IMove {
 public:
  using IMove::IMove;
};
