#pragma once
// A pet position on the client (container and index): the store, the pickers and the exchange
// lists pass it around and key maps by it. Never sent as such; requests carry MsgPetPosInfo.
#include <cstdint>
#include <functional>

#include "pet/pet_define.h"

struct PetContainerPos {
  PetContainerPos() = default;
  PetContainerPos(ePetContainerType _ePCT, std::uint32_t _index) : ePCT(_ePCT), index(_index) {}

  bool operator==(const PetContainerPos& other) const { return ePCT == other.ePCT && index == other.index; }

  // Wraps in 32 bits, as the other clients of the position's hash expect.
  std::uint32_t GetHashCode() const {
    return static_cast<std::uint32_t>(ePCT) * 31u + index + 22103u;
  }

  ePetContainerType ePCT = ePCT_NoneContainer;
  std::uint32_t index = 0;
};

template <>
struct std::hash<PetContainerPos> {
  std::size_t operator()(const PetContainerPos& pos) const noexcept { return pos.GetHashCode(); }
};
