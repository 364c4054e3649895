#include "core/util/hotfix_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace es = engine::script;

namespace {

class OutProbe {
 public:
  // One result and two out parameters around a by-value one.
  bool Split(const std::string& text, int32_t& head, int32_t keep, std::string& tail) {
    HOTFIX_RET(OutProbe, Split, text, head, keep, tail);
    head = static_cast<int32_t>(text.size());
    tail = text;
    return keep > 0;
  }
  static void Fill(std::vector<int32_t>& list, int32_t& count) {
    HOTFIX_STATIC_VOID(OutProbe, Fill, list, count);
    list.push_back(7);
    count = 1;
  }
};

// A replacement written natively: records what it got and answers fixed results.
class FixedTarget : public es::IHookTarget {
 public:
  explicit FixedTarget(std::vector<es::Value> answer) : answer_(std::move(answer)) {}
  es::Value Call(std::span<const es::Value> args) override {
    seen.assign(args.begin(), args.end());
    return answer_.empty() ? es::Value() : answer_.front();
  }
  std::vector<es::Value> CallAll(std::span<const es::Value> args) override {
    seen.assign(args.begin(), args.end());
    return answer_;
  }
  std::vector<es::Value> seen;

 private:
  std::vector<es::Value> answer_;
};

class HotfixOutParamTest : public ::testing::Test {
 protected:
  ~HotfixOutParamTest() override { es::HookRegistry::ClearAll(); }
};

TEST_F(HotfixOutParamTest, ResultComesFirstThenEachOutValueInParameterOrder) {
  OutProbe probe;
  int32_t head = 0;
  std::string tail;
  EXPECT_FALSE(probe.Split("abc", head, 0, tail));
  EXPECT_EQ(head, 3);

  auto target = std::make_shared<FixedTarget>(std::vector<es::Value>{es::Value(true), es::Value(42), es::Value("z")});
  ASSERT_TRUE(es::HookRegistry::Fill("OutProbe", "__Hotfix_Split", target));
  head = 5;
  EXPECT_TRUE(probe.Split("abc", head, -1, tail));
  EXPECT_EQ(head, 42);
  EXPECT_EQ(tail, "z");
  // Receiver, then every argument as it came in.
  ASSERT_EQ(target->seen.size(), 5u);
  EXPECT_EQ(es::FromValue<OutProbe*>(target->seen[0]), &probe);
  EXPECT_EQ(es::FromValue<std::string>(target->seen[1]), "abc");
  EXPECT_EQ(es::FromValue<int32_t>(target->seen[2]), 5);
  EXPECT_EQ(es::FromValue<int32_t>(target->seen[3]), -1);
}

TEST_F(HotfixOutParamTest, MissingOutValuesLeaveTheArgumentsAsTheyWere) {
  auto target = std::make_shared<FixedTarget>(std::vector<es::Value>{es::Value(false), es::Value(9)});
  ASSERT_TRUE(es::HookRegistry::Fill("OutProbe", "__Hotfix_Split", target));
  OutProbe probe;
  int32_t head = 1;
  std::string tail = "kept";
  EXPECT_FALSE(probe.Split("abc", head, 1, tail));
  EXPECT_EQ(head, 9);
  EXPECT_EQ(tail, "kept");
}

TEST_F(HotfixOutParamTest, MethodWithoutResultTakesOutValuesFromTheFirstResult) {
  std::vector<int32_t> filled{1, 2};
  es::Value handle = es::ToValue(filled);  // a native value crosses as a handle of its type
  auto target = std::make_shared<FixedTarget>(std::vector<es::Value>{handle, es::Value(2)});
  ASSERT_TRUE(es::HookRegistry::Fill("OutProbe", "__Hotfix_Fill", target));
  std::vector<int32_t> list;
  int32_t count = 0;
  OutProbe::Fill(list, count);
  EXPECT_EQ(list, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(count, 2);
}

}  // namespace
