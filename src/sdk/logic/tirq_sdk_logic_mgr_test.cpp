// The SDK logic, the purchase flow and the event reports against the native stand-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/services/local_save.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/framework/tirq_sdk_receiver.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_ad_mgr.h"
#include "sdk/logic/tirq_sdk_api_pay_mgr.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"

namespace TirqSDKFrameWork {
namespace {

// Stands in for the layers above the SDK: it knows one charge row, id 7, answers order requests
// itself and records the logout steps in call order, so the tests can compare the sequence and not
// just the number of calls.
struct FakeHost final : ITirqSDKLogicHost {
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override {
    if (id != 7) return std::nullopt;
    return TirqSDKChargeItem{7, 1007, 0.99f, 60, "Gems", ""};
  }
  void ReqGameOrderId(std::uint32_t, std::uint32_t, const std::optional<std::string>&,
                      OrderIdCallback callback) override {
    ++orderRequests;
    // With holdOrder set the callback is kept instead of run, which lets a test look at the state
    // between the tap and the backend's answer.
    if (holdOrder) {
      heldOrder = std::move(callback);
      return;
    }
    callback(order);
  }
  TirqSDKAccountInfo* GetAccountInfo() override { return &account; }
  const ClientDataInfo* GetClientInfo() const override { return &client; }
  void SetVersionChannelId(std::int32_t id) override { channelId = id; }
  bool IsEscapeKeyDown() const override { return escape; }
  void HideVorlaLoginUI() override { steps.push_back("hide"); }
  void CloseGameServerConnection() override { steps.push_back("close"); }
  void LoginMgrLogout() override { steps.push_back("logout"); }

  std::optional<TirqPHPReturn_GameOrderId> order = TirqPHPReturn_GameOrderId{"G-1", "pay-token-1"};
  int orderRequests = 0;
  bool holdOrder = false;  // the backend answers later, through heldOrder
  OrderIdCallback heldOrder;
  TirqSDKAccountInfo account;
  ClientDataInfo client;
  // Stays empty until SetVersionChannelId is called, so a test can tell no call from an id of 0.
  std::optional<std::int32_t> channelId;
  bool escape = false;
  std::vector<std::string> steps;
};

// The type starts at 0, the channel for which InitSDK asks for the channel id. A test changes it
// to leave that path.
struct ChannelType final : ITirqSDKGameDataSource {
  std::int32_t type = 0;
  std::int32_t GetPlatformId() const override { return 1; }
  std::int32_t GetChannelType() const override { return type; }
};

// Wires the fake host and channel into the singletons before each test body, with a clock that
// moves only when the test steps it.
class SDKLogicTest : public ::testing::Test {
 protected:
  SDKLogicTest() {
    engine::GameObject::Create("TirqSDKReceiver")->AddComponent<_TirqSDKReceiver>();
    TirqSDKLogicHost::Instance().SetHost(&host);
    TirqSDKGameData::SetSource(&channel);
  }
  // The source points at a member of this fixture, so it is taken back before that member is
  // destroyed.
  ~SDKLogicTest() override { TirqSDKGameData::SetSource(nullptr); }
  engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }
  TirqSDKLogicMgr& logic() { return TirqSDKLogicMgr::Instance(); }
  // Reads the last request of a kind as JSON. It gives a null value when none was sent, and text
  // that does not parse gives a discarded value instead of an exception.
  nlohmann::json body(int mainId, int subId) {
    const engine::NativeRequest* r = native().LastRequest(mainId, subId);
    return r != nullptr ? nlohmann::json::parse(r->data, nullptr, false) : nlohmann::json();
  }
  std::size_t count(int mainId, int subId) {
    std::size_t n = 0;
    for (const auto& r : native().Requests()) n += (r.mainId == mainId && r.subId == subId) ? 1 : 0;
    return n;
  }
  engine::ManualClock clock{0.5f};
  engine::log::Capture log;
  FakeHost host;
  ChannelType channel;
};

// Checks that a failed step runs only its failure action, that calling it again can succeed, and
// that a delayed answer runs nothing early.
TEST_F(SDKLogicTest, StartUpStepsFinishOnlyOnSuccessAndCanBeRetried) {
  int finished = 0, failed = 0;
  native().SetRule(1, 1, engine::NativeRule::Fail(1));
  logic().Permission([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(logic().isPermissionSuc);

  native().SetRule(1, 1, engine::NativeRule::Reply("{}"));
  logic().Permission([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(logic().isPermissionSuc);

  // The answer is due at the second step and is a failure, so failed goes from 1 to 2 only then.
  native().SetRule(1, 3, engine::NativeRule::ReplyLater("", 2, 1));
  logic().UpdateSDK([&] { ++finished; }, [&] { ++failed; });
  clock.Step();
  EXPECT_EQ(failed, 1);  // nothing before the SDK answers
  clock.Step();
  EXPECT_EQ(failed, 2);
  // The flag starts out true, so false here shows that the reply wrote it.
  EXPECT_FALSE(logic().isUpdateSDKSuc);
}

// Records the order of the callbacks and the channel id request in one list, since their sequence
// is part of what InitSDK promises.
TEST_F(SDKLogicTest, InitAsksForTheChannelIdAfterTheOutcomeOnlyOnChannelZero) {
  std::vector<std::string> order;
  native().SetRule(1, 2, engine::NativeRule::Fail(1));
  native().SetRule(11, 2, engine::NativeRule::Compute([&](const engine::NativeRequest&) {
    order.push_back("channelId");
    return engine::NativeAnswer{0, R"({"QuickChannelId":42})"};
  }));
  logic().InitSDK([&] { order.push_back("finish"); }, [&] { order.push_back("failure"); });
  // The failure action comes first and the channel id is still fetched, so a failed initialisation
  // does not stop that request.
  EXPECT_EQ(order, (std::vector<std::string>{"failure", "channelId"}));
  EXPECT_EQ(host.channelId, 42);

  // Any type other than 0 ends the reply handler after the caller's action, so the list below
  // holds no "channelId".
  channel.type = 18;
  native().SetRule(1, 2, engine::NativeRule::Reply(""));
  order.clear();
  logic().InitSDK([&] { order.push_back("finish"); }, nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"finish"}));
  EXPECT_TRUE(logic().isInitSDKSuc);
}

// Follows the automatic flag over three logins: 1 at first, 0 once used up, and 1 again after
// ResetLogin.
TEST_F(SDKLogicTest, LoginSendsAutomaticOnlyFirstAndAfterReset) {
  native().SetRule(11, 1, engine::NativeRule::Reply(R"({"loginType":1,"sdkLoginData":"{}"})"));
  std::vector<bool> results;
  const auto cb = [&](bool ok, const auto&, const std::string&) { results.push_back(ok); };
  logic().Login(TirqSDKEnumLoginPlatformType::NONE, cb);
  EXPECT_EQ(body(11, 1)["isAutoLogin"], 1);
  // The requested type was NONE, so the stored type is seen to come from the reply's loginType 1.
  EXPECT_EQ(logic().curLoginType, TirqSDKEnumLoginPlatformType::GOOGLE);
  logic().Login(TirqSDKEnumLoginPlatformType::NONE, cb);
  EXPECT_EQ(body(11, 1)["isAutoLogin"], 0);
  // The clock is still inside the first five seconds, so the logout within is dropped, yet the
  // automatic flag is raised.
  logic().ResetLogin({});
  logic().Login(TirqSDKEnumLoginPlatformType::NONE, cb);
  EXPECT_EQ(body(11, 1)["isAutoLogin"], 1);
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));

  // A failure reading "logout" logs out instead of answering.
  clock.StepSeconds(6.0f);
  // Cleared after the clock has passed the guard, so the steps checked below belong to the login
  // that fails with "logout".
  host.steps.clear();
  native().SetRule(11, 1, engine::NativeRule::Fail(1, "logout"));
  logic().Login(TirqSDKEnumLoginPlatformType::NONE, cb);
  // Still the three earlier results, as this login's callback was never run.
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"hide", "close", "logout"}));
}

TEST_F(SDKLogicTest, LogoutIsGuardedForFiveSecondsOfGameTime) {
  LocalSave::SetString("LOGIN_ACCESSTOKEN", "t");
  logic().Logout();  // within the first 5 s of the clock
  EXPECT_TRUE(host.steps.empty());
  // 5.5 s is past the guard counted from the initial 0, so this is the first logout carried out.
  clock.StepSeconds(5.5f);
  logic().Logout();
  EXPECT_EQ(host.steps, (std::vector<std::string>{"hide", "close", "logout"}));
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCESSTOKEN"));
  clock.StepSeconds(3.0f);
  logic().Logout();
  EXPECT_EQ(host.steps.size(), 3u);
  // 3.0 and 2.5 make 5.5 s since the accepted logout. The refused call in between did not restart
  // the guard, or this one would be refused as well.
  clock.StepSeconds(2.5f);
  logic().Logout();
  EXPECT_EQ(host.steps.size(), 6u);
}

// Run needs both the escape key and the SDK's own exit box. The key alone sends nothing.
TEST_F(SDKLogicTest, EscapeSendsExitOnlyWithTheSDKBox) {
  host.escape = true;
  logic().Run();
  EXPECT_EQ(count(1, 10), 0u);
  native().SetRule(1, 11, engine::NativeRule::Reply(R"({"isHave":1})"));
  logic().GetIsUseSDKExitGameBox();
  logic().Run();
  logic().Run();
  // One exit request per Run, because the fake key reads as down each time and Run keeps no memory
  // of the previous frame.
  EXPECT_EQ(count(1, 10), 2u);
}

TEST_F(SDKLogicTest, UserCenterWalkStopsAtTheAmountOrWhenTheIndexStalls) {
  struct Case {
    std::vector<std::string> replies;
    std::vector<std::string> expected;
  };
  // The first case ends at the full amount, the second at a reply that adds no entry, and the
  // third at an entry that names its own index 0 as the next.
  const std::vector<Case> cases = {
      {{R"({"msg":"a","index":1})", R"({"msg":"b","index":2})", R"({"msg":"c","index":3})"}, {"a", "b", "c"}},
      {{R"({"msg":"a","index":1})", R"({"msg":"","index":2})"}, {"a"}},
      {{R"({"msg":"a","index":0})"}, {"a"}},
  };
  for (const Case& c : cases) {
    native().SetRule(2, 6, engine::NativeRule::Reply(R"({"amount":3})"));
    native().SetRule(2, 7, engine::NativeRule::Compute([&](const engine::NativeRequest& r) {
      const int index = nlohmann::json::parse(r.data).value("index", 0);
      // Past the scripted replies the answer is "x", so a walk that goes too far shows up as an
      // extra entry.
      return engine::NativeAnswer{0, index < static_cast<int>(c.replies.size()) ? c.replies[index] : R"({"msg":"x"})"};
    }));
    // Forgets the previous case's requests, so the count at the end belongs to this case alone.
    native().ClearRequests();
    logic().GetUserCenterConfig();
    EXPECT_EQ(logic().userCenterAmount, 3);
    ASSERT_TRUE(logic().userCenterList);
    EXPECT_EQ(*logic().userCenterList, c.expected);
    // An entry costs one request, and a reply that ends the walk without an entry costs one more:
    // 3 for the first case, 1 + 1 = 2 for the second and 1 for the third.
    EXPECT_EQ(count(2, 7), c.expected.size() + (c.expected.size() < c.replies.size() ? 1u : 0u));
  }
}

// Follows a purchase from the tap to the request body, then checks that a quick second tap is
// ignored and that a bad order never reaches the payment sheet.
TEST_F(SDKLogicTest, PurchaseGuardsTapsAndSendsTheOrder) {
  auto& pay = _TirqSingleton<TirqSDKAPIPayMgr>::instance();
  std::vector<bool> outcomes;
  const auto cb = [&](bool ok) { outcomes.push_back(ok); };
  pay.Buy(0, cb);  // no row: nothing at all
  EXPECT_EQ(host.orderRequests, 0);

  native().SetRule(3, 2, engine::NativeRule::Reply(""));
  clock.StepSeconds(10.9f);
  pay.Buy(7, cb);
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
  const nlohmann::json b = body(3, 2);
  EXPECT_EQ(b["gameOrderId"], "G-1");
  EXPECT_EQ(b["sdkValue"], "pay-token-1") << "the payment sheet hands the order's token back at the confirm";
  // 1007 is the fake row's ChargePointID and 60 below is its Diamond, while both money fields
  // carry the one Price of 0.99.
  EXPECT_EQ(b["sdkProductId"], "1007");
  EXPECT_EQ(b["rmbMoney"], "0.99");
  EXPECT_EQ(b["usMoney"], "0.99");
  EXPECT_EQ(b["currency"], "60");

  clock.StepSeconds(4.09f);  // 14.99 s: still guarded
  pay.Buy(7, cb);
  // The guarded tap asked the backend for nothing, so the count stays at the first purchase's one
  // request.
  EXPECT_EQ(host.orderRequests, 1);
  clock.StepSeconds(0.01f);
  host.order = TirqPHPReturn_GameOrderId{""};
  // Emptied so that the zero count below shows this order sent no payment request, instead of
  // counting the earlier one.
  native().ClearRequests();
  pay.Buy(7, cb);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  EXPECT_EQ(count(3, 2), 0u);
  EXPECT_EQ(TirqSDKPriceText(6.0f), "6");
}

TEST_F(SDKLogicTest, APurchaseIsUnderWayFromItsTapUntilTheBackendAnswersItsOrder) {
  auto& pay = _TirqSingleton<TirqSDKAPIPayMgr>::instance();
  // The sheet's reply is held back, so the end of the waiting state seen below can only come from
  // the backend's answer.
  native().SetRule(3, 2, engine::NativeRule::Hold());
  host.holdOrder = true;
  clock.StepSeconds(30.0f);
  EXPECT_FALSE(pay.IsOrderUnderWay());
  pay.Buy(0, nullptr);  // no row: no purchase
  EXPECT_FALSE(pay.IsOrderUnderWay());
  pay.Buy(7, nullptr);
  EXPECT_TRUE(pay.IsOrderUnderWay());
  EXPECT_EQ(count(3, 2), 0u);
  // Plays the backend's late answer by running the kept callback with a good order.
  host.heldOrder(host.order);
  EXPECT_FALSE(pay.IsOrderUnderWay());
  EXPECT_EQ(count(3, 2), 1u) << "the order reaches the sheet as the backend's answer ends the wait";

  // A refused order ends it too.
  clock.StepSeconds(6.0f);
  pay.Buy(7, nullptr);
  EXPECT_TRUE(pay.IsOrderUnderWay());
  host.heldOrder(std::nullopt);
  EXPECT_FALSE(pay.IsOrderUnderWay());
  // Still the one request of the first purchase, so the refused order opened no sheet.
  EXPECT_EQ(count(3, 2), 1u);
}

// Checks which stage switches, level changes and purchases turn into advertisement events, and
// with which index.
TEST_F(SDKLogicTest, EventReportsFollowStagesLevelAndPurchases) {
  engine::GameObject::Create("SDKMgr")->AddComponent<PlovFramework::SDKMgr>();
  auto& ad = _TirqSingleton<TirqSDKADMgr>::instance();
  ad.Init();
  ad.Init();  // subscribes once
  // Collects the indexes of the 4/5 requests and then empties the request record, so each call
  // returns only the events since the previous one.
  const auto events = [&] {
    std::vector<int> out;
    for (const auto& r : native().Requests())
      if (r.mainId == 4 && r.subId == 5) out.push_back(nlohmann::json::parse(r.data).value("eventIndex", -1));
    native().ClearRequests();
    return out;
  };
  auto& stages = StageMgr::Instance().OnSwitchGameStageSuccessAction;
  stages.Invoke(eGS_Main, eGS_Login);
  EXPECT_EQ(events(), (std::vector<int>{1}));
  stages.Invoke(eGS_Main, eGS_SelectRole);
  EXPECT_EQ(events(), (std::vector<int>{1, 3}));
  // Neither of these switches may report anything, so one read after both is enough.
  stages.Invoke(eGS_Main, eGS_Fight);
  stages.Invoke(eGS_Login, eGS_Launch);
  EXPECT_EQ(events(), (std::vector<int>{}));
  stages.Invoke(eGS_Login, eGS_Main);
  EXPECT_EQ(events(), (std::vector<int>{4}));

  TirqSDKLogicHost::Instance().OnPlayerLevChangeAction.Invoke(12u);
  // The pushed level is written into the host's account record as well as reported, so later
  // requests built from that record carry 12.
  EXPECT_EQ(host.account.roleLevel, 12u);
  EXPECT_EQ(events(), (std::vector<int>{2}));

  // A purchase completed on the SDK side arrives as message 6/6 and comes out again as event 5
  // with its product and prices unchanged.
  native().Push(6, 6, R"({"sdkProductId":"p9","rmbMoney":"6","usMoney":"0.99","sdkExtInfo":"x"})");
  const nlohmann::json b = body(4, 5);
  EXPECT_EQ(b["eventIndex"], 5);
  EXPECT_EQ(b["sdkProductId"], "p9");
  EXPECT_EQ(b["usMoney"], "0.99");
}

}  // namespace
}  // namespace TirqSDKFrameWork
