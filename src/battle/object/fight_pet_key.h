#pragma once
// A battle pet's key in the room: its owner and its position in the owner's battle line-up. Two
// keys are equal when both parts are; the hash mixes them in 32-bit arithmetic so that keys of
// one owner spread by bag position.
#include <cstddef>
#include <cstdint>
#include <functional>

struct FightPetKey {
  std::uint64_t playerId = 0;
  std::uint32_t bagIndex = 0;

  bool operator==(const FightPetKey&) const = default;

  std::int32_t GetHashCode() const {
    const std::uint32_t idHash = static_cast<std::uint32_t>(playerId) ^ static_cast<std::uint32_t>(playerId >> 32);
    return static_cast<std::int32_t>(bagIndex ^ (idHash * 397u));
  }
};

template <>
struct std::hash<FightPetKey> {
  std::size_t operator()(const FightPetKey& k) const noexcept { return static_cast<std::uint32_t>(k.GetHashCode()); }
};
