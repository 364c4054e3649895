#pragma once
// A stand-alone walk controller for a model node, driven by the joystick test component: each
// Move is one hop of the node's navigation agent, with the run animation kept on until Stop.
// A developer tool; lives with its node.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"

class ActorNavMesh;

class PlayerWalkControl : public engine::Behaviour {
 public:
  PlayerWalkControl();
  PlayerWalkControl(const PlayerWalkControl& other);
  ~PlayerWalkControl() override;

  // Travel per second that the joystick test component multiplies in.
  std::int32_t speed = 5;

  // The hop itself (not a unit direction).
  void Move(engine::Vector3 _dir);
  void Stop();

  bool IsWalk() const { return isWalk; }
  engine::Transform* GetCamera() const { return m_Cam.Get(); }
  ActorNavMesh* GetActorNavMesh() const { return actorNavMesh.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ObjectRef<engine::Transform> m_Cam;
  bool isWalk = false;
  engine::ObjectRef<engine::Animator> animator;
  std::unique_ptr<ActorNavMesh> actorNavMesh;
};
