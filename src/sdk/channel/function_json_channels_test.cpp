// The Quillan, HOLVE, Vorla and unsupported channels: each one's init, login, pay and report
// exchange with the native stand-in, through the channel manager.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "sdk/channel/holve_sdk_implement.h"
#include "sdk/channel/quillan_sdk_implement.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/channel/unsupportable_sdk_implment.h"
#include "sdk/channel/vorla_sdk_implment.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {
namespace {

using namespace TirqSDKFrameWork;
using engine::NativeFuncRule;

struct ChannelType final : ITirqSDKGameDataSource {
  std::int32_t type = 18;
  std::int32_t GetPlatformId() const override { return 1; }
  std::int32_t GetChannelType() const override { return type; }
};

// Plays the game logic side: it answers at once and records what it was asked, so a test can check
// the calls right after the one that caused them.
struct Logic final : ITirqSDKLogicHost {
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override {
    if (id != 7) return std::nullopt;
    return TirqSDKChargeItem{7, 1007, price, 60, "Gems", "com.gems.small"};
  }
  void ReqGameOrderId(std::uint32_t type, std::uint32_t id, const std::optional<std::string>&,
                      OrderIdCallback cb) override {
    orderAsked.push_back(std::to_string(type) + "/" + std::to_string(id));
    // Calls back before returning, so a pay that needs an order is already sent when Pay returns.
    // Tests unset order, or give it an empty id, to play an order that failed.
    cb(order);
  }
  TirqSDKAccountInfo* GetAccountInfo() override { return nullptr; }
  const ClientDataInfo* GetClientInfo() const override { return nullptr; }
  void SetVersionChannelId(std::int32_t id) override { channelId = id; }
  bool IsEscapeKeyDown() const override { return false; }
  void HideVorlaLoginUI() override {}
  void CloseGameServerConnection() override {}
  void LoginMgrLogout() override { ++logouts; }

  float price = 4.99f;
  std::optional<TirqPHPReturn_GameOrderId> order = TirqPHPReturn_GameOrderId{"G1"};
  std::vector<std::string> orderAsked;
  // Starts at 1 so that a bad init answer can be seen to leave the id as it was.
  std::int32_t channelId = 1;
  int logouts = 0;
};

// One login check as the host received it. extra stays optional because an empty text and no text
// are different results, and the Quillan login test expects the empty one.
struct Verify {
  std::int32_t loginType = -1;
  std::string token, account;
  std::optional<std::string> extra;
};

// Plays the game around the channels. Message lookups return the id itself and config lookups the
// key behind "cfg:", so a box text tells which lookup it came from. The boxes keep their button
// actions, which run when a test calls them.
struct Host final : ISDKChannelHost {
  bool IsConnectLoginServer() const override { return connected; }
  std::string GetMsgByMsgId(const std::string& id) const override { return id; }
  std::string GetConfigMessage(const std::string& key) const override { return "cfg:" + key; }
  void ShowMessageBoxOk(const std::string& content, std::function<void()> ok) override {
    boxes.push_back(content);
    lastOk = std::move(ok);
  }
  void ShowMessageBoxYesNo(const std::string& content, std::function<void()> yes, std::function<void()> no) override {
    boxes.push_back("yesno:" + content);
    lastYes = std::move(yes);
    lastNo = std::move(no);
  }
  void QuitApplication() override { ++quits; }
  void ReqLoginVerify(std::int32_t type, const std::string& token, const std::string& account,
                      const std::optional<std::string>& extra, VerifyCallback cb) override {
    verifies.push_back(Verify{type, token, account, extra});
    // Accepts the login within the call, so a successful login runs through to SDKPHPLoginReq with
    // token "T" in one go.
    cb(LOGIN_SUC, TirqPHPReturn_SDKLoginVerify{"T", ""});
  }
  void SDKPHPLoginReq(const std::string& token, const std::string&) override { gameLogins.push_back(token); }
  std::optional<TirqPHPReturn_GameServerInfoItem> GetSelectGateServerInfo() const override { return server; }
  SDKChannelPlayerData GetPlayerData() const override { return player; }
  SDKChannelConsortiaInfo GetConsortiaInfo() const override { return guild; }
  bool IsVaskEdition() const override { return vask; }
  void RaiseSDKLoginSuccess() override { ++sdkLoginSuccesses; }
  void ShowSelectLoginUI() override { ++selectShown; }
  std::string GetChannelPayNotifyUrl() const override { return "https://backend.test/pay/notify"; }
  void ReqNuskOrderNotify(const std::string& order, const std::string& channelOrder) override {
    notices.push_back(order + "/" + channelOrder);
  }

  bool connected = true;
  bool vask = false;
  std::optional<TirqPHPReturn_GameServerInfoItem> server;
  SDKChannelPlayerData player;
  SDKChannelConsortiaInfo guild;
  std::vector<std::string> boxes, gameLogins, notices;
  std::vector<Verify> verifies;
  std::function<void()> lastOk, lastYes, lastNo;
  int quits = 0, sdkLoginSuccesses = 0, selectShown = 0;
};

// Hooks the singletons up to the members below, so each test has its own records, and gives the
// player and gate server the values that the expected requests repeat. Tests move time through
// clock and exchange texts with the channels through NativeSdk.
class ChannelTest : public ::testing::Test {
 protected:
  ChannelTest() {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    TirqSDKGameData::SetSource(&channelType);
    TirqSDKLogicHost::Instance().SetHost(&logic);
    SDKChannelHost::Instance().SetHost(&host);
    TirqPHPReturn_GameServerInfoItem gate;
    gate.id = 12;
    gate.name = "Dawn";
    host.server = gate;
    host.player.id = 90001;
    host.player.level = 33;
    host.player.name = "Ria";
    host.player.diamonds = 4294967296LL + 250;  // the "coin" of a pay keeps the low 32 bits
    host.player.vipLevel = 4;
    host.player.fightPower = 123456;
    host.player.totalPay = 12.5f;
    host.player.createRoleTime = 1700000000;
    host.player.roleType = 2;
    host.player.serverTimestamp = 1700000500;
  }
  ~ChannelTest() override { TirqSDKGameData::SetSource(nullptr); }

  // The type has to be set first, as the manager picks its channel from it; tests find the
  // implementation in place as soon as this returns.
  SDKMgr& make(std::int32_t type) {
    channelType.type = type;
    return *engine::GameObject::Create("SDKMgr")->AddComponent<SDKMgr>();
  }
  engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }
  // The function requests sent so far, as their texts.
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& r : engine::NativeSdk::Instance().FuncRequests()) out.push_back(r.raw);
    return out;
  }
  // Gives an empty text when func has not been sent, which tests use to show that nothing went
  // out.
  std::string last(const std::string& func) {
    const engine::NativeFuncRequest* r = native().LastFuncRequest(func);
    return r != nullptr ? r->raw : std::string();
  }
  // The push is handled before it returns, so tests check the results right after it with no clock
  // step.
  void answer(const std::string& type, bool succ, const std::string& extra = "{}") {
    native().PushFunc(NativeFuncRule::Result(type, succ, extra));
  }

  engine::ManualClock clock{0.5f};
  engine::log::Capture log;
  ChannelType channelType;
  Logic logic;
  Host host;
};

// Cents plus 0.01 in single precision, cut toward zero: the lift saves 4.99f, but a price with a
// fraction of a cent is cut, never rounded up.
TEST_F(ChannelTest, QuillanPriceIsSentInCentsCutTowardZero) {
  struct Case {
    float price;
    const char* text;
  };
  // 0.125f is 12.5 cents, 12.51 after the lift, so 12. -0.99f becomes -98.99 and is cut to -98.
  // 3.0e7f would be 3000000000 cents, above the signed 32-bit range, so the text stops at
  // 2147483647.
  for (const Case& c : {Case{4.99f, "499"}, Case{6.0f, "600"}, Case{0.99f, "99"}, Case{0.29f, "29"},
                        Case{19.99f, "1999"}, Case{99.99f, "9999"}, Case{0.0f, "0"}, Case{1234.56f, "123456"},
                        Case{4.999f, "499"}, Case{0.125f, "12"}, Case{0.005f, "0"}, Case{-0.99f, "-98"},
                        Case{3.0e7f, "2147483647"}}) {
    EXPECT_EQ(FunctionJsonSDKImplment::PriceText(c.price), c.text) << c.price;
  }
}

TEST_F(ChannelTest, QuillanInitFinishesOnlyWhenTheSDKAnswers) {
  SDKMgr& mgr = make(18);
  ASSERT_NE(mgr.GetImplement<QuillanSDKImplement>(), nullptr);
  native().SetFuncRule("init", NativeFuncRule::ReplyLater({NativeFuncRule::Result("initResult", false)}, 1));
  int finished = 0, failed = 0;
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  EXPECT_EQ(sent(), (std::vector<std::string>{R"({"func":"init"})", R"({"func":"setIsNormalServer","value":true})"}));
  EXPECT_EQ(finished, 0);  // not before the answer
  clock.Step();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(finished, 0);

  // The failure opened the way for a retry, which succeeds; afterwards InitSDK is done for good.
  native().SetFuncRule("init", NativeFuncRule::ReplyLater({NativeFuncRule::Result("initResult", true)}, 1));
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  clock.Step();
  EXPECT_EQ(finished, 1);
  // This third call sends nothing and does not call back. The four requests counted below come
  // from the two attempts before it, with two requests each.
  mgr.InitSDK([&] { ++finished; }, [&] { ++failed; });
  clock.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(native().FuncRequests().size(), 4u);
}

TEST_F(ChannelTest, QuillanInitTellsTheVestEditionToTheSDK) {
  host.vask = true;
  // The edition has to be set before InitSDK, which reports it as the opposite value: vask true
  // gives false. Null callbacks are accepted here.
  make(19).InitSDK(nullptr, nullptr);
  EXPECT_EQ(last("setIsNormalServer"), R"({"func":"setIsNormalServer","value":false})");
}

TEST_F(ChannelTest, QuillanLoginVerifiesTheWholeAnswerWithTheBackend) {
  SDKMgr& mgr = make(18);
  // The backend gets this whole text as the token, not a field of it; the account is taken out of
  // it, from "userId".
  const std::string loginAnswer = NativeFuncRule::Result("loginResult", true, R"({"userId":"u9","thirdType":"google"})");
  native().SetFuncRule("login", NativeFuncRule::Reply({loginAnswer}));
  mgr.Login();
  EXPECT_EQ(last("login"), R"({"func":"login","loginType":""})");
  ASSERT_EQ(host.verifies.size(), 1u);
  EXPECT_EQ(host.verifies[0].loginType, 0);
  EXPECT_EQ(host.verifies[0].token, loginAnswer);
  EXPECT_EQ(host.verifies[0].account, "u9");
  EXPECT_EQ(host.verifies[0].extra, std::optional<std::string>(""));
  EXPECT_EQ(host.sdkLoginSuccesses, 1);
  EXPECT_EQ(host.gameLogins, (std::vector<std::string>{"T"}));
}

TEST_F(ChannelTest, QuillanLoginWithoutTheLoginServerSendsNothing) {
  clock.StepSeconds(6.0f);  // past the logout guard
  host.connected = false;
  make(18).Login();
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(host.boxes, (std::vector<std::string>{"GameSocket_0"}));
  // The box text is a bare message id because Host returns ids unchanged. Pressing OK leads on to
  // LoginMgrLogout.
  host.lastOk();
  EXPECT_EQ(logic.logouts, 1);
}

TEST_F(ChannelTest, QuillanSDKLogoutIsNotEchoedUntilALoginFails) {
  SDKMgr& mgr = make(18);
  clock.StepSeconds(6.0f);  // past the logout guard
  mgr.Login();
  // The SDK reports a logout of its own, so the game logs out, but Logout must not send the
  // request back to it. The failed login further down ends that state, and the same call then
  // sends "logout".
  answer("logoutResult", true);
  EXPECT_EQ(logic.logouts, 1);
  mgr.Logout();
  EXPECT_EQ(last("logout"), "");

  answer("loginResult", false);
  ASSERT_EQ(host.boxes, (std::vector<std::string>{"yesno:WebSdkLoginAccount_Error_Fail"}));
  host.lastNo();
  EXPECT_EQ(host.quits, 1);
  mgr.Logout();
  EXPECT_EQ(last("logout"), R"({"func":"logout"})");
}

TEST_F(ChannelTest, QuillanPayTakesABackendOrderThenSendsThePay) {
  SDKMgr& mgr = make(18);
  clock.StepSeconds(6.0f);
  mgr.Pay(7, nullptr);
  EXPECT_EQ(logic.orderAsked, (std::vector<std::string>{"1007/7"}));
  // Compared as whole text, so the order of the keys and the kind of each value count: price and
  // vipLevel are texts, coin and playerLevel numbers. The 4294967546 diamonds lose their upper 32
  // bits and become 250.
  EXPECT_EQ(last("pay"),
            R"({"func":"pay","price":"499","coin":250,"orderId":"G1","productId":"com.gems.small",)"
            R"("productName":"Gems","productDesc":"Gems","playerId":"90001","playerLevel":33,"playerName":"Ria",)"
            R"("serverId":"12","serverName":"Dawn","vipLevel":"4","callbackUrl":"https://backend.test/pay/notify"})");

  // The result goes to the pay tool: "status" 1, as text or number, notifies the backend.
  answer("payResult", true, R"({"status":"1","channelOrderNo":"C1"})");
  // succ is false here and the notice still goes out, while the third answer has succ true but
  // status "2" and brings the failure box instead: the status decides, not succ.
  answer("payResult", false, R"({"status":1,"channelOrderNo":"C2"})");
  answer("payResult", true, R"({"status":"2","channelOrderNo":"C3"})");
  EXPECT_EQ(host.notices, (std::vector<std::string>{"G1/C1", "G1/C2"}));
  EXPECT_EQ(host.boxes, (std::vector<std::string>{"Rechrage failed, please try again or contact Support"}));
}

TEST_F(ChannelTest, QuillanPayWithoutOrderOrGateServerSendsNothing) {
  SDKMgr& mgr = make(18);
  clock.StepSeconds(6.0f);
  // An order that arrives with an empty id counts as no order: the player gets a message and no
  // pay is sent.
  logic.order = TirqPHPReturn_GameOrderId{""};
  mgr.Pay(7, nullptr);
  EXPECT_EQ(host.boxes, (std::vector<std::string>{"cfg:KeshSDKImplment_1"}));
  clock.StepSeconds(6.0f);
  logic.order.reset();
  host.server.reset();
  mgr.Pay(7, nullptr);
  EXPECT_EQ(host.boxes.size(), 1u);  // no gate server: dropped without a word
  EXPECT_EQ(last("pay"), "");
}

TEST_F(ChannelTest, QuillanRoleEventsMapToSceneValues) {
  SDKMgr& mgr = make(18);
  // The text arguments do not show up in the request; its values come from the host's player and
  // gate server data. A level up gives sceneValue "4" and fills playerLevelUpTime with the server
  // time.
  mgr.SubmitRoleData(TirqSDKEnumADGameEventType::GE_UPLEVEL, "p", "1", "2", "x");
  EXPECT_EQ(last("submitRoleData"),
            R"({"func":"submitRoleData","sceneValue":"4","serverId":"12","serverName":"Dawn","coin":"4294967546",)"
            R"("roleCTime":"1700000000","vipLevel":"4","roleSex":"1","playerId":"90001","playerName":"Ria",)"
            R"("playerLevel":"33","playerLevelUpTime":"1700000500","fightPower":123456,"totalPay":"12.5"})");

  // roleSex is the role type less one in both cases: 2 gave "1" above, 0 gives "-1".
  host.player.roleType = 0;
  mgr.SubmitRoleData(TirqSDKEnumADGameEventType::GE_CREATEROLE, "", "", "", "");
  const auto created = nlohmann::json::parse(last("submitRoleData"));
  EXPECT_EQ(created["sceneValue"], "2");
  EXPECT_EQ(created["roleSex"], "-1");
  EXPECT_EQ(created["playerLevelUpTime"], "");

  // These two events send no report. The request count shows that, whereas last would still return
  // the earlier one.
  const std::size_t before = native().FuncRequests().size();
  mgr.SubmitRoleData(TirqSDKEnumADGameEventType::GE_PURCHASED, "", "", "", "");
  mgr.SubmitRoleData(TirqSDKEnumADGameEventType::GE_SELECTSERVER, "", "", "", "");
  EXPECT_EQ(native().FuncRequests().size(), before);
}

TEST_F(ChannelTest, QuillanAnswersChooseTheirMapByTheExactText) {
  SDKMgr& mgr = make(18);
  auto* quillan = mgr.GetImplement<QuillanSDKImplement>();
  std::vector<std::string> got;
  quillan->CheckVersionUpdate([&](const std::string& v) { got.push_back("first ok " + v); },
                              [&](const std::string& v) { got.push_back("first fail " + v); });
  // Replaces both callbacks of the first call, so no text with "first" appears in got.
  quillan->CheckVersionUpdate([&](const std::string& v) { got.push_back("ok " + v); },
                              [&](const std::string& v) { got.push_back("fail " + v); });
  answer("checkVersionUpdateResult", true, R"({"version":"1.2.0"})");
  // Success needs the exact lower-case text: "True" goes to the failure callback, and the boolean
  // true further down reaches neither. The failure callback still runs here although a success was
  // answered before.
  native().PushFunc(R"({"type":"checkVersionUpdateResult","succ":"True","version":"1.3.0"})");
  native().PushFunc(R"({"type":"unknownResult","succ":"true"})");
  native().PushFunc("not json");
  native().PushFunc(R"({"type":"checkVersionUpdateResult","succ":true})");
  EXPECT_EQ(got, (std::vector<std::string>{"ok 1.2.0", "fail 1.3.0"}));
  EXPECT_TRUE(log.Contains("not a JSON object"));

  quillan->Report("open_store", {{"from", "main"}, {"level", "3"}});
  // params is a JSON text packed into a string, hence the escaped quotes; a receiver has to parse
  // it a second time.
  EXPECT_EQ(last("report"), R"({"func":"report","actionName":"open_store","params":"{\"from\":\"main\",\"level\":\"3\"}"})");
  quillan->AccountDeletion();
  EXPECT_EQ(last("accountDeletion"), R"({"func":"accountDeletion"})");
}

TEST_F(ChannelTest, HolveInitTakesTheChannelIdBeforeFinishing) {
  SDKMgr& mgr = make(20);
  ASSERT_NE(mgr.GetImplement<HOLVESDKImplement>(), nullptr);
  EXPECT_FALSE(SDKMgr::ShouldSkipTirq());
  std::int32_t seenAtFinish = 0;
  // The callback copies the channel id as it runs, so the 7 below proves that the id was stored
  // first, and the 0 before it that the callback had not run yet.
  mgr.InitSDK([&] { seenAtFinish = logic.channelId; }, nullptr);
  EXPECT_EQ(sent(), (std::vector<std::string>{R"({"func":"init"})"}));  // no setIsNormalServer
  EXPECT_EQ(seenAtFinish, 0);
  answer("initResult", true, R"({"channel":"7"})");
  EXPECT_EQ(seenAtFinish, 7);
}

TEST_F(ChannelTest, HolveInitWithABadChannelKeepsTheIdAndLogs) {
  // A trailing letter, a minus sign, an empty text, a number instead of a text, and no key at all:
  // each leaves the id at 1 yet still finishes the init. A new object per case gives each one its
  // own init.
  for (const char* extra : {R"({"channel":"7x"})", R"({"channel":"-3"})", R"({"channel":""})", R"({"channel":7})", "{}"}) {
    HOLVESDKImplement holve;
    int finished = 0;
    holve.InitSDK([&] { ++finished; }, nullptr);
    holve.Callback(NativeFuncRule::Result("initResult", true, extra));
    EXPECT_EQ(logic.channelId, 1) << extra;
    EXPECT_EQ(finished, 1) << extra;
  }
  EXPECT_TRUE(log.Contains("\"channel\" of the init answer is not a number"));
}

TEST_F(ChannelTest, HolveLoginWaitsForTheProviderChoiceOnce) {
  SDKMgr& mgr = make(20);
  mgr.Login();
  mgr.Login();  // shown twice, subscribed once
  EXPECT_EQ(host.selectShown, 2);
  EXPECT_TRUE(sent().empty());
  // The choice sends the login and removes the handler, so the Apple choice right after has no
  // effect. Had the two Login calls subscribed twice, this one click would have sent two logins.
  SDKChannelHost::Instance().OnClickLoginAction.Invoke(eSLT_Google);
  SDKChannelHost::Instance().OnClickLoginAction.Invoke(eSLT_Apple);  // the handler has gone
  EXPECT_EQ(sent(), (std::vector<std::string>{R"({"func":"login","loginType":"google"})"}));

  answer("loginResult", true, R"({"user_id":"h42"})");
  ASSERT_EQ(host.verifies.size(), 1u);
  EXPECT_EQ(host.verifies[0].account, "h42");

  struct Case {
    eSelectLoginType choice;
    const char* name;
  };
  for (const Case& c : {Case{eSLT_Facebook, "facebook"}, Case{eSLT_Apple, "apple"}}) {
    // Each round needs a new Login, since the previous choice removed the handler.
    mgr.Login();
    SDKChannelHost::Instance().OnClickLoginAction.Invoke(c.choice);
    EXPECT_EQ(nlohmann::json::parse(last("login"))["loginType"], c.name);
  }
}

TEST_F(ChannelTest, HolveGuestChoiceIsRefused) {
  SDKMgr& mgr = make(20);
  mgr.Login();
  SDKChannelHost::Instance().OnClickLoginAction.Invoke(eSLT_Guest);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(log.Contains("has no provider name"));
  // The refused choice uses up the handler as well, so another Login is needed before the next
  // choice counts.
  EXPECT_EQ(SDKChannelHost::Instance().OnClickLoginAction.Count(), 0);
}

TEST_F(ChannelTest, HolvePayAndRoleReportsCarryTheGuildKeys) {
  SDKMgr& mgr = make(20);
  clock.StepSeconds(6.0f);
  mgr.Pay(7, nullptr);
  // Unlike the Quillan pay, playerLevel is a text here, and four consortia keys close the request.
  // They are sent as "0" or empty even when no guild is set.
  EXPECT_EQ(last("pay"),
            R"({"func":"pay","price":"499","coin":250,"orderId":"G1","productId":"com.gems.small",)"
            R"("productName":"Gems","productDesc":"Gems","playerId":"90001","playerLevel":"33","playerName":"Ria",)"
            R"("serverId":"12","serverName":"Dawn","vipLevel":"4","callbackUrl":"https://backend.test/pay/notify",)"
            R"("consortiaId":"0","consortiaName":"","consortiaMemberId":"0","consortiaMemberRole":""})");
  answer("payResult", true, R"({"status":"1","channelOrderNo":"C1"})");
  EXPECT_TRUE(host.notices.empty());  // this channel leaves the payment answer alone

  host.guild = SDKChannelConsortiaInfo{true, 555, "Owls", 2, "Elder"};
  mgr.SubmitRoleData(TirqSDKEnumADGameEventType::GE_LOGINGAMESERVERSUC, "", "", "", "");
  // ordered_json keeps the keys as they were sent. Plain json would sort them by name and put
  // vipLevel last, so the check on the last key needs this type.
  const auto role = nlohmann::ordered_json::parse(last("submitRoleData"));
  EXPECT_EQ(role["sceneValue"], "3");
  EXPECT_EQ(role["fightPower"], "123456");
  EXPECT_EQ(role["consortiaId"], "555");
  EXPECT_EQ(role["consortiaName"], "Owls");
  EXPECT_EQ(role["consortiaMemberId"], "2");
  EXPECT_EQ(role["consortiaMemberRole"], "Elder");
  EXPECT_EQ(std::prev(role.end()).key(), "consortiaMemberRole");
}

TEST_F(ChannelTest, VorlaLogsInWithTheSavedAccountOnly) {
  VorlaSDKImplment vorla;
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, "ria");
  // The channel is used directly, without SDKMgr. An account name alone is not enough, so no check
  // is asked for until the password is saved as well.
  vorla.Login();  // no password saved
  EXPECT_TRUE(host.verifies.empty());

  LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, "s3cret");
  vorla.Login();
  ASSERT_EQ(host.verifies.size(), 1u);
  EXPECT_EQ(host.verifies[0].loginType, 5000);
  EXPECT_EQ(host.verifies[0].token, "");
  EXPECT_EQ(host.verifies[0].account, "");
  // Name and password travel in extra as a JSON text, while token and account stay empty.
  EXPECT_EQ(host.verifies[0].extra, std::optional<std::string>(R"({"userName":"ria","userPassword":"s3cret"})"));
  EXPECT_EQ(host.gameLogins, (std::vector<std::string>{"T"}));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(ChannelTest, UnsupportedChannelOnlyWarns) {
  SDKMgr& mgr = make(33);
  ASSERT_NE(mgr.GetImplement<UnsupportableSDKImplment>(), nullptr);
  int called = 0;
  // The init callbacks and the pay callback below share one counter, so 0 at the end shows that
  // none of them ran.
  mgr.InitSDK([&] { ++called; }, [&] { ++called; });
  mgr.Login();
  clock.StepSeconds(6.0f);
  mgr.Pay(7, [&](bool) { ++called; });
  // The manager notes the time of the pay itself, even though this channel sends nothing.
  EXPECT_EQ(mgr.lastPayTime, 6.0f);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(log.Contains("this platform was not support sdk implment"));
}

}  // namespace
}  // namespace PlovFramework
