#pragma once
// The three species a new player chooses between, in the choice screen's order (grass, fire,
// water). The tables that give something per first pet list it in this order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr std::array<std::uint32_t, 3> kStarterPetCfgIds{101, 104, 107};

// The starter's place among the three; none for any other species.
constexpr std::optional<std::size_t> StarterPetPlace(std::uint32_t petCfgId) {
  for (std::size_t i = 0; i < kStarterPetCfgIds.size(); ++i) {
    if (kStarterPetCfgIds[i] == petCfgId) return i;
  }
  return std::nullopt;
}
