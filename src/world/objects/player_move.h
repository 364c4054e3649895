#pragma once
// The local player's move strategy: each walk target is one hop (a joystick frame or an auto-walk
// step), so the navigation agent is moved onto it at once and the walk state stays on between
// hops until the player is stopped explicitly. Made with the player's actor view.
#include "world/objects/i_move.h"

class PlayerObject;

class PlayerMove : public IMove {
 public:
  static constexpr float kReachDistance = 0.2f;

  explicit PlayerMove(PlayerObject* _playerObject);

  // True only near the stored target, which this strategy never sets: the walk does not end on
  // its own.
  bool IsReachTargetPos() override;
  void Move(float /*_distance*/) override {}
  // Moves the agent by the offset from the player to the target along the mesh; not stored.
  void SetTargetPosition(engine::Vector3 _targetPos) override;

 private:
  PlayerObject* playerObject;
};
