#include "engine/native/native_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace {

// Joins the text without escaping, so data must not contain quotes or backslashes.
std::string Request(int mainId, int subId, int callback, const std::string& data = "") {
  return "{\"mainId\":" + std::to_string(mainId) + ",\"subId\":" + std::to_string(subId) +
         ",\"callback\":" + std::to_string(callback) + ",\"data\":\"" + data + "\"}";
}

class NativeSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed anew for each test, so answers land in this fixture's own vector.
    native().SetMessageTarget([this](const std::string& text) { got.push_back(text); });
  }
  // Fetched at each use and not kept, because the instance can be deleted and built again through
  // the instance registry.
  static engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }
  std::vector<std::string> got;
  engine::ManualClock clock;
};

TEST_F(NativeSdkTest, AnswersByRuleAtOnceLaterOrNever) {
  native().SetRule(1, 2, engine::NativeRule::Reply("{\"a\":1}"));
  // Due two early updates after the request: the first step below must leave got at 2, the second
  // brings it to 3.
  native().SetRule(1, 3, engine::NativeRule::ReplyLater("later", 2));
  native().SetRule(1, 4, engine::NativeRule::Fail(7, "bad"));
  native().SetRule(1, 5, engine::NativeRule::Silent());

  native().connectGameToSDK(Request(1, 2, 5));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], R"({"errorcode":0,"callback":5,"data":"{\"a\":1}"})");

  native().connectGameToSDK(Request(1, 4, 6));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], R"({"errorcode":7,"callback":6,"data":"bad"})");

  native().connectGameToSDK(Request(1, 3, 7));
  native().connectGameToSDK(Request(1, 5, 8));
  native().connectGameToSDK(Request(9, 9, 9));  // no rule: the default is silent
  EXPECT_EQ(got.size(), 2u);
  clock.Step();
  EXPECT_EQ(got.size(), 2u);
  clock.Step();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], R"({"errorcode":0,"callback":7,"data":"later"})");
  // Further steps show that a delayed answer comes only once and that the silent rules stay
  // silent.
  clock.StepFrames(3);
  EXPECT_EQ(got.size(), 3u);
  // All five requests are on record, including the two that got no answer.
  EXPECT_EQ(native().Requests().size(), 5u);
  ASSERT_NE(native().LastRequest(1, 3), nullptr);
  EXPECT_EQ(native().LastRequest(1, 3)->callback, 7);
}

TEST_F(NativeSdkTest, AHeldRequestWaitsUntilItsOwnerAnswersItByCallback) {
  native().SetRule(3, 2, engine::NativeRule::Hold());
  native().connectGameToSDK(Request(3, 2, 11, "first"));
  native().connectGameToSDK(Request(3, 2, 12, "second"));
  clock.StepFrames(5);
  EXPECT_TRUE(got.empty()) << "held: no answer by itself";
  ASSERT_EQ(native().HeldRequests().size(), 2u);
  ASSERT_NE(native().LatestHeld(3, 2), nullptr);
  // Both requests have the same ids, so the newer one, callback 12, is found.
  EXPECT_EQ(native().LatestHeld(3, 2)->callback, 12);
  EXPECT_EQ(native().LatestHeld(3, 9), nullptr);

  EXPECT_FALSE(native().AnswerHeld(99, {0, ""})) << "no request of that callback is held";
  EXPECT_TRUE(got.empty());
  // Answers may be given in any order: the second request goes first here, and 11 is still held
  // afterwards.
  EXPECT_TRUE(native().AnswerHeld(12, {0, "{}"}));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], R"({"errorcode":0,"callback":12,"data":"{}"})");
  EXPECT_FALSE(native().AnswerHeld(12, {0, "{}"})) << "answered once";
  EXPECT_TRUE(native().AnswerHeld(11, {1, "cancelled"}));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], R"({"errorcode":1,"callback":11,"data":"cancelled"})");
  EXPECT_TRUE(native().HeldRequests().empty());
  native().ClearRules();
}

TEST_F(NativeSdkTest, ComputedAnswerSeesTheRequestAndNoSerialGetsNoAnswer) {
  // No rule is set for (2, 7), so the default rule computes the answer.
  native().SetDefaultRule(engine::NativeRule::Compute([](const engine::NativeRequest& r) {
    return engine::NativeAnswer{0, "echo:" + r.data};
  }));
  native().connectGameToSDK(Request(2, 7, 3, "x"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], R"({"errorcode":0,"callback":3,"data":"echo:x"})");

  // Callback -1 is recorded but returns before a rule is looked up, so Requests() grows to 2 while
  // got stays at 1.
  native().connectGameToSDK(Request(2, 7, -1, "y"));
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(native().Requests().size(), 2u);
}

TEST_F(NativeSdkTest, PushUsesTheMessageKeyAndCanWaitFrames) {
  // No delay is given, so this one arrives inside the call, with 4 as its errorcode. The next
  // waits one step, and its key is 6 * 100000 + 6 = 600006.
  native().Push(6, 2, "{}", 4);
  native().Push(6, 6, "", 0, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], R"({"errorcode":4,"callback":600002,"data":"{}"})");
  clock.Step();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], R"({"errorcode":0,"callback":600006,"data":""})");
}

TEST_F(NativeSdkTest, BadInputIsRefusedAndLosesNothing) {
  // Must exist before the bad input is sent, as it collects only what is logged during its
  // lifetime.
  engine::log::Capture log;
  native().connectGameToSDK("not json");
  // Valid JSON, but the callback is a string, and ids are not converted from text.
  native().connectGameToSDK(R"({"mainId":1,"subId":2,"callback":"5","data":""})");
  EXPECT_TRUE(native().Requests().empty());
  EXPECT_TRUE(log.Contains("native sdk: request dropped"));

  ASSERT_TRUE(native().LoadRules(R"([{"mainId":1,"subId":2,"data":{"k":"v"}},
                                     {"mainId":1,"subId":3,"errorcode":2,"when":"later","frames":1}])"));
  // The first item is valid and the second is not. Neither is taken over, so (1, 2) still answers
  // with {"k":"v"} below and not with "replaced".
  EXPECT_FALSE(native().LoadRules(R"([{"mainId":1,"subId":2,"data":"replaced"},{"mainId":1,"when":"soon"}])"));
  EXPECT_TRUE(log.Contains("native sdk: rules refused"));

  native().connectGameToSDK(Request(1, 2, 1));
  native().connectGameToSDK(Request(1, 3, 2));
  // The answer for (1, 2) is already there; the one for (1, 3) has a delay of one frame and needs
  // this step.
  clock.Step();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], R"({"errorcode":0,"callback":1,"data":"{\"k\":\"v\"}"})");
  EXPECT_EQ(got[1], R"({"errorcode":2,"callback":2,"data":""})");
}

TEST_F(NativeSdkTest, FunctionRequestsAnswerTheirOwnTarget) {
  std::vector<std::string> funcGot;
  native().SetFuncTarget([&](const std::string& text) { funcGot.push_back(text); });
  // The extra member follows type and succ in the text, the order the comparison below relies on.
  native().SetFuncRule("login", engine::NativeFuncRule::Reply({engine::NativeFuncRule::Result("loginResult", true, R"({"userId":"u1"})")}));
  native().SetFuncRule("pay", engine::NativeFuncRule::ReplyLater({engine::NativeFuncRule::Result("payResult", false)}, 2));

  native().connectGameToSDK(R"({"func":"login","loginType":""})");
  native().connectGameToSDK(R"({"func":"pay","price":"499"})");
  native().connectGameToSDK(R"({"func":"logout"})");  // no rule: no answer
  ASSERT_EQ(funcGot.size(), 1u);
  EXPECT_EQ(funcGot[0], R"({"type":"loginResult","succ":"true","userId":"u1"})");
  clock.Step();
  EXPECT_EQ(funcGot.size(), 1u);
  clock.Step();
  ASSERT_EQ(funcGot.size(), 2u);
  EXPECT_EQ(funcGot[1], R"({"type":"payResult","succ":"false"})");
  // Function requests never reach the envelope side.
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(native().Requests().empty());
  // The unanswered logout counts too, since function requests are recorded before their rule is
  // looked up.
  ASSERT_EQ(native().FuncRequests().size(), 3u);
  ASSERT_NE(native().LastFuncRequest("pay"), nullptr);
  // The whole text is kept, so members other than func, such as the price, can still be checked.
  EXPECT_EQ(native().LastFuncRequest("pay")->raw, R"({"func":"pay","price":"499"})");

  native().SetInstalledPackages({"com.example.app"});
  EXPECT_EQ(native().IsInstallApk("com.example.app"), 1);
  EXPECT_EQ(native().IsInstallApk("com.other"), 0);
}

}  // namespace
