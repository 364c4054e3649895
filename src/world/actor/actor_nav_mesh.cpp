/*
 * Steers navigation agents through two wrappers that share the on-mesh test, the arrival test, the
 * one-shot callback and the basic tuning. SetDestination stores a callback, and a later poll,
 * pathComplete or IsReach, detects arrival, lifts the stop and runs it. The wrappers differ in
 * stopping: ActorNavMesh gives up its destination and callback, while FollowNavMesh only sets the
 * agent's flag.
 */
#include "world/actor/actor_nav_mesh.h"

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace {

constexpr float kOnMeshSampleRadius = 1.5f;

bool Usable(const engine::NavMeshAgent* agent) { return agent != nullptr && agent->isActiveAndEnabled(); }

// On the mesh: a mesh point below (or at) the position, straight down.
bool OnMeshAt(engine::Vector3 pos, engine::NavMeshHint& hint) {
  // The sample may return a point to the side, so x and z must match too. At 0.8 past the edge the
  // edge point lies within the radius but differs in x, and the test fails; a position below the
  // surface fails on y.
  engine::Vector3 hit;
  return engine::NavMesh::SamplePosition(pos, kOnMeshSampleRadius, engine::NavMesh::kAllAreas, hint, hit) &&
         engine::Mathf::Approximately(hit.x, pos.x) && engine::Mathf::Approximately(hit.z, pos.z) && pos.y >= hit.y;
}

// The arrival test both wrappers share; the caller has checked that the agent can be used. The
// on-mesh test, the costly part, is asked last.
template <class OnMesh>
bool Arrived(engine::NavMeshAgent& agent, OnMesh&& onMesh) {
  // With the tuned stopping distance of 0.35, a remaining 0.35 counts as arrived and 0.36 does
  // not.
  if (agent.pathPending() || agent.remainingDistance() > agent.stoppingDistance) return false;
  // An agent that still has a path must also stand still; without a path its velocity is not
  // asked.
  if (agent.hasPath() && agent.velocity().sqrMagnitude() != 0.0f) return false;
  return onMesh();
}

// Taken out before it runs, so a callback that sets a new destination keeps its own callback.
void RunOnce(std::function<void()>& callback) {
  if (auto cb = std::exchange(callback, nullptr)) cb();
}

// Leaves speed alone. The stopping distance set here is also the limit that Arrived compares with.
void Tune(engine::NavMeshAgent& agent, float angularSpeed, float acceleration) {
  agent.angularSpeed = angularSpeed;
  agent.acceleration = acceleration;
  agent.obstacleAvoidance = false;
  agent.stoppingDistance = 0.35f;
  agent.autoBraking = false;
  agent.areaMask = engine::NavMesh::kWalkableMask;
}

}  // namespace

// A null object, or one without an agent, is accepted; the reference then stays empty.
ActorNavMesh::ActorNavMesh(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO != nullptr) navMeshAgent = _parentGO->GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* agent = navMeshAgent.Get()) Tune(*agent, 3600.0f, 36.0f);
}

bool ActorNavMesh::isCanUseNavMeshAgent() const { return Usable(navMeshAgent.Get()); }

bool ActorNavMesh::IsAgentOnNavMesh() const {
  engine::GameObject* go = parentGO.Get();
  return go != nullptr && OnMeshAt(go->transform()->position(), meshHint);
}

void ActorNavMesh::SetSpeed(float _speed) {
  if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->speed = _speed;
}

float ActorNavMesh::GetSpeed() const {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  return agent != nullptr ? agent->speed : 0.0f;
}

bool ActorNavMesh::IsStop() const {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  return agent != nullptr && agent->isStopped();
}

void ActorNavMesh::SetStop(bool _stop) {
  if (!isCanUseNavMeshAgent()) return;
  // Heading for its own position ends the current route, and the null callback drops the pending
  // one. Off the mesh both this and the flag below are skipped, so the earlier callback stays.
  if (_stop) SetDestination(parentGO->transform()->position(), nullptr);
  if (IsAgentOnNavMesh()) navMeshAgent->SetStopped(_stop);
}

void ActorNavMesh::SetDestination(engine::Vector3 _target, Callback _callback) {
  if (!isCanUseNavMeshAgent() || !IsAgentOnNavMesh()) return;
  navMeshAgent->SetDestination(_target);
  // Reached only by an accepted request; a refused one keeps the earlier callback. A null callback
  // also replaces the old one.
  onReachDestination = std::move(_callback);
}

void ActorNavMesh::LookAtLevel(engine::Vector3 _point) {
  engine::Transform* t = parentGO->transform();
  const engine::Vector3 level{_point.x, t->position().y, _point.z};
  // A target closer than about 0.00001 units, or straight above or below, gives no direction to
  // turn to.
  if ((level - t->position()).sqrMagnitude() > 1e-10f) t->LookAt(level);
}

void ActorNavMesh::SetPosition(engine::Vector3 _position) {
  if (!parentGO) return;
  // Turn before moving: afterwards the object would already stand at the point and have no
  // direction left.
  LookAtLevel(_position);
  if (!isCanUseNavMeshAgent()) {
    parentGO->transform()->SetPosition(_position);
    return;
  }
  navMeshAgent->Warp(_position);
  SetStop(true);
}

void ActorNavMesh::Move(engine::Vector3 _offset) {
  if (!parentGO) return;
  LookAtLevel(parentGO->transform()->position() + _offset);
  if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->Move(_offset);
  // Walking by offset cancels a route under way together with its callback.
  SetStop(true);
}

void ActorNavMesh::Run() {
  if (isCanUseNavMeshAgent()) pathComplete();
}

bool ActorNavMesh::pathComplete() {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  if (agent == nullptr || !Arrived(*agent, [this] { return IsAgentOnNavMesh(); })) return false;
  // The stop is lifted before the callback runs, so a stop or destination set by the callback is
  // not undone. While the agent stays there each call returns true, but the callback is already
  // spent.
  SetStop(false);
  RunOnce(onReachDestination);
  return true;
}

// Unlike ActorNavMesh this also sets the speed, and it turns off the agent's own turning with an
// angular speed of 0.
FollowNavMesh::FollowNavMesh(engine::NavMeshAgent* _agent) : navMeshAgent(_agent) {
  if (_agent == nullptr) return;
  Tune(*_agent, 0.0f, 1000.0f);
  _agent->speed = 6.5f;
}

bool FollowNavMesh::IsCanUseNavMeshAgent() const { return Usable(navMeshAgent.Get()); }

bool FollowNavMesh::IsAgentOnNavMesh() const {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  return agent != nullptr && OnMeshAt(agent->transform()->position(), meshHint);
}

void FollowNavMesh::SetSpeed(float _speed) {
  if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->speed = _speed;
}

float FollowNavMesh::GetSpeed() const {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  return agent != nullptr ? agent->speed : 0.0f;
}

void FollowNavMesh::SetStop(bool _stop) {
  // Asked every frame: an agent already so needs no on-mesh test.
  if (!IsCanUseNavMeshAgent() || navMeshAgent->isStopped() == _stop) return;
  if (IsAgentOnNavMesh()) navMeshAgent->SetStopped(_stop);
}

void FollowNavMesh::SetDestination(engine::Vector3 _target, Callback _callback) {
  if (!IsCanUseNavMeshAgent() || !IsAgentOnNavMesh()) return;
  navMeshAgent->SetDestination(_target);
  // Recorded only for accepted requests, so GetDestination keeps the last one that was taken.
  lastDestination = _target;
  onReachDestination = std::move(_callback);
}

void FollowNavMesh::SetPosition(engine::Vector3 _position) {
  // Without a usable agent nothing moves, whereas ActorNavMesh would move the object itself.
  if (!IsCanUseNavMeshAgent()) return;
  navMeshAgent->Warp(_position);
  SetStop(true);
}

bool FollowNavMesh::IsReach() {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  if (agent == nullptr) return false;
  // Remembers the on-mesh answer within this call, as both Arrived and the last line may ask for
  // it.
  std::optional<bool> onMesh;
  const auto testOnMesh = [&] {
    if (!onMesh) onMesh = IsAgentOnNavMesh();
    return *onMesh;
  };
  if (Arrived(*agent, testOnMesh)) {
    SetStop(false);
    RunOnce(onReachDestination);
    return true;
  }
  // A stopped follower counts as reached at any distance, but its callback stays pending for a
  // real arrival.
  return agent->isStopped() && testOnMesh();
}
