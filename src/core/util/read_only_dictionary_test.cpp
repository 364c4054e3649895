#include "core/util/read_only_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ReadOnlyDictionary, ReadsShowTheOwnersDictionaryAndWritesAreRefused) {
  auto owned = std::make_shared<SlotDictionary<int, std::string>>();
  owned->Add(1, "a");
  ReadOnlyDictionary<int, std::string> view(owned);

  try {
    view.Add(2, "b");
    ADD_FAILURE() << "write went through";
  } catch (const NotSupportedError& e) {
    EXPECT_STREQ(e.what(), "This dictionary is read-only");
  }
  EXPECT_THROW(view.Remove(1), NotSupportedError);
  EXPECT_THROW(view.Clear(), NotSupportedError);
  EXPECT_THROW(view.Set(1, "z"), NotSupportedError);
  EXPECT_EQ(view.Count(), 1);
  EXPECT_EQ(view[1], "a");

  owned->Add(2, "b");
  EXPECT_TRUE(view.ContainsKey(2));
  EXPECT_TRUE(view.Contains({2, "b"}));
  EXPECT_FALSE(view.Contains({2, "a"}));
  std::string value;
  EXPECT_FALSE(view.TryGetValue(3, value));
  EXPECT_THROW(view[3], std::out_of_range);
  EXPECT_TRUE(view.IsReadOnly());

  std::vector<std::pair<int, std::string>> copied(3);
  view.CopyTo(copied, 1);
  EXPECT_EQ(copied, (std::vector<std::pair<int, std::string>>{{0, ""}, {1, "a"}, {2, "b"}}));
  EXPECT_THROW(view.CopyTo(copied, 2), std::out_of_range);

  std::vector<int> keys;
  for (const auto& kv : view) keys.push_back(kv.first);
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
}

}  // namespace
