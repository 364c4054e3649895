#pragma once
// What a follow pet needs of the player it follows; the player objects implement it.
#include "engine/core/math.h"

class IFollowedPlayer {
 public:
  virtual ~IFollowedPlayer() = default;
  virtual engine::Vector3 GetPosition() const = 0;
  // The player's normalised forward direction.
  virtual engine::Vector3 GetForward() const = 0;
  virtual float GetSpeed() const = 0;
  // Where a following pet should stand (the player's "PetMountPoint").
  virtual engine::Vector3 GetFollowPoint() = 0;
};
