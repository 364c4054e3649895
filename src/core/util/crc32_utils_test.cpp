/*
 * Checks Compute from two sides: against the well-known check value for the digits 1 to 9, and
 * against a plain byte-at-a-time loop that uses the class's own table. Two table entries are
 * compared with constants, and the loop then serves as the reference for a whole array and for
 * short ranges at shifting offsets.
 */
#include "core/util/crc32_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(CRC32Utils, StandardCheckValueAndRanges) {
  const std::vector<uint8_t> data = Bytes("xx123456789yy");
  EXPECT_EQ(CRC32Utils::Compute(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(CRC32Utils::Compute(data, 2, 9), 0xCBF43926u);
  EXPECT_EQ(CRC32Utils::Compute(data, 5, 0), 0u);
  EXPECT_EQ(CRC32Utils::Compute(std::vector<uint8_t>{}), 0u);
  // Nine bytes from offset 5 would end at 14, past the 13 bytes of data.
  EXPECT_THROW(CRC32Utils::Compute(data, 5, 9), std::out_of_range);
  EXPECT_THROW(CRC32Utils::Compute(data, -1, 2), std::out_of_range);
  EXPECT_THROW(CRC32Utils::Compute(data, 0, -1), std::out_of_range);
}

TEST(CRC32Utils, TableDrivenLoopAgreesWithCompute) {
  const auto& tab = CRC32Utils::crc32tab();
  EXPECT_EQ(tab[1], 0x77073096u);
  EXPECT_EQ(tab[255], 0x2D02EF8Du);
  std::vector<uint8_t> data(1000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 131 + 7);
  uint32_t c = 0xFFFFFFFFu;
  // Reflected form: the low byte picks the table entry while the register shifts right.
  for (uint8_t b : data) c = tab[(c ^ b) & 0xFF] ^ (c >> 8);
  EXPECT_EQ(CRC32Utils::Compute(data), ~c);
}

// Every length and start alignment around the eight-byte steps agrees with the byte loop.
TEST(CRC32Utils, ShortAndUnalignedRangesAgreeWithTheByteLoop) {
  const auto& tab = CRC32Utils::crc32tab();
  // The furthest range starts at 7 and runs 70 bytes, ending at 77, inside the 80.
  std::vector<uint8_t> data(80);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 197 + 11);
  for (int32_t offset = 0; offset < 8; ++offset) {
    for (int32_t length = 1; length <= 70; ++length) {
      uint32_t c = 0xFFFFFFFFu;
      for (int32_t i = 0; i < length; ++i) c = tab[(c ^ data[offset + i]) & 0xFF] ^ (c >> 8);
      ASSERT_EQ(CRC32Utils::Compute(data, offset, length), ~c) << offset << " " << length;
    }
  }
}

}  // namespace
