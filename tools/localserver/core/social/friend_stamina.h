#pragma once
// What the friend service needs of the stamina store: a collected gift adds stamina. Add runs
// inside the friend service's transaction, so the gift, the day's count and the stamina change
// together or not at all. I/O thread only.
#include <cstdint>

class FriendStamina {
 public:
  virtual ~FriendStamina() = default;
  // False (nothing added) when the role's stamina cannot take the amount.
  virtual bool Add(std::uint64_t role, std::uint32_t amount) = 0;
  virtual bool IsAtCap(std::uint64_t role) = 0;
};
