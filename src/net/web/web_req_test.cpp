#include "net/web/web_req.h"

#include <gtest/gtest.h>

#include "core/services/local_save.h"
#include "engine/log/log.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"

namespace {

using nlohmann::json;
using webtest::Data;
using webtest::Reply;

class WebReqTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.url = backend.BaseUrl();
    WebReqServices::Instance().SetContext(&ctx);
    WebReqServices::Instance().SetHost(&host);
    PhpUrlMgr::Instance().Init();
    LocalSave::SetString("WEB_ACCOUNTID", "acc-1");
  }

  // Scripts the reply of a path, runs the request and steps frames until it has answered.
  template <class Fire>
  void Run(const std::string& path, Reply reply, Fire fire) {
    backend.Answer(path, std::move(reply));
    fire();
    ASSERT_TRUE(webtest::Settle(clock));
  }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeHost host;
  engine::ManualClock clock;
};

TEST_F(WebReqTest, EachRequestSendsItsParametersInOrder) {
  const std::string device = R"("platformId":"7","channelId":"3","version":"1.2.3","ip":"0.0.0.0","languageCode":"10",)";
  const std::string channel = R"("platformId":"7","channelId":"3",)";
  const std::string role = R"("accountId":"acc-1","serverId":"12","playerId":"18446744073709551615",)";
  const std::string package = R"("packageName":"com.example.pets","packageVersion":"4.5","packageVersionCode":"45"})";
  struct Case {
    const char* path;
    std::function<void()> fire;
    std::string params;
  };
  const std::vector<Case> cases = {
      {"/api/v1/backend-url", [] { WebReqBackEndAddr::Req(nullptr); }, "{" + device + package},
      {"/api/v1/language", [] { WebReqLanguage::Req(nullptr); }, "{" + device + package},
      {"/api/v1/sdk-params", [] { WebReqSdkParam::Req(nullptr); }, "{" + device + package},
      {"/api/v1/res-url", [] { WebReqResAddr::Req(nullptr); }, "{" + device + package},
      {"/api/v1/announcements", [] { WebReqBeforceNotice::Req(nullptr); }, "{" + channel + package},
      {"/api/v1/login-server", [] { WebReqLoginServerInfo::Req(nullptr); }, "{" + channel + package},
      {"/api/v1/player-servers", [] { WebReqPlayerServers::Req(nullptr); },
       "{" + channel + R"("accountId":"acc-1","version":"1.2.3",)" + package},
      {"/api/v1/servers", [] { WebReqGameServers::Req(5, nullptr); },
       "{" + channel + R"("areaId":"5","accountId":"acc-1","version":"1.2.3",)" + package},
      {"/api/v1/order", [] { WebReqGetOrderId::Req(2, 4000000000u, std::nullopt, nullptr); },
       "{" + channel + role + R"("productType":"2","productId":"4000000000","extraParams":"","accessToken":"",)" + package},
      {"/api/v1/account-quick", [] { WebReqLoginVerify::Req(1, "tok", "ch-9", "ext", nullptr); },
       "{" + channel + R"("loginType":"1","token":"tok","channelAccountId":"ch-9","extraParams":"ext",)" + package},
      {"/api/v1/present-code", [] { WebReqGiftCode::Req("CODE 1", nullptr); },
       "{" + channel + role + R"("presentCode":"CODE 1",)" + package},
      {"/api/v1/order-notify-nusk", [] { WebReqNuskOrderNotify::Req("g1", "c1", nullptr); },
       "{" + channel + R"("gameOrderNo":"g1","channelOrderNo":"c1",)" + package},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::size_t before = backend.Requests().size();
    Run(c.path, Data({{"token", "t"}}), c.fire);
    const auto seen = backend.Requests();
    ASSERT_EQ(seen.size(), before + 1);
    EXPECT_EQ(seen.back().path, c.path);
    EXPECT_EQ(seen.back().params.dump(), c.params);
  }
}

TEST_F(WebReqTest, AddressAndLanguageAnswersNeedTheirKinds) {
  std::vector<std::string> got;
  auto addr = [&] { WebReqBackEndAddr::Req([&](const std::optional<std::string>& v) { got.push_back(v.value_or("<none>")); }); };
  auto res = [&] { WebReqResAddr::Req([&](const std::string& v) { got.push_back("res:" + v); }); };
  auto lang = [&] { WebReqLanguage::Req([&](std::int32_t v) { got.push_back(std::to_string(v)); }); };
  Run("/api/v1/backend-url", Data({{"backendUrl", "https://moved"}}), addr);
  Run("/api/v1/backend-url", Data({{"backendUrl", 5}}), addr);
  Run("/api/v1/backend-url", webtest::Envelope({{"code", 0}, {"message", ""}}), addr);  // no data
  Run("/api/v1/res-url", Data({{"resUrl", "https://res"}}), res);
  Run("/api/v1/res-url", Reply{500, "", false}, res);
  Run("/api/v1/language", Data({{"languageCode", 3}}), lang);
  Run("/api/v1/language", Data({{"languageCode", "3"}}), lang);
  Run("/api/v1/language", Data({{"languageCode", 5000000000}}), lang);
  EXPECT_EQ(got, (std::vector<std::string>{"https://moved", "<none>", "<none>", "res:https://res", "res:", "3", "-1", "-1"}));
}

TEST_F(WebReqTest, SdkParamsAndLoginServerNeedEveryMember) {
  std::vector<std::string> got;
  auto sdk = [&] {
    WebReqSdkParam::Req([&](const std::optional<WebReqSdkParamRet>& r) {
      got.push_back(r ? r->gameId + "/" + r->sdkSecret : "<none>");
    });
  };
  auto login = [&] {
    WebReqLoginServerInfo::Req([&](const std::optional<TirqPHPReturn_GameLoginServerInfo>& r) {
      got.push_back(r ? r->ip + ":" + std::to_string(r->port) : "<none>");
    });
  };
  Run("/api/v1/sdk-params", Data({{"gameId", "g"}, {"sdkSecret", "s"}}), sdk);
  Run("/api/v1/sdk-params", Data({{"gameId", "g"}}), sdk);
  Run("/api/v1/login-server", Data({{"ip", "10.0.0.1"}, {"port", 7001}}), login);
  Run("/api/v1/login-server", Data({{"ip", "10.0.0.1"}, {"port", "7001"}}), login);
  EXPECT_EQ(got, (std::vector<std::string>{"g/s", "<none>", "10.0.0.1:7001", "<none>"}));
}

TEST_F(WebReqTest, NoticesSkipElementsThatDoNotRead) {
  std::optional<std::vector<TirqPHPReturn_GameBeforeNoticeItem>> got;
  auto notices = [&] { WebReqBeforceNotice::Req([&](const auto& list) { got = list; }); };
  Run("/api/v1/announcements",
      Data({{"annnouncements", json::array({{{"title", "A"}, {"content", "a"}, {"type", 1}},
                                            {{"title", "B"}, {"content", "b"}, {"type", "x"}},
                                            {{"title", "C"}, {"content", "c"}},
                                            {{"title", "D"}, {"content", 4}, {"type", "2"}}})}}),
      notices);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), 2u);
  EXPECT_EQ((*got)[0].title, "A");
  EXPECT_EQ((*got)[0].type, 1);
  EXPECT_EQ((*got)[1].title, "D");
  EXPECT_EQ((*got)[1].content, "4");
  EXPECT_EQ((*got)[1].type, 2);

  got.reset();
  Run("/api/v1/announcements", Reply{500, "", false}, notices);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->empty());
}

TEST_F(WebReqTest, ServerListsKeepCompleteEntries) {
  std::optional<std::optional<TirqPHPReturn_GameServerInfoList>> area;
  auto servers = [&] { WebReqGameServers::Req(1, [&](const auto& r) { area = r; }); };
  Run("/api/v1/servers",
      Data({{"servers", json::array({{{"id", "12"}, {"ip", "h1"}, {"port", 1}, {"isRecommended", 2}, {"name", "One"}},
                                     {{"id", 13}, {"ip", "h2"}},
                                     {{"id", 14}, {"ip", "h3"}, {"port", 3}, {"isRecommended", 1}, {"playerVip", 6}}})}}),
      servers);
  ASSERT_TRUE(area && *area);
  const auto& list = (*area)->allServerInfoList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 12);
  EXPECT_EQ(list[0].name, "One");
  EXPECT_FALSE(list[0].isRecommend);
  EXPECT_EQ(list[0].player_level, 1);
  EXPECT_EQ(list[0].playerVip, 1);
  EXPECT_EQ(list[1].id, 14);
  EXPECT_TRUE(list[1].isRecommend);
  EXPECT_EQ(list[1].playerVip, 6);
  EXPECT_EQ((*area)->getServerInfo(14), &list[1]);
  EXPECT_EQ((*area)->getServerInfo(13), nullptr);

  // Not an array, or a number member that is not a number: this request fails, nothing else.
  engine::log::Capture log;
  for (const json& bad : {json{{"servers", json::object()}}, json{{"servers", json::array({{{"id", "abc"}, {"ip", "h"}, {"port", 1}}})}}}) {
    area.reset();
    Run("/api/v1/servers", Data(bad), servers);
    ASSERT_TRUE(area);
    EXPECT_FALSE(*area);
  }
  EXPECT_TRUE(log.Contains("not a 32-bit integer: abc"));
}

TEST_F(WebReqTest, PlayerServersDependOnTheServerCount) {
  std::optional<std::optional<TirqPHPReturn_GameRecentServerInfoList>> got;
  auto mine = [&] { WebReqPlayerServers::Req([&](const auto& r) { got = r; }); };
  Run("/api/v1/player-servers",
      Data({{"serverCount", 2}, {"recommendServers", json::array({{{"id", 1}, {"ip", "h"}, {"port", 2}}})}}), mine);
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->serverCount, 2);
  EXPECT_FALSE((*got)->recentServers);
  ASSERT_TRUE((*got)->recommendServers);
  EXPECT_EQ((*got)->recommendServers->size(), 1u);

  got.reset();
  Run("/api/v1/player-servers", Data({{"serverCount", "2"}, {"recentServers", json::array()}}), mine);
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST_F(WebReqTest, OrderIdGiftCodeAndOrderNotice) {
  std::vector<std::string> got;
  auto order = [&] {
    WebReqGetOrderId::Req(1, 2, "x", [&](const std::optional<TirqPHPReturn_GameOrderId>& r) {
      got.push_back(r ? r->game_order + (r->pay_token.empty() ? "" : "+" + r->pay_token) : "<none>");
    });
  };
  auto gift = [&] { WebReqGiftCode::Req("C", [&](bool ok) { got.push_back(ok ? "gift" : "no gift"); }); };
  auto notify = [&] { WebReqNuskOrderNotify::Req("g", "c", [&](bool ok) { got.push_back(ok ? "yes" : "no"); }); };
  Run("/api/v1/order", Data({{"orderNo", "ORD-1"}}), order);
  Run("/api/v1/order", Data({{"orderNo", 77}}), order);
  Run("/api/v1/order", Data({{"orderNo", "ORD-2"}, {"payToken", "t0k"}}), order);
  Run("/api/v1/present-code", Data(json::object()), gift);
  Run("/api/v1/present-code", Reply{500, "", false}, gift);
  Run("/api/v1/order-notify-nusk", Data(json::object()), notify);
  Run("/api/v1/order-notify-nusk", Reply{200, "", false}, notify);
  EXPECT_EQ(got, (std::vector<std::string>{"ORD-1", "<none>", "ORD-2+t0k", "gift", "no gift", "yes", "no"}));
}

TEST_F(WebReqTest, LoginVerifyReportsSuccessOnly) {
  std::vector<std::string> got;
  auto verify = [&] {
    WebReqLoginVerify::Req(1, "sdk-token", "acc", std::nullopt,
                           [&](TirqSDKEnumLoginVerifyCallBackType type, const TirqPHPReturn_SDKLoginVerify& r) {
                             got.push_back(std::to_string(type) + ":" + r.token);
                           });
  };
  Run("/api/v1/account-quick", Data({{"token", "game-token"}}), verify);
  EXPECT_EQ(got, (std::vector<std::string>{"0:game-token"}));
  EXPECT_TRUE(host.boxes.empty());

  // Refused: the backend's message first, then an empty message box whose button logs out.
  Run("/api/v1/account-quick", webtest::Envelope({{"code", 9}, {"message", "Banned"}}), verify);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(host.boxes[0].confirm);
  EXPECT_EQ(host.boxes[0].content, "Banned");
  host.boxes[0].ok();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_FALSE(host.boxes[1].confirm);
  EXPECT_EQ(host.boxes[1].content, "");
  EXPECT_EQ(host.logouts, 0);
  host.boxes[1].ok();
  EXPECT_EQ(host.logouts, 1);

  // Accepted without a token: the reply's message in the message box.
  Run("/api/v1/account-quick", webtest::Envelope({{"code", 0}, {"message", "no token"}, {"data", {{"token", 1}}}}), verify);
  ASSERT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[2].content, "no token");
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
