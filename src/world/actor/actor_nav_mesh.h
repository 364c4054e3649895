#pragma once
// Guarded wrappers of a navigation agent: no request reaches an agent that is missing, switched
// off or standing off the mesh, and arrival is reported once through a one-shot callback.
// ActorNavMesh serves players and NPCs (the object carrying the agent); FollowNavMesh serves the
// follow pet. Each is owned by what made it and holds the agent weakly. Main thread only.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"

class ActorNavMesh {
 public:
  using Callback = std::function<void()>;

  explicit ActorNavMesh(engine::GameObject* _parentGO);

  bool isCanUseNavMeshAgent() const;
  bool IsAgentOnNavMesh() const;
  void SetSpeed(float _speed);
  float GetSpeed() const;
  bool IsStop() const;
  void SetStop(bool _stop);
  void SetDestination(engine::Vector3 _target, Callback _callback = nullptr);
  void SetPosition(engine::Vector3 _position);
  // Moves by an offset without a path (joystick walking).
  void Move(engine::Vector3 _offset);
  void Run();
  bool pathComplete();

  engine::NavMeshAgent* GetAgent() const { return navMeshAgent.Get(); }

 private:
  void LookAtLevel(engine::Vector3 _point);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::NavMeshAgent> navMeshAgent;
  Callback onReachDestination;
  // The on-mesh test runs several times a frame; the hint answers the repeats.
  mutable engine::NavMeshHint meshHint;
};

class FollowNavMesh {
 public:
  using Callback = std::function<void()>;

  explicit FollowNavMesh(engine::NavMeshAgent* _agent);

  bool IsCanUseNavMeshAgent() const;
  bool IsAgentOnNavMesh() const;
  void SetSpeed(float _speed);
  float GetSpeed() const;
  void SetStop(bool _stop);
  void SetDestination(engine::Vector3 _target, Callback _callback = nullptr);
  engine::Vector3 GetDestination() const { return lastDestination; }
  void SetPosition(engine::Vector3 _position);
  // Arrived (running the callback once), or else the stopped flag of an agent on the mesh.
  bool IsReach();

 private:
  engine::ObjectRef<engine::NavMeshAgent> navMeshAgent;
  Callback onReachDestination;
  engine::Vector3 lastDestination;
  mutable engine::NavMeshHint meshHint;
};
