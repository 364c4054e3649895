/*
 * Hands the agent the goal's position as it is at start; without a goal or an agent nothing
 * happens.
 */
#include "world/actor/move_to.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"

void MoveTo::Start() {
  engine::Transform* target = goal.Get();
  engine::NavMeshAgent* agent = gameObject()->GetComponent<engine::NavMeshAgent>();
  if (target != nullptr && agent != nullptr) agent->SetDestination(target->position());
}
