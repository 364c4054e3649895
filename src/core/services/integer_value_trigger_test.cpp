/*
 * Checks the counting trigger and ChangeValueTrigger by recording what their callbacks receive and
 * comparing the whole sequence, so a missing, extra or misplaced call shows up as well as a wrong
 * number.
 */
#include "core/services/integer_value_trigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/change_value_trigger.h"

namespace {

// The lambda holds this object's address, so a Recorded must stay where it was built and not be
// copied or moved. totals is declared before trigger, so it exists before a callback could push
// into it.
struct Recorded {
  std::vector<std::int32_t> totals;
  IntegerValueTrigger trigger{[this](std::int32_t v) { totals.push_back(v); }};
};

TEST(IntegerValueTrigger, CountsNamesAndTotals) {
  Recorded r;
  std::vector<std::int32_t> talk;
  r.trigger.AddValue("TALK", [&talk](std::int32_t n) { talk.push_back(n); });
  r.trigger.AddValue("TALK");  // keeps the earlier callback
  r.trigger.AddValue("QUEST");
  EXPECT_EQ(r.trigger.GetValue(), 3);
  ASSERT_NE(r.trigger.Find("TALK"), nullptr);
  EXPECT_EQ(r.trigger.Find("TALK")->number, 2);

  r.trigger.SubtractValue("TALK");
  r.trigger.SubtractValue("TALK");
  EXPECT_EQ(r.trigger.Find("TALK"), nullptr);
  // Two adds give 1, 2 and two releases give 1, 0, so the name's callback still runs for the
  // release that drops the name.
  EXPECT_EQ(talk, (std::vector<std::int32_t>{1, 2, 1, 0}));

  const auto callsBefore = r.totals.size();
  r.trigger.SubtractValue("TALK");  // holds no count: ignored without any callback
  EXPECT_EQ(r.totals.size(), callsBefore);
  EXPECT_EQ(r.trigger.GetValue(), 1);
  EXPECT_EQ(r.totals, (std::vector<std::int32_t>{1, 2, 3, 2, 1}));
}

TEST(IntegerValueTrigger, EmptyNamesAndResetTotals) {
  Recorded r;
  r.trigger.AddValue("");
  EXPECT_EQ(r.trigger.GetValue(), 1);
  r.trigger.SubtractValue("");
  r.trigger.SubtractValue("");  // total already 0
  EXPECT_EQ(r.totals, (std::vector<std::int32_t>{1, 0}));

  r.trigger.AddValue("HOLD");
  // Sets the total to 0 without a callback while HOLD keeps its count of 1, so the last recorded
  // total below is still the 1 from AddValue.
  r.trigger.SetValue(0);
  r.trigger.SubtractValue("HOLD");  // ignored: the total is 0
  ASSERT_NE(r.trigger.Find("HOLD"), nullptr);
  EXPECT_EQ(r.trigger.Find("HOLD")->number, 1);
  EXPECT_EQ(r.totals.back(), 1);
}

TEST(IntegerValueTrigger, RefusesAMissingChangeCallback) {
  EXPECT_THROW(IntegerValueTrigger(nullptr), std::invalid_argument);
}

TEST(ChangeValueTrigger, CallsOnlyOnADifferentValue) {
  std::vector<int> calls;
  ChangeValueTrigger<int> t([&calls](const int& v) { calls.push_back(v); });
  // The int trigger starts from 0, so setting 0 is no change and makes no call.
  t.SetVal(0);
  t.SetVal(3);
  t.SetVal(3);
  t.SetVal(-1);
  EXPECT_EQ(calls, (std::vector<int>{3, -1}));

  // A null callback is accepted here, unlike in IntegerValueTrigger, and the value is still kept.
  ChangeValueTrigger<std::string> silent(nullptr);
  silent.SetVal("a");
  EXPECT_EQ(silent.LastVal(), "a");
}

}  // namespace
