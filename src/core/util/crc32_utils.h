#pragma once
// The CRC-32 that guards every game-server frame (reflected polynomial 0xEDB88320, initial value
// and final inversion all ones).
#include <array>
#include <cstdint>
#include <span>

class CRC32Utils {
 public:
  CRC32Utils() = default;

  // CRC-32 of data[offset, offset + length). Throws std::out_of_range for a range outside data
  // (negative offset or length included). A length of 0 gives 0.
  static uint32_t Compute(std::span<const uint8_t> data, int32_t offset, int32_t length);
  // CRC-32 of the whole array.
  static uint32_t Compute(std::span<const uint8_t> data);

  // Entry n is the remainder of n processed bit by bit with the reflected polynomial.
  static const std::array<uint32_t, 256>& crc32tab();
};
