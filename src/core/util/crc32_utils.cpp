#include "core/util/crc32_utils.h"

#include <stdexcept>
#include <string>

namespace {

// Slicing by sixteen: kTables[k][n] is the remainder of byte n followed by k zero bytes, so
// sixteen input bytes fold in with independent lookups. Frames are mostly a few dozen bytes,
// where this beats a library call with its set-up.
using Tables = std::array<std::array<uint32_t, 256>, 16>;

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    t[0][n] = c;
  }
  for (uint32_t n = 0; n < 256; ++n) {
    for (std::size_t k = 1; k < 16; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
  }
  return t;
}

constexpr Tables kTables = MakeTables();

uint32_t LoadLE32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Folds four bytes whose lookups sit `skip` bytes before the end of the current block.
uint32_t Fold4(uint32_t w, std::size_t skip) {
  return kTables[skip + 3][w & 0xFFu] ^ kTables[skip + 2][(w >> 8) & 0xFFu] ^ kTables[skip + 1][(w >> 16) & 0xFFu] ^
         kTables[skip][w >> 24];
}

uint32_t Crc(const uint8_t* p, std::size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (; n >= 16; p += 16, n -= 16) {
    c = Fold4(c ^ LoadLE32(p), 12) ^ Fold4(LoadLE32(p + 4), 8) ^ Fold4(LoadLE32(p + 8), 4) ^ Fold4(LoadLE32(p + 12), 0);
  }
  if (n >= 8) {
    c = Fold4(c ^ LoadLE32(p), 4) ^ Fold4(LoadLE32(p + 4), 0);
    p += 8;
    n -= 8;
  }
  if (n >= 4) {
    c = Fold4(c ^ LoadLE32(p), 0);
    p += 4;
    n -= 4;
  }
  for (; n > 0; ++p, --n) c = kTables[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
  return ~c;
}

}  // namespace

const std::array<uint32_t, 256>& CRC32Utils::crc32tab() { return kTables[0]; }

uint32_t CRC32Utils::Compute(std::span<const uint8_t> data, int32_t offset, int32_t length) {
  if (offset < 0 || length < 0 ||
      static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > data.size()) {
    throw std::out_of_range("CRC range [" + std::to_string(offset) + ", +" + std::to_string(length) +
                            ") outside " + std::to_string(data.size()) + " bytes");
  }
  if (length == 0) return 0;
  return Crc(data.data() + offset, static_cast<std::size_t>(length));
}

uint32_t CRC32Utils::Compute(std::span<const uint8_t> data) {
  if (data.empty()) return 0;
  return Crc(data.data(), data.size());
}
