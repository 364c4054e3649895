#include "core/util/fast_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> Items(const FastList<int>& list) {
  std::vector<int> out;
  for (int v : list) out.push_back(v);
  return out;
}

TEST(FastList, NewListHoldsNoStorage) {
  FastList<std::shared_ptr<int>> list;
  EXPECT_EQ(list.size, 0);
  EXPECT_FALSE(list.buffer.has_value());
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_FALSE(list.Contains(nullptr));
  EXPECT_FALSE(list.Remove(nullptr));
  list.RemoveAt(0);
  EXPECT_THROW(list[0], std::out_of_range);
  for (auto& item : list) ADD_FAILURE() << item;
}

TEST(FastList, GrowthDoublesFromThirtyTwoAndToArrayTrims) {
  FastList<int> list;
  list.Add(0);
  EXPECT_EQ(list.Capacity(), 32);
  for (int i = 1; i < 33; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);
  for (int i = 33; i < 40; ++i) list.Add(i);

  std::vector<int> array = list.ToArray();
  EXPECT_EQ(array.size(), 40u);
  EXPECT_EQ(array, Items(list));
  EXPECT_EQ(list.Capacity(), 40);
  list.Add(40);
  EXPECT_EQ(list.Capacity(), 80);
  EXPECT_EQ(list[40], 40);

  FastList<int> empty;
  EXPECT_TRUE(empty.ToArray().empty());
  EXPECT_TRUE(empty.buffer.has_value());  // empty storage, not absent
  empty.Add(1);
  EXPECT_EQ(empty.Capacity(), 32);
}

TEST(FastList, ClearKeepsStorageAndReleaseDropsIt) {
  FastList<int> list;
  list.Add(7);
  list.Clear();
  EXPECT_EQ(list.size, 0);
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_EQ(list[0], 7);  // a stale slot reads without complaint
  EXPECT_THROW(list[32], std::out_of_range);
  list.Release();
  EXPECT_FALSE(list.buffer.has_value());
}

TEST(FastList, InsertAndRemoveKeepTheOrder) {
  FastList<int> list;
  list.Add(1);
  list.Add(2);
  list.Insert(list.size, 3);
  list.Insert(list.size + 5, 4);
  list.Insert(0, 0);
  list.Insert(2, 2);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 2, 3, 4}));
  EXPECT_TRUE(list.Remove(2));
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(list.Remove(9));
  list.RemoveAt(0);
  list.RemoveAt(10);
  EXPECT_EQ(list.Pop(), 4);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(list.Contains(3));
  EXPECT_FALSE(list.Contains(4));
  EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW(list.Insert(-1, 0), std::out_of_range);
  EXPECT_EQ(list.size, 3);
}

TEST(FastList, SortIsStable) {
  FastList<std::pair<int, char>> list;
  for (auto p : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}}) list.Add(p);
  list.Sort([](const auto&, const auto&) { return 0; });
  EXPECT_EQ(list.ToArray(), (std::vector<std::pair<int, char>>{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}}));
  list.Sort([](const auto& x, const auto& y) { return x.first - y.first; });
  EXPECT_EQ(list.ToArray(), (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}, {3, 'e'}}));
  list.Sort([](const auto& x, const auto& y) { return y.first - x.first; });
  EXPECT_EQ(list.ToArray(), (std::vector<std::pair<int, char>>{{3, 'e'}, {2, 'a'}, {2, 'c'}, {1, 'b'}, {1, 'd'}}));
}

TEST(FastList, WalkReachesElementsAppendedDuringIt) {
  FastList<int> list;
  for (int i = 0; i < 31; ++i) list.Add(i);
  std::vector<int> seen;
  for (int v : list) {
    seen.push_back(v);
    if (v == 0) {
      list.Add(100);  // fills the storage
      list.Add(101);  // grows it under the walk
    }
  }
  EXPECT_EQ(seen.size(), 33u);
  EXPECT_EQ(seen.back(), 101);
}

}  // namespace
