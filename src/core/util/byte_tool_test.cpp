/*
 * Exercises ByteTool at the edges of a 12-byte frame, then checks byte order, sign handling and
 * the exceptions for reads out of range.
 */
#include "core/util/byte_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

TEST(ByteTool, WriteAndReadEdges) {
  std::vector<uint8_t> frame(12, 0xAA);
  const std::array<uint8_t, 4> four = ByteTool::ToBytes(1);
  EXPECT_EQ(four, (std::array<uint8_t, 4>{1, 0, 0, 0}));
  // The last start that fits: bytes 8 to 11 are written.
  EXPECT_TRUE(ByteTool::WriteBytes(frame, four, 8));
  EXPECT_EQ(ByteTool::ReadInt(frame, 8), 1);
  const std::vector<uint8_t> before = frame;
  // Start 9 leaves 3 bytes, -1 is negative and 13 lies past the end; the comparison with before
  // shows that a refusal writes nothing.
  EXPECT_FALSE(ByteTool::WriteBytes(frame, four, 9));
  EXPECT_FALSE(ByteTool::WriteBytes(frame, four, -1));
  EXPECT_FALSE(ByteTool::WriteBytes(frame, four, 13));
  EXPECT_EQ(frame, before);
  EXPECT_TRUE(ByteTool::WriteBytes(frame, std::span<const uint8_t>(), 12));

  const std::vector<uint8_t> ones = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(ByteTool::ReadUInt(ones, 0), 4294967295u);
  // The same four bytes read as signed give -1.
  EXPECT_EQ(ByteTool::ReadInt(ones, 0), -1);
  EXPECT_EQ(ByteTool::ToBytes(uint32_t{0x12345678}), (std::array<uint8_t, 4>{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(ByteTool::ToBytes(int32_t{-2}), (std::array<uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
  // From index 1 only 3 of the 4 bytes remain.
  EXPECT_THROW(ByteTool::ReadUInt(ones, 1), std::invalid_argument);
  EXPECT_THROW(ByteTool::ReadInt(ones, -1), std::invalid_argument);
  EXPECT_THROW(ByteTool::ReadInt(std::span<const uint8_t>(), 0), std::invalid_argument);
}

}  // namespace
