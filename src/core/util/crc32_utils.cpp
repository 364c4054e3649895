#include "core/util/crc32_utils.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

const std::array<uint32_t, 256>& CRC32Utils::crc32tab() { return kTable; }

uint32_t CRC32Utils::Compute(std::span<const uint8_t> data, int32_t offset, int32_t length) {
  if (offset < 0 || length < 0 ||
      static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > data.size()) {
    throw std::out_of_range("CRC range [" + std::to_string(offset) + ", +" + std::to_string(length) +
                            ") outside " + std::to_string(data.size()) + " bytes");
  }
  if (length == 0) return 0;
  // zlib's crc32 computes the same checksum with a faster, word-at-a-time table.
  return static_cast<uint32_t>(
      crc32_z(0L, data.data() + offset, static_cast<z_size_t>(length)));
}

uint32_t CRC32Utils::Compute(std::span<const uint8_t> data) {
  if (data.empty()) return 0;
  return static_cast<uint32_t>(crc32_z(0L, data.data(), static_cast<z_size_t>(data.size())));
}
