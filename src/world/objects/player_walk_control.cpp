/*
 * Moves a node by its own navigation agent and switches the run animation with it. Start must have
 * run first; until then Move has no agent and changes the walk flag alone.
 */
#include "world/objects/player_walk_control.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "world/actor/actor_nav_mesh.h"

PlayerWalkControl::PlayerWalkControl() = default;

// Only the speed is copied; the copy's own Start finds its animator, agent and camera.
PlayerWalkControl::PlayerWalkControl(const PlayerWalkControl& other) : engine::Behaviour(other), speed(other.speed) {}

PlayerWalkControl::~PlayerWalkControl() = default;

void PlayerWalkControl::Start() {
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  actorNavMesh = std::make_unique<ActorNavMesh>(gameObject());
  if (engine::Camera* cam = engine::Camera::main()) {
    m_Cam = cam->transform();
  } else {
    ELOG_WARN("PlayerWalkControl: no main camera");
  }
}

void PlayerWalkControl::Update() {
  if (actorNavMesh) actorNavMesh->Run();
}

void PlayerWalkControl::Move(engine::Vector3 _dir) {
  if (actorNavMesh) actorNavMesh->Move(_dir);
  // The animator is told once per walk, not at each hop.
  if (!isWalk) {
    if (engine::Animator* a = animator.Get()) a->SetBool("IsRun", true);
    isWalk = true;
  }
}

// Ends the run animation; the agent is not touched.
void PlayerWalkControl::Stop() {
  if (!isWalk) return;
  if (engine::Animator* a = animator.Get()) a->SetBool("IsRun", false);
  isWalk = false;
}
