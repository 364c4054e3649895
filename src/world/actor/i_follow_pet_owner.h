#pragma once
// What the profile needs of a player object that walks with a pet: the pet, or none. The player
// objects implement it.
class FollowPetObject;

class IFollowPetOwner {
 public:
  virtual ~IFollowPetOwner() = default;
  virtual FollowPetObject* GetFollowPet() const = 0;
};
