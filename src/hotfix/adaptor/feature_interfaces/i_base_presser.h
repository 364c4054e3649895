#pragma once
// The step checks when pressing items onto a pet one after another.
#include <cstdint>
#include <memory>

#include "config/tables/item_config.h"
#include "proto/pet.pb.h"

class IBasePresser {
 public:
  virtual ~IBasePresser() = default;
  virtual bool CheckBase(const pb::MsgPetInfo& _petInfo) = 0;
  virtual bool CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) = 0;
  virtual bool CheckFinal() = 0;
  // Null when there is none.
  virtual std::shared_ptr<pb::MsgPetInfo> GetClonePetInfo() = 0;
};
