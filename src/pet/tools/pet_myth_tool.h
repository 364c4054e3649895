#pragma once
// Whether a species is a myth pet: the pet icons and the storage order show and sort by it.
#include <cstdint>

class PetConfig;
namespace pb {
class MsgPetInfo;
}

class PetMythTool {
 public:
  static bool IsMyth(std::int32_t _petCfgId);
  static bool IsMyth(const PetConfig* _petCfg);
  static bool IsMyth(const pb::MsgPetInfo* _petInfo);
};
