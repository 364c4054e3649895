// One round trip per message group through the receiver and the native stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "sdk/framework/tirq_sdk_access.h"
#include "sdk/framework/tirq_sdk_receiver.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/protocol/tirq_sdk_main_id001_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id002_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id003_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id004_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id005_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id011_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"

namespace TirqSDKFrameWork {
namespace {

template <class T>
T& mgr() {
  return _TirqSingleton<T>::instance();
}

// Each test gets the receiver object that replies and pushes pass through, and a clock that has to
// be stepped before delayed replies arrive.
class GroupsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::GameObject::Create("TirqSDKReceiver")->AddComponent<_TirqSDKReceiver>(); }
  engine::NativeSdk& native() { return engine::NativeSdk::Instance(); }
  std::string dataOf(int mainId, int subId) {
    const engine::NativeRequest* r = native().LastRequest(mainId, subId);
    return r != nullptr ? r->data : "<none>";
  }
  engine::ManualClock clock;
  engine::log::Capture log;
};

// An account whose values are easy to tell apart in a body, with the largest 64-bit id and a
// negative VIP level to show that both survive being written as text.
TirqSDKAccountInfo Account() {
  TirqSDKAccountInfo a;
  a.accountId = 18446744073709551615ULL;
  a.roleId = 42;
  a.roleName = "Ann";
  a.roleLevel = 7;
  a.roleType = 2;
  a.partName = "East";
  a.vipLevel = -1;
  a.gold = 100;
  a.diamond = 60;
  a.serverId = 3;
  a.serverName = "S3";
  a.createRoleTime = 1700000000123;
  return a;
}

// Fixed ids that turn up in the payment body, 9 as the number under platformID and 18 as the text
// under channal.
struct FixedGameData final : ITirqSDKGameDataSource {
  std::int32_t GetPlatformId() const override { return 9; }
  std::int32_t GetChannelType() const override { return 18; }
};

TEST_F(GroupsTest, LifeCycleBodiesAndReplies) {
  // The failure carries a body too, which shows that a record is read and handed over even when
  // the reply reports an error.
  native().SetRule(1, 7, engine::NativeRule::Fail(1, R"({"callbackId":3,"srcFilePath":"a"})"));
  std::optional<TirqSDKReturn_ReadyStreammingAssetFil> copied;
  bool copyOk = true;
  // The source path begins with two slashes and is sent with one, while the target path goes out
  // as given.
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID007ReadyStreammingAssetFile(
      "//data/x.bin", "/tmp/x.bin", [&](bool ok, const auto& r) { copyOk = ok, copied = r; });
  EXPECT_EQ(dataOf(1, 7), R"({"srcFilePath":"/data/x.bin","targetFilePath":"/tmp/x.bin","callbackId":-1})");
  EXPECT_FALSE(copyOk);
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->callbackId, 3);

  // A single leading slash is kept, so deleting a file needs no doubled slash in its path.
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID008DeleteFile("/keep/slash", nullptr);
  EXPECT_EQ(dataOf(1, 8), R"({"filePath":"/keep/slash","callbackId":-1})");

  // An exit request without a callback reaches the one an earlier exit request left.
  native().SetRule(1, 10, engine::NativeRule::ReplyLater("", 1));
  int exits = 0;
  // A success adds 1 and a failure 100, so the total of 2 below proves two successful replies and
  // no failed one.
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID010ExitGame([&](bool ok) { exits += ok ? 1 : 100; });
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID010ExitGame(nullptr);
  EXPECT_EQ(dataOf(1, 10), "");
  clock.Step();
  // Both replies ran the one callback, so a request without a callback neither removes the earlier
  // one nor goes unanswered.
  EXPECT_EQ(exits, 2);

  std::vector<std::optional<std::int32_t>> boxes;
  auto onBox = [&](bool, const std::optional<TirqSDKReturn_SDKIsHaveExitGameTipBox>& r) {
    boxes.push_back(r ? std::optional<std::int32_t>(r->isHave) : std::nullopt);
  };
  native().SetRule(1, 11, engine::NativeRule::Reply(R"({"other":1})"));
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID011SDKIsHaveExitGameTipBox(onBox);
  native().SetRule(1, 11, engine::NativeRule::Reply(""));
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID011SDKIsHaveExitGameTipBox(nullptr);
  // The first reply lacks isHave and still gives a record, with the field at its default of 0. The
  // second gives no record. Both reach the same callback, although the second request passed none.
  EXPECT_EQ(boxes, (std::vector<std::optional<std::int32_t>>{0, std::nullopt}));

  // A body that does not read into the record is logged and reaches no callback.
  native().SetRule(1, 4, engine::NativeRule::Reply(R"({"numCores":"eight"})"));
  // Starts false and must stay so, since the text "eight" does not fit the numeric member and the
  // reply is dropped before any callback.
  bool configCalled = false;
  mgr<TirqSDKMainId001ProtocolMgr>().reqSID004SDKConfig([&](bool, const auto&) { configCalled = true; });
  EXPECT_FALSE(configCalled);
  EXPECT_TRUE(log.Contains("Get SDK Return Data Error! Error Msg: member \"numCores\""));
}

// Covers the login reply in both outcomes, then four channel id replies that share one callback.
TEST_F(GroupsTest, LoginAndChannelId) {
  // The text "logout" is not a record, so the callback gets no record but still sees the raw text,
  // which is what TirqSDKLogicMgr::Login compares.
  native().SetRule(11, 1, engine::NativeRule::Fail(2, "logout"));
  std::vector<std::string> logins;
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID001SDKLogin(
      TirqSDKEnumLoginPlatformType::NONE, true, "", [&](bool ok, const auto& r, const std::string& text) {
        logins.push_back(std::string(ok ? "ok" : "no") + (r ? "+rec:" : ":") + text);
      });
  EXPECT_EQ(dataOf(11, 1), R"({"loginType":0,"isAutoLogin":1,"extValue":""})");
  const std::string okData = R"({"loginType":1,"sdkAppId":"app","sdkLoginData":"{\"t\":1}"})";
  native().SetRule(11, 1, engine::NativeRule::Reply(okData));
  // No callback is given, and the one from the first login receives this answer too, hence the two
  // entries below.
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID001SDKLogin(TirqSDKEnumLoginPlatformType::GOOGLE, false, "x", nullptr);
  EXPECT_EQ(dataOf(11, 1), R"({"loginType":1,"isAutoLogin":0,"extValue":"x"})");
  EXPECT_EQ(logins, (std::vector<std::string>{"no:logout", "ok+rec:" + okData}));

  std::vector<std::int32_t> channels;
  auto onChannel = [&](bool, std::int32_t id) { channels.push_back(id); };
  // The id 5 travels in a failed reply and must not reach the game as a channel id.
  native().SetRule(11, 2, engine::NativeRule::Fail(1, R"({"QuickChannelId":5})"));
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID002QuickChannelId(onChannel);
  native().SetRule(11, 2, engine::NativeRule::Reply(""));
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID002QuickChannelId(nullptr);
  native().SetRule(11, 2, engine::NativeRule::Reply("{}"));
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID002QuickChannelId(nullptr);
  native().SetRule(11, 2, engine::NativeRule::Reply(R"({"QuickChannelId":77})"));
  mgr<TirqSDKMainId011ProtocolMgr>().reqSID002QuickChannelId(nullptr);
  // Four replies lead to two calls: one with 0, and one with the 77 of the last, well-formed
  // reply.
  EXPECT_EQ(channels, (std::vector<std::int32_t>{0, 77}));
  EXPECT_EQ(dataOf(11, 2), "");
}

// Walks the user-centre entries straight on the protocol layer, each reply naming the next index
// to ask for.
TEST_F(GroupsTest, UserCentreEntriesFetchedOneByOne) {
  native().SetRule(2, 6, engine::NativeRule::Reply(R"({"amount":3})"));
  // Index 0 answers "a" and names 1, index 1 answers "b" and names 2, so the entries spell out the
  // order in which they were fetched.
  native().SetRule(2, 7, engine::NativeRule::Compute([](const engine::NativeRequest& r) {
    const auto body = nlohmann::json::parse(r.data);
    const int index = body["index"].get<int>();
    return engine::NativeAnswer{0, nlohmann::json{{"msg", std::string(1, static_cast<char>('a' + index))},
                                                  {"index", index + 1}}
                                       .dump()};
  }));
  std::vector<std::string> entries;
  std::int32_t amount = 0;
  auto& uc = mgr<TirqSDKMainId002ProtocolMgr>();
  uc.reqSID006UserCenterAmount(1, [&](bool ok, const auto& r) {
    if (!ok || !r || r->amount <= 0) return;
    amount = r->amount;
    uc.reqSID007UserCenterMsgByIndex(0, 1, [&](bool ok2, const std::optional<TirqSDKReturn_UserCenterMsg>& m) {
      if (!ok2 || !m || !m->msg || m->msg->empty()) return;
      entries.push_back(*m->msg);
      // Asks for the next entry from inside the callback of the last one. Null leaves the
      // registered callback in place, so the same lambda handles each reply. The third reply names
      // 3, which is not below the amount, and the walk ends.
      if (m->index < amount) uc.reqSID007UserCenterMsgByIndex(m->index, 1, nullptr);
    });
  });
  EXPECT_EQ(entries, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dataOf(2, 6), R"({"loginType":1})");
  // The highest index asked for is 2, so no request went beyond the three entries.
  EXPECT_EQ(dataOf(2, 7), R"({"index":2,"loginType":1})");

  native().SetRule(2, 8, engine::NativeRule::Reply("not json at all"));
  std::optional<bool> processed;
  uc.reqSID008ProcessUserCenterByIndex(4, 0, [&](bool ok) { processed = ok; });
  EXPECT_EQ(processed, true);  // the reply's text is not read
  EXPECT_EQ(dataOf(2, 8), R"({"index":4,"loginType":0})");
}

// Checks the payment request bodies key by key, who receives overlapping replies, and what happens
// when the account or client record is absent.
TEST_F(GroupsTest, PaymentBodiesCallbacksAndMissingRecords) {
  FixedGameData gameData;
  TirqSDKGameData::SetSource(&gameData);
  const TirqSDKAccountInfo account = Account();
  const ClientDataInfo client;
  TirqSDKBuyGoodsArgs args;
  args._rechargeCallBackUrl = "";
  args._gameOrderId = "ORD1";
  args._sdkProductId = "6";
  args._gameProductId = "101";
  args._gameProductName = "Gems";
  args._currency = "60";
  args._rmbMoney = "6";
  args._usMoney = "6";
  args._sdkValue = "";
  args._gameExtInfo = "";

  // The replies come a step later, so both purchases below are waiting at the same time.
  native().SetRule(3, 2, engine::NativeRule::ReplyLater("", 1));
  std::vector<std::string> buys;
  auto& pay = mgr<TirqSDKMainId003ProtocolMgr>();
  pay.reqSID002BuyGoods(args, &account, &client, [&](bool) { buys.push_back("first"); });
  pay.reqSID002BuyGoods(args, &account, &client, [&](bool) { buys.push_back("second"); });
  // Account values travel as text, such as "-1" for the VIP level, while platformID and gameID
  // stay numbers. The account's diamond of 60 appears as gameGemNum and its gold of 100 as
  // gameSilverNum.
  EXPECT_EQ(dataOf(3, 2),
            R"({"gameOrderId":"ORD1","sdkProductId":"6","gameProductId":"101","gameProductName":"Gems","currency":"60",)"
            R"("rmbMoney":"6","usMoney":"6","sdkValue":"","gameextinfo":"","gameAccountId":"18446744073709551615",)"
            R"("gamePlayerId":"42","gamePlayerName":"Ann","gamePlayerLevel":"7","gameServerId":"3","gameServerName":"S3",)"
            R"("gamePartName":"East","gameVipLevel":"-1","gameGemNum":"60","gameSilverNum":"100","rechargeCallBackUrl":"",)"
            R"("platformID":9,"gameID":0,"carrier":null,"channal":"18","adfrom1":null,"adfrom2":null,"rsaprivateKey":"",)"
            R"("rechargeSignUrl":"","rechargeSignKey":""})");
  clock.Step();
  // There is one callback slot per request kind, not a queue: the second purchase replaced the
  // first one's callback and received both answers.
  EXPECT_EQ(buys, (std::vector<std::string>{"second", "second"}));

  pay.reqSID006SDKCheckPay("cb", &account, &client, nullptr);
  // Parsed into the ordered type so that begin() is the first key as sent. The plain JSON type
  // would sort the keys by name.
  const auto check = nlohmann::ordered_json::parse(dataOf(3, 6));
  // The purchase body above has 29 keys, and this one has the same set without gameextinfo.
  EXPECT_EQ(check.size(), 28u);
  EXPECT_FALSE(check.contains("gameextinfo"));
  EXPECT_EQ(check.begin().key(), "gameOrderId");
  EXPECT_EQ(check["gameOrderId"], "");
  EXPECT_EQ(check["sdkValue"], "");
  EXPECT_EQ(check["rechargeCallBackUrl"], "cb");

  // Without an account the body cannot be built. The error is logged and the request is still
  // recorded, or dataOf would return the full body of the earlier purchase.
  pay.reqSID002BuyGoods(args, nullptr, &client, nullptr);
  EXPECT_TRUE(log.Contains(
      "TirqSDKErrorLog-----TirqGC2SDK_003_002_ReqBuyGoods-makeData() :null == _gameData || null == _clientData"));
  EXPECT_EQ(dataOf(3, 2), "");
  // The other half of the same check: here the account is present and the client record is null.
  pay.reqSID006SDKCheckPay("cb", &account, nullptr, nullptr);
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----TirqGC2SDK_003_006_ReqSDKCheckPay-makeData() :null == _data || null == _clientData"));
  EXPECT_EQ(dataOf(3, 6), "");

  // Drops the errors provoked above, so the empty log below speaks for the price request alone.
  log.Clear();
  pay.reqSID005SDKShowPrice("", nullptr);
  EXPECT_EQ(dataOf(3, 5), "");
  EXPECT_TRUE(log.Lines().empty());

  // The extra key "more" has no member in the record and is ignored instead of failing the read.
  native().SetRule(3, 8, engine::NativeRule::Reply(R"({"IsGetSDKRechargeUrl":1,"extValue":"e","more":2})"));
  std::optional<TirqSDKReturn_IsGetSDKRechargeUrl> url;
  pay.reqSID008IsGetSDKRechargeUrl([&](bool, const auto& r) { url = r; });
  ASSERT_TRUE(url);
  EXPECT_EQ(url->IsGetSDKRechargeUrl, 1);
  EXPECT_EQ(url->extValue, "e");
  // The source is a local of this test, so it is withdrawn before the object goes out of scope.
  TirqSDKGameData::SetSource(nullptr);
}

// Checks the full body of an advertisement event, its failed reply, and the refusal to build one
// without an account.
TEST_F(GroupsTest, AdvertisementEventBody) {
  const TirqSDKAccountInfo account = Account();
  std::optional<bool> delivered;
  native().SetRule(4, 5, engine::NativeRule::Fail(1));
  // The level-up event goes out as index 2. The absent extra info is written as JSON null, so the
  // key is still present.
  mgr<TirqSDKMainId004ProtocolMgr>().reqSID005ADGameEvent(static_cast<std::int32_t>(TirqSDKEnumADGameEventType::GE_UPLEVEL),
                                                          "", "", "", std::nullopt, &account,
                                                          [&](bool ok) { delivered = ok; });
  EXPECT_EQ(dataOf(4, 5),
            R"({"eventIndex":2,"achievedLevel":"0","sdkProductId":"","rmbMoney":"","usMoney":"","extInfo":null,)"
            R"("accountId":"18446744073709551615","serverId":"3","serverName":"S3","playerId":"42","playerName":"Ann",)"
            R"("playerLevel":"7","partName":"East","vipLevel":"-1","gem":"60","silver":"100",)"
            R"("createRoleTime":"1700000000123","sex":"2"})");
  EXPECT_EQ(delivered, false);

  // The account is null, so only an error is logged for the body. The other arguments do not
  // rescue it.
  mgr<TirqSDKMainId004ProtocolMgr>().reqSID005ADGameEvent(5, "p", "1", "2", "x", nullptr, nullptr);
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----TirqGC2SDK_004_005_ReqADGameEvent-makeData() :null == _data"));
  EXPECT_EQ(dataOf(4, 5), "");
}

TEST_F(GroupsTest, SystemServices) {
  auto& sys = mgr<TirqSDKMainId005ProtocolMgr>();
  // As with the file copy, a failed reply still delivers its record, so the caller can match the
  // answer by callbackId.
  native().SetRule(5, 3, engine::NativeRule::Fail(4, R"({"callbackId":7})"));
  std::optional<TirqSDKReturn_Permessions> perm;
  bool permOk = true;
  sys.reqSID003Permessions("CAMERA", [&](bool ok, const auto& r) { permOk = ok, perm = r; });
  EXPECT_EQ(dataOf(5, 3), R"({"callbackId":-1,"permession":"CAMERA"})");
  EXPECT_FALSE(permOk);
  ASSERT_TRUE(perm);
  EXPECT_EQ(perm->callbackId, 7);

  native().SetRule(5, 7, engine::NativeRule::Reply(R"({"size":"1024"})"));
  std::optional<std::string> size;
  // The enum value is sent as its number, here 4, and the size comes back as text.
  sys.reqSID007ReadyStreammingAssetFile(TirqEnumStorageSizeType::STORAGE_SIZE_EXTERNAL_AVAILABLE,
                                        [&](bool, const std::optional<TirqSDKReturn_StorageSize>& r) { size = r->size; });
  EXPECT_EQ(dataOf(5, 7), R"({"typeId":4})");
  EXPECT_EQ(size, "1024");

  sys.reqSID001OpenUrl(std::nullopt, nullptr);
  // An absent address is sent as an explicit null, not left out of the object.
  EXPECT_EQ(dataOf(5, 1), R"({"openUrl":null})");
  sys.reqSID002ReStartGame(nullptr);
  sys.reqSID008ClearAllLocalPush(nullptr);
  sys.reqSID009AppInfo(nullptr);
  EXPECT_EQ(dataOf(5, 2) + dataOf(5, 8) + dataOf(5, 9), "");
  sys.reqSID005ShowMsgCallBack(12, nullptr);
  sys.reqSID006StorageSizeByPath("/sd", nullptr);
  EXPECT_EQ(dataOf(5, 5) + dataOf(5, 6), R"({"eventId":12}{"path":"/sd"})");
}

// Covers messages the SDK starts itself: the order of subscribers, bodies that do not fit, an id
// nobody handles and a subscriber that throws.
TEST_F(GroupsTest, SdkInitiatedMessagesReachSubscribersInOrder) {
  auto& toGame = mgr<TirqSDKToGameProtocolMgr>();
  std::vector<std::string> seen;
  toGame.sdk2GCSID006CompletedPurchasedDelegate.Add([&](const TirqSDKReturn_CompletedPurchased& r) {
    seen.push_back(*r.sdkProductId + "|" + *r.rmbMoney + "|" + *r.usMoney + "|" + *r.sdkExtInfo);
  });
  toGame.sdk2GCSID006CompletedPurchasedDelegate.Add([&](const TirqSDKReturn_CompletedPurchased&) { seen.push_back("2nd"); });
  toGame.sdk2GCSID002LogoutDelegate.Add([&](const TirqSDKReturn_Logout& r) {
    seen.push_back("logout " + std::to_string(r.loginType));
    // Thrown on purpose, to show that the error is caught and logged and that the subscriber added
    // after this one is skipped.
    throw std::runtime_error("subscriber broke");
  });
  toGame.sdk2GCSID002LogoutDelegate.Add([&](const TirqSDKReturn_Logout&) { seen.push_back("never"); });
  int boxes = 0;
  toGame.sdk2GCSID005ShowTwoBtnDelegate.Add([&](const TirqSDKReturn_ShowTwoBtn& r) { boxes += r.btnTwoEventId; });

  native().Push(6, 6, R"({"sdkProductId":"p6","rmbMoney":"6","usMoney":"0.99","sdkExtInfo":""})", 3);
  native().Push(6, 6, R"({"sdkProductId":6})");  // a number where a string is declared
  // Delivered one clock step later, which is why the list compared below holds no logout yet.
  native().Push(6, 2, R"({"loginType":1})", 0, 1);
  native().Push(6, 5, R"({"title":"t","btnTwoEventId":4})");
  // Sub id 7 has no handler here, so the push ends in a log line about a null dealer.
  native().Push(6, 7, "{}");
  // Only the first push got through, to both subscribers in the order they were added. The one
  // with a number as product id reached neither.
  EXPECT_EQ(seen, (std::vector<std::string>{"p6|6|0.99|", "2nd"}));
  EXPECT_TRUE(log.Contains("Get SDK Return Data Error! Error Msg: member \"sdkProductId\""));
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----TirqSDKAccessMgr-connectSDKToGame() :null == dealer"));
  EXPECT_EQ(boxes, 4);
  clock.Step();
  // The last entry is the thrower's own and not "never", so the exception ended this round of
  // calls.
  EXPECT_EQ(seen.back(), "logout 1");
  EXPECT_TRUE(log.Contains("Get SDK Return Data Error! Error Msg: subscriber broke"));
}

// Calls the platform classes directly, without a receiver. Two of them are checked for their own
// log line, and all three for sending nothing to the native side.
TEST(TirqSDKAccess, EmptyEnvelopeIsRefusedPerPlatform) {
  engine::log::Capture log;
  _TirqAndroidSDKAccess().connectGameToSDK("");
  _TirqIOSSDKAccess().connectGameToSDK("");
  _TirqEditorSDKAccess().connectGameToSDK("");
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----_TirqAndroidSDKAccess-connectGameToSDK() :_jsonStr == null"));
  EXPECT_TRUE(log.Contains("TirqSDKErrorLog-----_TirqIOSSDKAccess-connectGameToSDK() :_jsonStr == null"));
  EXPECT_TRUE(engine::NativeSdk::Instance().Requests().empty());
}

}  // namespace
}  // namespace TirqSDKFrameWork
