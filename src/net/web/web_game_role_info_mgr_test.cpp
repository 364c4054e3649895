#include "net/web/web_game_role_info_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/local_save.h"
#include "net/manager/net_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "net/web/web_role_events.h"

namespace {

class WebGameRoleInfoMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.url = backend.BaseUrl();
    auto& services = WebReqServices::Instance();
    services.SetContext(&ctx);
    services.SetPlayerSource(&player);
    services.SetVestPlayerSource(&vestPlayer);
    vestPlayer.name = "Vask";
    PhpUrlMgr::Instance().Init();
    LocalSave::SetString("WEB_ACCOUNTID", "acc-1");
    mgr.Init();
  }
  void TearDown() override { mgr.Release(); }

  // The report types that reached the backend, sorted (transfers run side by side).
  std::vector<std::string> Sent() {
    EXPECT_TRUE(webtest::Settle(clock));
    std::vector<std::string> types;
    for (const auto& seen : backend.Requests()) {
      EXPECT_EQ(seen.path, "/api/v1/role-info");
      types.push_back(seen.params.value("type", "?"));
    }
    std::sort(types.begin(), types.end());
    return types;
  }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeRole player;
  webtest::FakeRole vestPlayer;
  engine::ManualClock clock;
  WebRoleEvents& events = WebRoleEvents::Instance();
  WebGameRoleInfoMgr& mgr = WebGameRoleInfoMgr::Instance();
};

TEST_F(WebGameRoleInfoMgrTest, EnteringTheGameReportsTheRole) {
  events.OnEnterMainGameAction.Invoke();
  ASSERT_EQ(Sent(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(backend.Requests()[0].params.dump(),
            R"({"platformId":"7","channelId":"3","type":"1","accountId":"acc-1","serverId":"31","playerId":"4242",)"
            R"("playerHeadId":"5","playerName":"Mira","playerLevel":"14","playerVip":"2",)"
            R"("packageName":"com.example.pets","packageVersion":"4.5","packageVersionCode":"45"})");
}

TEST_F(WebGameRoleInfoMgrTest, ChangesAreReportedOnlyWhileInTheGame) {
  events.OnPlayerChangeLvAction.Invoke();  // before entering: nothing
  events.OnEnterMainGameAction.Invoke();
  events.OnVipChangeAction.Invoke();
  events.OnChangeHeadImageResAction.Invoke();
  events.OnChangeNameResAction.Invoke();
  NetMgr::Instance().OnDisconnectAction.Invoke();
  events.OnPlayerChangeLvAction.Invoke();  // after the disconnect: nothing
  EXPECT_FALSE(mgr.IsEnterWorld());
  events.OnVaskEnterMainGameAction.Invoke();
  events.OnPlayerChangeLvAction.Invoke();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1", "1", "3", "4", "5", "6"}));
}

TEST_F(WebGameRoleInfoMgrTest, MissingRoleAccountOrGatewaySendsNothing) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"no name", [&] { player.name.clear(); }},
      {"no saved account", [&] { LocalSave::DeleteKey("WEB_ACCOUNTID"); }},
      {"account id 0", [&] { ctx.accountId = 0; }},
      {"no gateway", [&] { ctx.gateServerId.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    webtest::FakeRole keepPlayer = player;
    webtest::FakeContext keepCtx = ctx;
    c.spoil();
    mgr.SyncPlayerinfoToWeb(WebGameRoleInfoMgr::TYPE_LEVEL);
    EXPECT_EQ(engine::HttpClient::Instance().Pending(), 0u);
    player = keepPlayer;
    ctx = keepCtx;
    LocalSave::SetString("WEB_ACCOUNTID", "acc-1");
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WebGameRoleInfoMgrTest, LightEditionReadsItsOwnRoleAndReleaseUnsubscribes) {
  ctx.vest = true;
  mgr.SyncPlayerinfoToWeb(7);
  ASSERT_EQ(Sent(), (std::vector<std::string>{"7"}));
  EXPECT_EQ(backend.Requests()[0].params.value("playerName", ""), "Vask");

  mgr.Release();
  events.OnEnterMainGameAction.Invoke();
  EXPECT_EQ(Sent().size(), 1u);
  mgr.Init();
}

}  // namespace
