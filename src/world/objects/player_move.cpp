/*
 * Turns each walk target into an offset that the navigation agent moves by at once.
 */
#include "world/objects/player_move.h"

#include "world/objects/player_object.h"

PlayerMove::PlayerMove(PlayerObject* _playerObject) : IMove(_playerObject), playerObject(_playerObject) {}

bool PlayerMove::IsReachTargetPos() {
  engine::Vector3 at = playerObject->GetPosition();
  // Taking the target's height leaves the horizontal distance alone to count.
  at.y = targetPos.y;
  return engine::Vector3::Distance(at, targetPos) < kReachDistance;
}

void PlayerMove::SetTargetPosition(engine::Vector3 _targetPos) {
  // From x 0.5 to a target at 1.0 the agent moves by 0.5.
  if (ActorNavMesh* nav = playerObject->GetActorNavMesh()) nav->Move(_targetPos - playerObject->GetPosition());
}
