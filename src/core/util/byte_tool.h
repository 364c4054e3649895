#pragma once
// 32-bit integers in frames, little-endian (lowest byte first).
#include <array>
#include <cstdint>
#include <span>

class ByteTool {
 public:
  // Copies str into value from startIndex on. False (nothing copied) for a negative startIndex
  // or when str does not fit; an empty str that fits copies nothing and gives true.
  static bool WriteBytes(std::span<uint8_t> value, std::span<const uint8_t> str, int32_t startIndex);

  static std::array<uint8_t, 4> ToBytes(int32_t value);
  static std::array<uint8_t, 4> ToBytes(uint32_t value);

  // The 4 bytes at startIndex. Throws std::invalid_argument when fewer than 4 bytes are left
  // or startIndex is negative.
  static int32_t ReadInt(std::span<const uint8_t> value, int32_t startIndex);
  static uint32_t ReadUInt(std::span<const uint8_t> value, int32_t startIndex);
};
