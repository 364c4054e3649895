#include "config/framework/row_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

struct Row {
  std::array<char, 200> cells{};
  int id = 0;
};

// A small table's rows sit in a block near their own size; a large table's blocks hold little
// beyond its rows. Every row keeps its value while the others are made.
TEST(RowBlocksTest, BlocksGrowWithTheLoadSoASmallTableTakesLittle) {
  struct Case {
    int rows;
    std::size_t atMost;  // bytes of blocks
  };
  // A row with its share count and piece header is under 300 bytes.
  const Case cases[] = {{1, 4 * 1024}, {10, 4 * 1024}, {100, 64 * 1024}, {5000, 2 * 5000 * 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    std::vector<std::shared_ptr<Row>> rows;
    {
      RowBlocks blocks;
      for (int i = 0; i < c.rows; ++i) {
        rows.push_back(std::allocate_shared<Row>(RowBlocks::Allocator<Row>(blocks)));
        rows.back()->id = i;
        rows.back()->cells.fill(static_cast<char>(i));
      }
      EXPECT_LE(blocks.BlockBytes(), c.atMost);
      EXPECT_GE(blocks.BlockBytes(), static_cast<std::size_t>(c.rows) * sizeof(Row));
    }
    // The rows outlive the load that made them.
    for (int i = 0; i < c.rows; ++i) {
      ASSERT_EQ(rows[static_cast<std::size_t>(i)]->id, i);
      ASSERT_EQ(rows[static_cast<std::size_t>(i)]->cells.back(), static_cast<char>(i));
    }
  }
}

}  // namespace
