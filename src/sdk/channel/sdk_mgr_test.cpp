// The channel manager and the channel type 0 login road against the native stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "sdk/channel/quick_sdk_implment.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/channel/unsupportable_sdk_implment.h"
#include "sdk/framework/tirq_sdk_receiver.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {
namespace {

using namespace TirqSDKFrameWork;

struct ChannelType final : ITirqSDKGameDataSource {
  // A plain field, so a test can change the type after the manager is built; the first test moves
  // it from 0 to 19.
  std::int32_t type = 0;
  std::int32_t GetPlatformId() const override { return 1; }
  std::int32_t GetChannelType() const override { return type; }
};

struct Rows final : ITirqSDKLogicHost {
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override {
    // Row 7 is the sole charge row, which makes 8 the unknown product of the pay test.
    return id == 7 ? std::optional<TirqSDKChargeItem>(TirqSDKChargeItem{7, 1007, 6.0f, 60, "Gems", ""}) : std::nullopt;
  }
  void ReqGameOrderId(std::uint32_t, std::uint32_t, const std::optional<std::string>&, OrderIdCallback cb) override {
    cb(std::nullopt);
  }
  TirqSDKAccountInfo* GetAccountInfo() override { return nullptr; }
  const ClientDataInfo* GetClientInfo() const override { return nullptr; }
  void SetVersionChannelId(std::int32_t) override {}
  bool IsEscapeKeyDown() const override { return false; }
  void HideVorlaLoginUI() override {}
  void CloseGameServerConnection() override {}
  // Counted so that a test can see the effect of pressing OK in the login box.
  void LoginMgrLogout() override { ++logouts; }
  int logouts = 0;
};

struct Channel final : ISDKChannelHost {
  bool IsConnectLoginServer() const override { return connected; }
  std::string GetMsgByMsgId(const std::string& id) const override { return id; }
  void ShowMessageBoxOk(const std::string& content, std::function<void()> ok) override {
    boxes.push_back(content);
    // Kept instead of run, so the test decides when the player presses OK.
    lastOk = std::move(ok);
  }
  void QuitApplication() override {}
  void ReqLoginVerify(std::int32_t, const std::string& token, const std::string& account,
                      const std::optional<std::string>&, VerifyCallback cb) override {
    verifiedToken = token;
    verifiedAccount = account;
    // Answers inside the call, so the login road up to the game-server request has finished when
    // Login returns. "T" is the backend's token, distinct from the channel's.
    cb(LOGIN_SUC, TirqPHPReturn_SDKLoginVerify{"T", ""});
  }
  void SDKPHPLoginReq(const std::string& token, const std::string&) override { gameLogins.push_back(token); }
  bool connected = true;
  std::vector<std::string> boxes, gameLogins;
  std::function<void()> lastOk;
  std::string verifiedToken, verifiedAccount;
};

class SDKMgrTest : public ::testing::Test {
 protected:
  SDKMgrTest() {
    engine::GameObject::Create("TirqSDKReceiver")->AddComponent<_TirqSDKReceiver>();
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    TirqSDKGameData::SetSource(&channelType);
    TirqSDKLogicHost::Instance().SetHost(&rows);
    SDKChannelHost::Instance().SetHost(&channel);
  }
  ~SDKMgrTest() override { TirqSDKGameData::SetSource(nullptr); }
  SDKMgr& make(std::int32_t type) {
    // Must precede AddComponent, whose Awake picks the implementation from this type.
    channelType.type = type;
    return *engine::GameObject::Create("SDKMgr")->AddComponent<SDKMgr>();
  }
  engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }
  engine::ManualClock clock{0.5f};
  engine::log::Capture log;
  ChannelType channelType;
  Rows rows;
  Channel channel;
};

TEST_F(SDKMgrTest, ChoosesByChannelTypeAndInitialisesOnce) {
  EXPECT_NE(make(0).GetImplement<QuickSDKImplment>(), nullptr);
  SDKMgr& mgr = *SDKMgr::Instance();
  int finished = 0, failed = 0;
  // The failure is reported within InitSDK, so the counts can be checked right after it.
  native().SetRule(1, 2, engine::NativeRule::Fail(1));
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(failed, 1);
  // A reported failure lets the start-up retry; once it succeeded, later calls do nothing.
  native().SetRule(1, 2, engine::NativeRule::Reply("{}"));
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(finished, 1);
  // The flag is still set after the success, so neither action is called and both counts stay at
  // 1.
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(SDKMgr::ShouldSkipTirq());
  // ShouldSkipTirq reads the current type and not the implementation, so the manager built for
  // type 0 need not be replaced.
  channelType.type = 19;
  EXPECT_TRUE(SDKMgr::ShouldSkipTirq());
}

TEST_F(SDKMgrTest, PayNeedsARowAndFiveSecondsOfGameTime) {
  // 77 has no case of its own in Awake and falls to the default branch.
  SDKMgr& mgr = make(77);
  ASSERT_NE(mgr.GetImplement<UnsupportableSDKImplment>(), nullptr);
  bool called = false;
  // Dropped although row 7 exists, since 0 - 0 is less than 5.
  mgr.Pay(7, [&](bool) { called = true; });  // at 0 s
  EXPECT_EQ(mgr.lastPayTime, 0.0f);
  clock.StepSeconds(5.0f);
  // The interval is over by now, so the missing row alone stops this request. lastPayTime staying
  // at 0 shows that a refused request starts no new interval.
  mgr.Pay(8, [&](bool) { called = true; });
  EXPECT_EQ(mgr.lastPayTime, 0.0f);
  // Tests the boundary: 5 - 0 is not less than 5, so the request passes and the time is recorded.
  mgr.Pay(7, [&](bool) { called = true; });
  EXPECT_EQ(mgr.lastPayTime, 5.0f);
  // The one request passed on reached a channel that only warns, so its callback stayed uncalled
  // as well.
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains("this platform was not support sdk implment"));
}

TEST_F(SDKMgrTest, QuickLoginVerifiesWithTheAccountIdAndWatchesTheGameServer) {
  SDKMgr& mgr = make(0);
  // sdkLoginData is a JSON text inside the JSON reply: its accountid becomes the account to
  // verify, and the whole inner text goes on as the token.
  native().SetRule(11, 1, engine::NativeRule::Reply(
                               R"({"loginType":0,"sdkLoginData":"{\"uid\":\"u1\",\"accountid\":\"a1\"}"})"));
  mgr.Login();
  EXPECT_EQ(channel.verifiedAccount, "a1");
  EXPECT_EQ(channel.verifiedToken, R"({"uid":"u1","accountid":"a1"})");
  EXPECT_EQ(channel.gameLogins, (std::vector<std::string>{"T"}));
  EXPECT_EQ(LocalSave::GetString("SDK_ACCOUNT_ID", ""), "a1");

  // No game-server answer within 5 s: the box offers a logout.
  clock.StepSeconds(5.5f);
  // The box shows the key itself because this host returns message ids as their text.
  ASSERT_EQ(channel.boxes, (std::vector<std::string>{"GameSocket_0"}));
  channel.lastOk();
  EXPECT_EQ(rows.logouts, 1);

  // An answer in time keeps the box away, and a second success adds no second handler.
  channel.boxes.clear();
  mgr.Login();
  // Raised before the clock moves, so the 5 s wait has been answered when 5.5 s have gone by.
  SDKChannelHost::Instance().OnLoginCheckSuccessAction.Invoke();
  clock.StepSeconds(5.5f);
  EXPECT_TRUE(channel.boxes.empty());

  mgr.Callback("{}");  // not this channel's road: logged, not thrown
  EXPECT_TRUE(log.Contains("QuickSDK do not recieve any message"));
}

}  // namespace
}  // namespace PlovFramework
