#pragma once
// The judgment of a breeding pair: whether two pets can make an egg, and why not. Stateless; the
// client's hatch screens and the local server judge with the same rule. Main thread on the
// client (the species lookup reads the pet table); the server passes its own lookup.
#include <cstdint>
#include <functional>

namespace pb {
class MsgPetInfo;
}
class PetConfig;

enum ePetHatchError : std::int32_t {
  ePHTE_UnKnownError = -1,
  ePHTE_None = 0,
  ePHTE_UnDiscoveredEggGroup = 1,
  ePHTE_EggGroupNoSame = 2,
  ePHTE_SexSame = 3,
  ePHTE_TwoTarsel = 4,
};

class PetHatchTool {
 public:
  using SpeciesLookup = std::function<const PetConfig*(std::uint32_t _petCfgId)>;

  // Absent pets or species rows give ePHTE_UnKnownError; the pet table gives the species.
  static ePetHatchError GetPetHatchError(const pb::MsgPetInfo* _pet, const pb::MsgPetInfo* _otherPet);
  // The same rule over the species the lookup gives (the server's own tables).
  static ePetHatchError Judge(const pb::MsgPetInfo* _pet, const pb::MsgPetInfo* _otherPet, const SpeciesLookup& _species);
};
