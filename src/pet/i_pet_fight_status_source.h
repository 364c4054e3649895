#pragma once
// A pet in battle as the attribute panels see it: its id and its battle statuses with their values
// (stat stages are signed). The battle room's pet object implements it.
#include <cstdint>
#include <vector>

struct PetFightStatusValue {
  std::uint32_t type = 0;  // ePetFightStatusType
  std::int32_t value = 0;
};

class IPetFightStatusSource {
 public:
  virtual ~IPetFightStatusSource() = default;
  virtual std::uint64_t GetPetObjId() const = 0;
  // Every status the pet's fight-status module holds, in its order.
  virtual std::vector<PetFightStatusValue> GetFightStatuses() const = 0;
};
