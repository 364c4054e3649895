#include "core/util/tuple.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace {

using Text = std::optional<std::string>;
using TextPair = Tuple<Text, Text>;

TEST(Tuple, PairsCompareItemByItemWithAbsentItems) {
  auto a = Tuple<>::Create(1, std::string("x"));
  auto b = Tuple<>::Create(1, std::string("x"));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(a != Tuple<>::Create(2, std::string("x")));

  TextPair none(std::nullopt, std::nullopt);
  EXPECT_TRUE((none == TextPair(std::nullopt, std::nullopt)));
  EXPECT_FALSE((none == TextPair(Text("x"), std::nullopt)));

  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_FALSE(a.Equals(static_cast<const Tuple<int, std::string>*>(nullptr)));
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(Tuple<>::Create(1, 2)));                    // other element types
  EXPECT_FALSE(a.Equals(Tuple<>::Create(1, std::string("x"), 3)));  // other size
}

TEST(Tuple, HashWrapsInThirtyTwoBits) {
  EXPECT_EQ(Tuple<>::Create(0, 0).GetHashCode(), 8993);
  EXPECT_EQ(Tuple<>::Create(2, 5).GetHashCode(), 8993 + 23 * 2 + 5);
  // An unsigned item hashes as its bits read signed; the sum wraps.
  const std::uint32_t big = 0xFFFFFFFFu;
  const auto expected = static_cast<std::int32_t>(17u * 23u * 23u + 23u * big + 1u);
  EXPECT_EQ(Tuple<>::Create(big, 1u).GetHashCode(), expected);
  EXPECT_EQ(TextPair(std::nullopt, std::nullopt).GetHashCode(), 8993);

  std::unordered_set<Tuple<int, int>> set{Tuple<>::Create(1, 2), Tuple<>::Create(1, 2)};
  EXPECT_EQ(set.size(), 1u);
}

TEST(Tuple, TextFormOfAPair) {
  EXPECT_EQ((Tuple<int, Text>(3, std::nullopt).ToString()), "Tuple(3, )");
  EXPECT_EQ(Tuple<>::Create(std::string("pet"), true).ToString(), "Tuple(pet, True)");
}

TEST(Tuple, UnpackHandsOutTheItemsInOrder) {
  auto t = Tuple<>::Create(1, std::string("two"), 3.5f);
  int a = 0;
  std::string b;
  float c = 0;
  Tuple<>::Unpack(t, a, b, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, "two");
  EXPECT_EQ(c, 3.5f);
  EXPECT_EQ(t.Item3(), 3.5f);

  std::string joined;
  Tuple<>::Create(4, 5, 6, 7).Unpack([&](int w, int x, int y, int z) { joined = fmt::format("{}{}{}{}", w, x, y, z); });
  EXPECT_EQ(joined, "4567");
}

}  // namespace
