/*
 * Pins down what the CollectionTool helpers do with missing keys, repeated keys and null pointers.
 * Most checks run on a SlotDictionary and compare its contents in enumeration order. A plain
 * unordered_map and a vector show that the same AddOrUpdate calls also work on other containers.
 */
#include "core/util/collection_tool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Dict = SlotDictionary<std::uint32_t, std::string>;

// Copies the entries in enumeration order, so comparing the result checks slot order as well as
// contents.
std::vector<std::pair<std::uint32_t, std::string>> Pairs(const Dict& d) {
  std::vector<std::pair<std::uint32_t, std::string>> out;
  for (const auto& kv : d) out.emplace_back(kv.first, kv.second);
  return out;
}

TEST(CollectionTool, UpdatesAndDeletesNeverFailOnPresenceOrAbsence) {
  Dict d;
  CollectionTool::AddOrUpdate(d, 1u, std::string("a"));
  CollectionTool::AddOrUpdate(d, 2u, std::string("b"));
  // Updating key 1 replaces its value in place, so it still enumerates before key 2.
  CollectionTool::AddOrUpdate(d, 1u, std::string("c"));
  EXPECT_EQ(Pairs(d), (decltype(Pairs(d)){{1, "c"}, {2, "b"}}));
  CollectionTool::Delete(d, 9u);
  CollectionTool::Delete(d, 1u);
  EXPECT_EQ(Pairs(d), (decltype(Pairs(d)){{2, "b"}}));
  EXPECT_EQ(CollectionTool::SafeGetValue(d, 5u), "");

  std::unordered_map<std::uint64_t, float> plain;
  CollectionTool::AddOrUpdate(plain, 7ull, 1.5f);
  CollectionTool::AddOrUpdate(plain, 7ull, 2.5f);
  EXPECT_EQ(CollectionTool::SafeGetValue(plain, 7ull), 2.5f);
  EXPECT_EQ(CollectionTool::SafeGetValue(plain, 8ull), 0.0f);

  std::vector<int> list{3, 1};
  CollectionTool::AddOrUpdate(list, 1);
  // For a list the element is its own key: 1 is already there and changes nothing, while 2 is
  // appended.
  CollectionTool::AddOrUpdate(list, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

TEST(CollectionTool, DeleteNoInListKeepsOnlyListedKeys) {
  Dict d;
  for (std::uint32_t k : {1u, 2u, 3u}) d.Add(k, "v");
  // A null list means no filter, unlike the empty list below, which removes every entry. The
  // template arguments are spelled out because nullptr gives nothing to deduce them from.
  CollectionTool::DeleteNoInList<Dict, std::uint32_t>(d, nullptr);
  EXPECT_EQ(d.Count(), 3u);
  const std::vector<std::uint32_t> keep{3, 1, 8};
  CollectionTool::DeleteNoInList(d, &keep);
  // Key 8 is listed but absent and is not created. The order stays that of the dictionary, not of
  // the list.
  EXPECT_EQ(d.Keys(), (std::vector<std::uint32_t>{1, 3}));
  const std::vector<std::uint32_t> none;
  CollectionTool::DeleteNoInList(d, &none);
  EXPECT_TRUE(d.Empty());
}

TEST(CollectionTool, GetKeyByValueFollowsEnumerationOrder) {
  Dict d;
  d.Add(5, "x");
  d.Add(6, "same");
  d.Add(7, "y");
  d.Remove(5);
  d.Add(9, "same");  // takes the freed first slot, so it enumerates first
  EXPECT_EQ(CollectionTool::GetKeyByValue(d, std::string("same")), 9u);
  // Without a match the result is 0, so a real key 0 could not be told apart from a miss.
  EXPECT_EQ(CollectionTool::GetKeyByValue(d, std::string("none")), 0u);
}

TEST(CollectionTool, MergeChoosesWhoseValuesWin) {
  auto make = [](std::initializer_list<std::pair<std::uint32_t, const char*>> pairs) {
    Dict d;
    for (auto [k, v] : pairs) d.Add(k, v);
    return d;
  };
  Dict one = make({{1, "a"}, {2, "b"}});
  Dict two = make({{2, "c"}, {3, "d"}});
  CollectionTool::Merge(one, &two, true);
  EXPECT_EQ(Pairs(one), (decltype(Pairs(one)){{1, "a"}, {2, "c"}, {3, "d"}}));
  // With true the second dictionary's "c" wins for key 2 and that dictionary stays whole.
  EXPECT_EQ(two.Count(), 2u);

  one = make({{1, "a"}, {2, "b"}});
  two = make({{2, "c"}, {3, "d"}});
  CollectionTool::Merge(one, &two, false);
  EXPECT_EQ(Pairs(one), (decltype(Pairs(one)){{1, "a"}, {2, "b"}, {3, "d"}}));
  // With false the first dictionary keeps "b", and the shared key 2 is taken out of the second,
  // leaving only the entry that was new.
  EXPECT_EQ(Pairs(two), (decltype(Pairs(two)){{3, "d"}}));

  CollectionTool::Merge(one, static_cast<Dict*>(nullptr), true);
  EXPECT_EQ(one.Count(), 3u);
}

}  // namespace
