#include "engine/core/slot_dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<int> KeysOf(const engine::SlotDictionary<int, std::string>& d) { return d.Keys(); }

TEST(SlotDictionary, InsertionOrderWithoutRemovals) {
  engine::SlotDictionary<int, std::string> d;
  for (int k : {5, 1, 9, 3}) d.Add(k, std::to_string(k));
  EXPECT_EQ(KeysOf(d), (std::vector<int>{5, 1, 9, 3}));
  EXPECT_FALSE(d.Add(1, "again"));
  EXPECT_EQ(*d.Find(1), "1");
}

TEST(SlotDictionary, InsertAfterRemovalsTakesMostRecentlyFreedSlot) {
  engine::SlotDictionary<int, std::string> d;
  for (int k : {1, 2, 3, 4}) d.Add(k, "");
  d.Remove(2);
  d.Remove(4);
  d.Add(10, "");  // takes 4's slot (freed last)
  d.Add(11, "");  // takes 2's slot
  d.Add(12, "");  // appended
  EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 11, 3, 10, 12}));
  d.Set(3, "x");  // an existing key keeps its slot
  EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 11, 3, 10, 12}));
  EXPECT_EQ(d.Count(), 5u);
  d.Clear();
  d.Add(7, "");
  EXPECT_EQ(KeysOf(d), (std::vector<int>{7}));
}

}  // namespace
