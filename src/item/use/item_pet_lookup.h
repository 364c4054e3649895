#pragma once
// Where the item layer finds the pet a use or a reply names: a (container, position) pair reads
// the bag for container 2 and the team for 1 or 0, so that a reply about a stored pet names that
// pet and not the team pet at the same number.
#include <cstdint>

#include "pet/manager/pet_mgr.h"
#include "pet/pet_define.h"

class ItemPetLookup {
 public:
  static PetInfoPtr ByPos(std::uint32_t _container, std::uint32_t _pos) {
    PetMgr& pets = PetMgr::Instance();
    return _container == ePCT_BagContainer ? pets.GetBagPetInfo(_pos) : pets.GetTeamPetInfo(_pos);
  }
};
