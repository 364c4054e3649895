#pragma once
// The actor view of a scene object: drives the character's animator, walks the object through its
// move strategy and mounts or drops a ride. Made by the scene object's initialisation (through
// ActorViewHost) and owned by the object; holds the object by pointer, never past its life.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "world/actor/actor_ride.h"
#include "world/actor/i_actor_view.h"
#include "world/objects/i_move.h"

class SceneObject;

class ActorView : public IActorView {
 public:
  explicit ActorView(SceneObject& _sceneObject);
  ~ActorView() override;

  void Run() override;
  void MoveTo(engine::Vector3 _target) override;
  void Stop() override;
  // Replaces the ride; 0 dismounts. Asking again for the ridden id rebuilds the ride.
  void RideBike(std::uint32_t _bikeId) override;
  bool IsAnimState(eAnimState _state) const override { return eAS == _state; }
  engine::Animator* GetAnimator() const override { return animator.Get(); }
  void Trigger(const std::string& _triggerName) override;
  std::uint32_t GetRideCfgId() const override { return rideCfgId; }

  IActorRide* GetActorRide() const { return actorRide.get(); }
  IMove* GetMove() const { return iMove.get(); }

 protected:
  eAnimState eAS = eAS_Idle;
  SceneObject* sceneObject;
  engine::ObjectRef<engine::Animator> animator;
  std::unique_ptr<IMove> iMove;
  std::unique_ptr<IActorRide> actorRide;
  std::uint32_t rideCfgId = 0;
};
