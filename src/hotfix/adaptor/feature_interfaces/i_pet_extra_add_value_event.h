#pragma once
// An extra stat bonus of one event type.
#include "config/tables/pet_config.h"
#include "proto/pet.pb.h"

class IPetExtraAddValueEvent {
 public:
  virtual ~IPetExtraAddValueEvent() = default;
  virtual float GetPetExtraAddValue(const pb::MsgPetInfo& _petInfo, ePetValueType _valueType) = 0;
};
