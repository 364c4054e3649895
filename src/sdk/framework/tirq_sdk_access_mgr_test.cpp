/*
 * Drives the bridge from both ends: requests go out through the access manager and are read back
 * from the NativeSdk request list, while replies are fed in as envelope text. The handlers append
 * to one Seen record, so a single comparison shows which handler ran, in what order and with what
 * data. Managers are reached through _TirqSingleton, and the expected serials rely on a reply
 * registry that is empty and starts at 1. The last two tests exercise the typed getters and the
 * record reader without the bridge.
 */
#include "sdk/framework/tirq_sdk_access_mgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "sdk/framework/tirq_callback_sys_mgr.h"
#include "sdk/framework/tirq_sdk_call_back_dealer_mgr.h"
#include "sdk/framework/tirq_sdk_receiver.h"
#include "sdk/framework/tirq_sdk_to_game_dealer_mgr.h"
#include "sdk/framework/tirq_singleton.h"

namespace TirqSDKFrameWork {
namespace {

struct Seen {
  // One entry per handler call, prefixed suc:, fail: or sdk:, so comparing the vector checks
  // route, order and payload together.
  std::vector<std::string> calls;
};

class RecordingDealer final : public _ITirqSDKCallbackDealer {
 public:
  explicit RecordingDealer(Seen& seen, bool throws = false) : _seen(seen), _throws(throws) {}
  void onSuc(const std::string& data) override {
    _seen.calls.push_back("suc:" + data);
    // The call is recorded before the throw, so a handler that ran and failed can be told from one
    // that was not reached.
    if (_throws) throw std::runtime_error("handler broke");
  }
  void onFail(std::int32_t code, const std::string& data) override {
    _seen.calls.push_back("fail:" + std::to_string(code) + ":" + data);
  }

 private:
  Seen& _seen;
  bool _throws;
};

class RecordingToGame final : public _ITirqSDKToGameDealer {
 public:
  explicit RecordingToGame(Seen& seen) : _seen(seen) {}
  void sdkToGame(const std::string& data) override { _seen.calls.push_back("sdk:" + data); }

 private:
  Seen& _seen;
};

class Body final : public ITirqSDKRequestData {
 public:
  nlohmann::ordered_json toJson() const override {
    nlohmann::ordered_json j;
    // "b" is set before "a" on purpose: ordered_json keeps insertion order, while plain
    // nlohmann::json would sort the keys.
    j["b"] = 2;
    j["a"] = "x\"y";
    j["n"] = nullptr;
    return j;
  }
};

// The error code comes before the callback number; both are int32, so swapped arguments would
// still compile.
std::string Answer(std::int32_t errorcode, std::int32_t callback, const std::string& data) {
  return engine::NativeSdk::MakeAnswerText(errorcode, callback, data);
}

class AccessMgrTest : public ::testing::Test {
 protected:
  _TirqSDKAccessMgr& access() { return _TirqSingleton<_TirqSDKAccessMgr>::instance(); }
  const std::vector<engine::NativeRequest>& sent() { return engine::NativeSdk::Instance().Requests(); }
  Seen seen;
  engine::log::Capture log;
};

constexpr const char* kNoDealer = "TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :null == dealer";

TEST_F(AccessMgrTest, EnvelopeTextsAndSerials) {
  Body body;
  // Without a handler the envelope carries callback -1 and uses up no serial, so the next request
  // still gets 1.
  access().connectGameToSDK(3, 2, nullptr, &body);
  access().connectGameToSDK(1, 10, std::make_unique<RecordingDealer>(seen), nullptr);
  access().connectGameToSDK(255, 0, std::make_unique<RecordingDealer>(seen), nullptr);
  ASSERT_EQ(sent().size(), 3u);
  // The body is JSON text inside a JSON string, so it is escaped twice: the quote in x"y is \" in
  // the body and \\\" in the envelope.
  EXPECT_EQ(sent()[0].raw, R"({"mainId":3,"subId":2,"callback":-1,"data":"{\"b\":2,\"a\":\"x\\\"y\",\"n\":null}"})");
  EXPECT_EQ(sent()[1].raw, R"({"mainId":1,"subId":10,"callback":1,"data":""})");
  EXPECT_EQ(sent()[2].raw, R"({"mainId":255,"subId":0,"callback":2,"data":""})");
  // Of the three requests only the last two brought a handler.
  EXPECT_EQ(_TirqSingleton<_TirqSDKCallBackDealerMgr>::instance().waitingCount(), 2u);
}

TEST_F(AccessMgrTest, RepliesRouteBySerialAndAreReleasedOnceHandled) {
  auto& replies = _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance();
  // Registers directly, without sending, which puts handlers under serials 1 to 5.
  for (int i = 0; i < 5; ++i) replies.regCallback(std::make_unique<RecordingDealer>(seen));
  // Replies arrive out of order, 5 before 4, to show that the serial picks the handler. Code 0
  // leads to onSuc, code 3 to onFail.
  access().connectSDKToGame(Answer(0, 5, "{\"k\":1}"));
  access().connectSDKToGame(Answer(3, 4, "oops"));
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"suc:{\"k\":1}", "fail:3:oops"}));
  EXPECT_FALSE(log.Contains(kNoDealer));

  access().connectSDKToGame(Answer(0, 5, "again"));  // released: a duplicate is logged and dropped
  EXPECT_TRUE(log.Contains(kNoDealer));
  EXPECT_EQ(seen.calls.size(), 2u);
  // Five were registered and two taken; the duplicate reply removed nothing more.
  EXPECT_EQ(replies.waitingCount(), 3u);
}

TEST_F(AccessMgrTest, SdkInitiatedRouteIgnoresTheErrorCode) {
  auto& toGame = _TirqSingleton<_TirqSDKToGameDealerMgr>::instance();
  // 6 * 100000 + 6 = 600006, which lies above 99999 and so cannot collide with a reply serial.
  EXPECT_EQ(toGame.regCallback(6, 6, std::make_unique<RecordingToGame>(seen)), 600006);
  EXPECT_EQ(toGame.regCallback(6, 6, std::make_unique<RecordingToGame>(seen)), 0);
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----TirqSDKToGameDealerMgr-regCallback() :key already registered: 600006"));
  EXPECT_EQ(toGame.regCallback(6, 1, nullptr), 0);

  // Code 9 would mean onFail for a reply; here the data reaches sdkToGame all the same.
  access().connectSDKToGame(Answer(9, 600006, "p"));
  access().connectSDKToGame(Answer(0, 600006, "q"));  // stays registered
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"sdk:p", "sdk:q"}));
  EXPECT_EQ(toGame.popCallbackDealer(6, 6), toGame.popCallbackDealer(600006));
  // Registering does not advance this number, because keys are computed from the two ids.
  EXPECT_EQ(toGame.serialize(), 1);
}

TEST_F(AccessMgrTest, UnroutableAndMalformedEnvelopesAreLoggedAndDropped) {
  // The first four parse but find no handler: -1 and 42 go to the reply lookup, 0 and 600007 to
  // the SDK-initiated one. The next two give no record at all. The last two raise while being
  // read, the final one because a string is not accepted for an integer member.
  const struct {
    std::string text;
    std::string line;
  } cases[] = {
      {Answer(0, -1, ""), kNoDealer},
      {Answer(0, 0, ""), kNoDealer},
      {Answer(0, 600007, ""), kNoDealer},
      {Answer(0, 42, ""), kNoDealer},
      {"null", "TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :null == returnData"},
      {"", "TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :null == returnData"},
      {"{not json", "TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :Get SDK Return Data Error! Error Msg: "},
      {R"({"errorcode":0,"callback":"5","data":""})",
       "TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :Get SDK Return Data Error! Error Msg: member \"callback\""},
  };
  for (const auto& c : cases) {
    // Several cases expect the same line, so one left over from an earlier case would satisfy the
    // check.
    log.Clear();
    access().connectSDKToGame(c.text);
    EXPECT_TRUE(log.Contains(c.line)) << c.text;
    // The rejected envelope text itself must stay out of the log.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("{not json"), std::string::npos);
  }
}

TEST_F(AccessMgrTest, AThrowingHandlerDoesNotBlockTheNextEnvelope) {
  auto& replies = _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance();
  replies.regCallback(std::make_unique<RecordingDealer>(seen, true));
  replies.regCallback(std::make_unique<RecordingDealer>(seen));
  access().connectSDKToGame(Answer(0, 1, "a"));
  // The exception's own text ends up in the error line, and the call returns normally.
  EXPECT_TRUE(log.Contains("Get SDK Return Data Error! Error Msg: handler broke"));
  access().connectSDKToGame(Answer(0, 2, "b"));
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"suc:a", "suc:b"}));
}

TEST_F(AccessMgrTest, SerialsWrapWithinRangeAndSkipWaitingOnes) {
  auto& replies = _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance();
  // A null handler uses up no serial: the next registration still gets 1.
  EXPECT_EQ(replies.regCallback(nullptr), 0);
  EXPECT_EQ(replies.regCallback(std::make_unique<RecordingDealer>(seen)), 1);  // stays waiting
  EXPECT_EQ(replies.regCallback(std::make_unique<RecordingDealer>(seen)), 2);  // stays waiting
  // Each serial is freed at once, so the counter walks to 99999 and returns to 1 while only 1 and
  // 2 stay occupied; the next free serial is then 3.
  for (std::int32_t expected = 3; expected <= 99999; ++expected) {
    const std::int32_t serial = replies.regCallback(std::make_unique<RecordingDealer>(seen));
    ASSERT_EQ(serial, expected);
    replies.popCallbackDealer(serial);
  }
  EXPECT_EQ(replies.regCallback(std::make_unique<RecordingDealer>(seen)), 3);  // wrapped past 1 and 2
  EXPECT_EQ(replies.popCallbackDealer(0), nullptr);

  _TirqCallbackSysMgr sys;
  std::string got;
  // An empty std::function counts as no callback, and again no serial is spent.
  EXPECT_EQ(sys.regCallback({}), 0);
  const std::int32_t serial = sys.regCallback([&](const std::string& s) { got = s; });
  EXPECT_EQ(serial, 1);
  (*sys.popCallbackDealer(serial))("t");
  EXPECT_EQ(got, "t");
  EXPECT_FALSE(sys.popCallbackDealer(serial));
}

TEST_F(AccessMgrTest, FullRegistryRefusesTheRequestInsteadOfSendingIt) {
  auto& replies = _TirqSingleton<_TirqSDKCallBackDealerMgr>::instance();
  // Occupies the whole range 1..99999, so the request below finds no free serial.
  for (int i = 0; i < 99999; ++i) replies.regCallback(std::make_unique<RecordingDealer>(seen));
  access().connectGameToSDK(1, 2, std::make_unique<RecordingDealer>(seen), nullptr);
  // Sending with serial 0 would have the answer routed as an SDK-initiated message, so nothing may
  // go out.
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----TirqSDKCallBackDealerMgr-regCallback() :no free serial"));
}

TEST_F(AccessMgrTest, ReceiverCarriesNativeMessagesAndRegistersTheSdkInitiatedHandlers) {
  access().connectSDKToGame(Answer(0, 600002, "{}"));
  EXPECT_TRUE(log.Contains(kNoDealer));  // before the receiver exists
  auto* node = engine::GameObject::Create("TirqSDKReceiver");
  // The checks below follow directly, so Awake has to have run by the time AddComponent returns.
  node->AddComponent<_TirqSDKReceiver>();
  for (int sub = 1; sub <= 6; ++sub) {
    EXPECT_NE(_TirqSingleton<_TirqSDKToGameDealerMgr>::instance().popCallbackDealer(6, sub), nullptr) << sub;
  }
  // The rule must be set before the request, since the answer is expected back through the
  // receiver before connectGameToSDK returns.
  engine::NativeSdk::Instance().SetRule(1, 2, engine::NativeRule::Reply("done"));
  access().connectGameToSDK(1, 2, std::make_unique<RecordingDealer>(seen), nullptr);
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"suc:done"}));
}

TEST(TirqSDKAPIJsonDataGetValueMgr, TypedGettersReportAndFallBack) {
  TirqSDKAPIJsonDataGetValueMgr get;
  std::vector<std::string> errors;
  auto onError = [&](const std::string& e) { errors.push_back(e); };
  const nlohmann::json j = {{"s", "12"}, {"n", -7}, {"big", "9000000000"}, {"bad", "1x"}, {"empty", ""}, {"o", {{"a", 1}}}};
  EXPECT_EQ(get.getInt(&j["s"], 0, onError), 12);
  EXPECT_EQ(get.getInt(&j["n"], 0, onError), -7);
  EXPECT_EQ(get.getLong(&j["big"], 0, onError), 9000000000LL);
  EXPECT_TRUE(errors.empty());
  // 9000000000 fits in 64 bits but exceeds the int32 maximum of 2147483647, so the default 5 comes
  // back.
  EXPECT_EQ(get.getInt(&j["big"], 5, onError), 5);
  EXPECT_EQ(get.getInt(&j["bad"], 6, onError), 6);
  // An empty string is reported like a missing value, not as a parse error.
  EXPECT_EQ(get.getLong(&j["empty"], 7, onError), 7);
  EXPECT_EQ(get.getInt(nullptr, 8, onError), 8);
  EXPECT_EQ(get.getInt(nullptr, 9), 9);  // no callback: nothing to report to
  ASSERT_EQ(errors.size(), 4u);
  // rfind with position 0 can match only at the start, which makes this a prefix check.
  EXPECT_EQ(errors[0].rfind("ex:", 0), 0u);
  EXPECT_EQ(errors[1].rfind("ex:", 0), 0u);
  EXPECT_EQ(errors[2], "jsonData = null");
  EXPECT_EQ(errors[3], "jsonData = null");
  EXPECT_EQ(get.getString(&j["s"], "d", onError), "12");
  EXPECT_EQ(get.getString(&j["o"], "d", onError), "{\"a\":1}");
  EXPECT_EQ(get.getString(nullptr, "d", onError), "d");
  EXPECT_EQ(errors.back(), "jsonData = null");
}

struct Rec {
  // A non-zero default lets the test tell an untouched field from one that was read as 0.
  std::int32_t i = 4;
  bool b = false;
  std::optional<std::string> s;
  void readJson(const TirqSDKJsonReader& r) {
    r.read("i", i);
    r.read("b", b);
    r.read("s", s);
  }
};

TEST(TirqSDKJson, RecordsReadStrictlyTypedMembers) {
  EXPECT_FALSE(readRecord<Rec>(""));
  EXPECT_FALSE(readRecord<Rec>("null"));
  // "I" differs from "i" in case, so it is ignored like "other" and i keeps 4.
  const auto kept = readRecord<Rec>(R"({"other":[1],"I":9})");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->i, 4);
  EXPECT_FALSE(kept->s);
  const auto full = readRecord<Rec>(R"({"i":-3,"b":true,"s":"t"})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->i, -3);
  EXPECT_TRUE(full->b);
  EXPECT_EQ(full->s, "t");
  // In order: a string, a fraction and a value above 2147483647 for an int, a number for a string,
  // a number for a boolean, then an array, a bare number and a cut-off object as the body.
  for (const char* bad : {R"({"i":"1"})", R"({"i":1.5})", R"({"i":3000000000})", R"({"s":5})", R"({"b":1})", "[1]", "5", "{"}) {
    EXPECT_THROW(readRecord<Rec>(bad), std::exception) << bad;
  }
}

}  // namespace
}  // namespace TirqSDKFrameWork
