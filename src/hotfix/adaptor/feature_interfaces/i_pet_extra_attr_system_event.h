#pragma once
// An extra attribute system of a pet, registered by id.
#include <memory>

#include "proto/pet.pb.h"

class IPetExtraAttrSystemEvent {
 public:
  virtual ~IPetExtraAttrSystemEvent() = default;
  // Null when the pet has none.
  virtual std::shared_ptr<pb::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const pb::MsgPetInfo& _petInfo) = 0;
};
