#include "config/framework/config_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two column keys one letter apart, asked for the second while the reading position points at the
// first: a key compared short of its full length would answer the first column.
TEST(ConfigHeaderTest, KeysOneLetterApartAreDifferentColumnsAtEveryLength) {
  for (const std::size_t length : {1u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 15u, 16u, 17u, 24u, 31u}) {
    for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      std::string first(length, 'k');
      for (std::size_t i = 0; i < length; ++i) first[i] = static_cast<char>('a' + i % 26);
      std::string second = first;
      second[at] = 'Z';
      const ConfigHeader header({first, second});
      const std::string asked = second;  // a copy: the key is found by its letters, not its storage
      EXPECT_EQ(header.IndexOf(asked), 1u) << length << " letters, apart at " << at;
      EXPECT_EQ(header.IndexOf(std::string(first)), 0u) << length << " letters, apart at " << at;
      EXPECT_FALSE(header.IndexOf(first + "x")) << length;
      EXPECT_FALSE(header.IndexOf(first.substr(0, length - 1))) << length;
    }
  }
}

}  // namespace
