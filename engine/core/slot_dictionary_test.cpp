#include "engine/core/slot_dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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

// Long runs of adds, removes and re-adds, under keys that crowd one hash place as well as spread
// ones, keep every lookup and the count equal to a plain map's, and the order that of the slots.
TEST(SlotDictionary, LookupsFollowAPlainMapThroughRemovalsAndGrowth) {
  const struct {
    const char* name;
    std::int64_t stride;  // keys are multiples of it
  } cases[] = {{"counted", 1}, {"power-of-two steps", 1024}, {"wide steps", 1LL << 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SlotDictionary<std::int64_t, int> d;
    std::map<std::int64_t, int> model;
    std::uint32_t draw = 7;
    for (int step = 0; step < 20000; ++step) {
      draw = draw * 1664525u + 1013904223u;
      const std::int64_t key = static_cast<std::int64_t>((draw >> 8) % 600) * c.stride;
      if ((draw & 3u) == 0) {
        EXPECT_EQ(d.Remove(key), model.erase(key) == 1);
      } else {
        EXPECT_EQ(d.Add(key, step), model.emplace(key, step).second);
      }
    }
    ASSERT_EQ(d.Count(), model.size());
    for (std::int64_t k = 0; k < 600; ++k) {
      const auto it = model.find(k * c.stride);
      const int* found = d.Find(k * c.stride);
      ASSERT_EQ(found != nullptr, it != model.end()) << k;
      if (found != nullptr) {
        EXPECT_EQ(*found, it->second);
      }
    }
    std::size_t enumerated = 0;
    for (const auto& kv : d) {
      EXPECT_EQ(model.at(kv.first), kv.second);
      ++enumerated;
    }
    EXPECT_EQ(enumerated, model.size());
  }
}

// A copy is independent of its source; a moved-from dictionary is empty and takes keys again.
TEST(SlotDictionary, CopiesAreIndependentAndAMovedFromOneStartsOver) {
  engine::SlotDictionary<int, std::string> d;
  for (int k : {1, 2, 3}) d.Add(k, std::to_string(k));
  d.Remove(2);
  engine::SlotDictionary<int, std::string> copy = d;
  copy.Add(4, "4");
  EXPECT_EQ(KeysOf(copy), (std::vector<int>{1, 4, 3}));
  EXPECT_EQ(d.Find(4), nullptr);
  engine::SlotDictionary<int, std::string> moved = std::move(d);
  EXPECT_EQ(KeysOf(moved), (std::vector<int>{1, 3}));
  EXPECT_EQ(d.Count(), 0u);  // NOLINT(bugprone-use-after-move): the state after a move is defined
  EXPECT_EQ(d.Find(1), nullptr);
  d.Add(5, "5");
  EXPECT_EQ(KeysOf(d), (std::vector<int>{5}));
  copy = std::move(moved);
  EXPECT_EQ(KeysOf(copy), (std::vector<int>{1, 3}));
  EXPECT_EQ(moved.Count(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(moved.Add(1, "again"));
}

TEST(SlotDictionary, StringKeysAreFoundByValue) {
  engine::SlotDictionary<std::string, int> d;
  for (int i = 0; i < 100; ++i) d.Add("row_" + std::to_string(i), i);
  EXPECT_EQ(*d.Find(std::string("row_42")), 42);
  EXPECT_EQ(d.Find(std::string("row_100")), nullptr);
  d["row_7"] = 70;
  EXPECT_EQ(*d.Find(std::string("row_7")), 70);
  EXPECT_EQ(d.Count(), 100u);
}

TEST(SlotDictionary, EveryChangeTakesAStampNoDictionaryHadBefore) {
  engine::SlotDictionary<int, std::string> d;
  EXPECT_EQ(d.Changes(), 0u);
  std::vector<std::uint64_t> stamps;
  const auto stamp = [&](const char* what) {
    EXPECT_TRUE(stamps.empty() || d.Changes() > stamps.back()) << what;
    stamps.push_back(d.Changes());
  };
  d.Add(1, "a");
  stamp("add");
  EXPECT_FALSE(d.Add(1, "b"));
  EXPECT_EQ(d.Changes(), stamps.back()) << "a refused add changes nothing";
  d.Set(1, "b");
  stamp("set");
  d[2];
  stamp("[] adding");
  d[2] = "c";
  EXPECT_EQ(d.Changes(), stamps.back()) << "a write through the reference is not seen";
  d.Remove(2);
  stamp("remove");
  EXPECT_FALSE(d.Remove(2));
  EXPECT_EQ(d.Changes(), stamps.back());
  d.Clear();
  stamp("clear");
  // The same keys refilled into a fresh dictionary in the old one's place: a new stamp.
  d = engine::SlotDictionary<int, std::string>();
  stamp("move assignment");
  d.Add(1, "a");
  stamp("refill");
  engine::SlotDictionary<int, std::string> other;
  other.Add(1, "a");
  EXPECT_GT(other.Changes(), d.Changes());
  d = other;
  stamp("copy assignment");
}

}  // namespace
