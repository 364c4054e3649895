#include "core/util/random_tool.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/util/random_source.h"
#include "core/util/random_weight.h"
#include "engine/core/slot_dictionary.h"

namespace {

// Plays back scripted draws and records each range asked for.
class ScriptedSource final : public IRandomSource {
 public:
  explicit ScriptedSource(std::deque<int32_t> draws, std::vector<std::pair<int32_t, int32_t>>* asked = nullptr)
      : draws_(std::move(draws)), asked_(asked) {}
  int32_t Range(int32_t min, int32_t max) override {
    if (asked_ != nullptr) asked_->emplace_back(min, max);
    EXPECT_FALSE(draws_.empty()) << "unexpected draw";
    if (draws_.empty()) return min;
    const int32_t v = draws_.front();
    draws_.pop_front();
    EXPECT_TRUE(v >= min && v < max) << v << " outside [" << min << ", " << max << ")";
    return v;
  }
  double NextDouble() override { return 0.25; }

 private:
  std::deque<int32_t> draws_;
  std::vector<std::pair<int32_t, int32_t>>* asked_;
};

TEST(RandomSource, SeededDrawsRepeatAndDefaultDrawsDiffer) {
  RandomSource::Seed(7);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomSource::Range(0, 1000000));
  RandomSource::Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomSource::Range(0, 1000000), first[static_cast<std::size_t>(i)]);

  // Back-to-back draws from the clock-seeded source within one tick still differ.
  RandomSource::Replace(nullptr);
  const double a = RandomSource::NextDouble();
  const double b = RandomSource::NextDouble();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a >= 0.0 && a < 1.0);
  EXPECT_EQ(RandomSource::Range(4, 4), 4);
  EXPECT_EQ(RandomSource::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(RandomTool, GetRandValueIncludesBothEnds) {
  std::vector<std::pair<int32_t, int32_t>> asked;
  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{1}, &asked));
  EXPECT_EQ(RandomTool::GetRandValue(3, 3), 3);
  EXPECT_EQ(RandomTool::GetRandValue(5, 2), 5);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(RandomTool::GetRandValue(0, 1), 1);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));

  RandomSource::Seed(11);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomTool::GetRandValue(0, 1));
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1}));
}

TEST(RandomTool, ListAndDictionaryPicks) {
  EXPECT_EQ(RandomTool::GetListValue(std::vector<int>{}), 0);
  EXPECT_EQ(RandomTool::GetListValue(static_cast<const std::vector<std::string>*>(nullptr)), "");
  EXPECT_EQ(RandomTool::GetDictKey(std::map<int, int>{}), 0);

  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{2, 0, 1}));
  EXPECT_EQ(RandomTool::GetListValue(std::vector<std::string>{"a", "b", "c"}), "c");
  // Keys and values are taken in the dictionary's enumeration order: after removing 10, key 40
  // takes the freed first slot.
  engine::SlotDictionary<int, std::string> dict;
  dict.Add(10, "ten");
  dict.Add(20, "twenty");
  dict.Add(30, "thirty");
  dict.Remove(10);
  dict.Add(40, "forty");
  EXPECT_EQ(RandomTool::GetDictKey(dict), 40);
  EXPECT_EQ(RandomTool::GetDictValue(&dict), "twenty");
}

TEST(RandomTool, SubsetKeepsInputOrderAndInput) {
  const std::vector<char> list = {'a', 'b', 'c', 'd', 'e'};
  // Removes position 4 of 5, then 0 of 4, then 1 of 3.
  std::vector<std::pair<int32_t, int32_t>> asked;
  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{4, 0, 1}, &asked));
  EXPECT_EQ(RandomTool::GetListNumberValue(list, 2), (std::vector<char>{'b', 'd'}));
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {0, 4}, {0, 3}}));
  EXPECT_EQ(RandomTool::GetListNumberValue(list, 0), list);
  EXPECT_EQ(RandomTool::GetListNumberValue(list, 7), list);
  EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));
}

TEST(RandomTool, ShuffleIsFisherYates) {
  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{}));
  std::vector<int> none;
  std::vector<int> one = {9};
  RandomTool::Shuffle(none);
  RandomTool::Shuffle(one);  // the scripted source fails the test on any draw
  EXPECT_EQ(one, std::vector<int>{9});

  std::vector<std::pair<int32_t, int32_t>> asked;
  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{0, 1, 0}, &asked));
  std::vector<int> list = {1, 2, 3, 4};
  RandomTool::Shuffle(list);  // swap(0,3) -> 4 2 3 1; swap(1,2) -> 4 3 2 1; swap(0,1) -> 3 4 2 1
  EXPECT_EQ(list, (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {0, 3}, {0, 2}}));
}

TEST(RandomWeight, EachValueWinsInProportionToItsWeight) {
  RandomWeight<std::string> picker;
  picker.AddValue(1, "rare");
  picker.AddValue(3, "common");
  EXPECT_EQ(picker.weightTotalNum, 4);
  EXPECT_EQ(picker.weightList, (std::vector<int32_t>{1, 4}));
  RandomSource::Replace(std::make_unique<ScriptedSource>(std::deque<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(picker.NextValue(), "rare");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(picker.NextValue(), "common");

  RandomSource::Seed(3);
  int rare = 0;
  for (int i = 0; i < 4000; ++i) rare += picker.NextValue() == "rare" ? 1 : 0;
  EXPECT_NEAR(rare, 1000, 120);
  EXPECT_THROW(RandomWeight<int>().NextValue(), std::logic_error);
}

}  // namespace
