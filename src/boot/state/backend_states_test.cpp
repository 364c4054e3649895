#include "boot/state/backend_states.h"

#include <gtest/gtest.h>

#include "boot/testing/boot_test_support.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"

namespace {

class BackendStatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boottest::MakeDelegator();
    boottest::UseVersionAsset(backend.BaseUrl());
    PhpUrlMgr::Instance().Init();
    WebReqServices::Instance().SetHost(&webHost);
    StartUpFlow::Instance().SetHost(&host);
  }
  StateMechine& Machine() { return StartUpFlow::Instance().Machine(); }
  ClientDataInfo& Info() { return GameDataCenter::Instance().gameClientInfo(); }
  void Settle() { ASSERT_TRUE(webtest::Settle(clock)); }
  // Presses the newest retry and lets its 1.5 s pass.
  void Retry() {
    ASSERT_FALSE(host.retries.empty());
    host.retries.back()();
    clock.StepSeconds(1.6f);
    Settle();
  }

  webtest::TestWebBackend backend;
  webtest::FakeHost webHost;
  boottest::FakeHost host;
  engine::ManualClock clock;
};

TEST_F(BackendStatesTest, VersionConfigRetriesUntilACompleteAnswer) {
  engine::log::Capture capture;
  backend.Answer("/api/v1/version", {200, "not an envelope", false});
  Info().resUrl = "https://res.example/kept";
  Machine().RegisterState(std::make_unique<DownloadPHPConfigState>());
  Settle();
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_TRUE(capture.Contains("DownloadPHPConfigState no success!"));

  struct Bad {
    nlohmann::json data;
    const char* line;
  };
  const Bad bad[] = {
      {{{"updateTag", 1}, {"resNumber", 5}}, "DownloadPHPConfigState 1"},
      {{{"latestVersion", "1.3.0"}, {"updateTag", "1"}, {"resNumber", 5}}, "DownloadPHPConfigState 2"},
      {{{"latestVersion", "1.3.0"}, {"updateTag", 1}, {"resNumber", 5.5}}, "DownloadPHPConfigState 3"},
  };
  for (const Bad& b : bad) {
    capture.Clear();
    backend.Answer("/api/v1/version", webtest::Data(b.data));
    Retry();
    EXPECT_TRUE(capture.Contains(b.line)) << b.line;
    Machine().Execute();
    EXPECT_EQ(Machine().StateNames().front(), "DownloadPHPConfigState");
  }
  EXPECT_EQ(host.retries.size(), 4u);
  EXPECT_EQ(Info().newClientVersion, "1.0.0");  // nothing taken from a failed answer

  backend.Answer("/api/v1/version", webtest::Data({{"latestVersion", "1.3.0"}, {"updateTag", 2}, {"resNumber", 7}}));
  Retry();
  Machine().Execute();
  EXPECT_TRUE(Machine().StateNames().empty());
  EXPECT_EQ(Info().newClientVersion, "1.3.0");
  EXPECT_EQ(Info().updateClientTag, TirqSDKEnumUpdateClientTag::FORCE_UPDATE);
  EXPECT_EQ(Info().remoteResVersion, 7);
  EXPECT_EQ(Info().resUrl, "https://res.example/kept");  // no "resUrl" in the answer
  const auto seen = backend.Requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen.back().params.value("channelId", ""), "3");
}

TEST_F(BackendStatesTest, BackendAddressIsTakenOnlyWhenSafe) {
  struct Case {
    const char* answer;
    bool taken;
  };
  const Case cases[] = {
      {"https://backend.example/", true},  {"http://127.0.0.1:8080", true}, {"http://localhost/", true},
      {"http://backend.example", false},   {"http://127.0.0.1.evil.example", false},
      {"http://user@127.0.0.1.evil", false}, {"ftp://backend.example", false}, {"", false},
  };
  for (const Case& c : cases) {
    LocalSave::DeleteKey(LocalSaveDef::WEB_PHP_URL);
    GameDataCenter::Instance().GetVersionInfo().GamePHPURL = backend.BaseUrl();
    backend.Answer("/api/v1/backend-url", webtest::Data({{"backendUrl", c.answer}}));
    Machine().RegisterState(std::make_unique<ReqBackEndUrlState>());
    Settle();
    Machine().Execute();
    EXPECT_TRUE(Machine().StateNames().empty()) << c.answer;
    const std::string expected = c.taken ? c.answer : backend.BaseUrl();
    EXPECT_EQ(GameDataCenter::Instance().GetGamePHPURL(), expected) << c.answer;
    EXPECT_EQ(LocalSave::GetString(LocalSaveDef::WEB_PHP_URL, ""), c.taken ? c.answer : "") << c.answer;
  }
  // A stored address is used without asking.
  const std::size_t asked = backend.Requests().size();
  LocalSave::SetString(LocalSaveDef::WEB_PHP_URL, "https://stored.example");
  Machine().RegisterState(std::make_unique<ReqBackEndUrlState>());
  Settle();
  EXPECT_EQ(backend.Requests().size(), asked);
  EXPECT_EQ(GameDataCenter::Instance().GetGamePHPURL(), "https://stored.example");
}

TEST_F(BackendStatesTest, VersionCheckFetchesTheDownloadAddressOnlyForABigOrSmallUpdate) {
  struct Case {
    const char* latest;
    TirqSDKEnumUpdateClientTag tag;
    bool asksAddress;
    LoginVersionError verdict;
  };
  const Case cases[] = {
      {"1.3.0", TirqSDKEnumUpdateClientTag::TIP_UPDATE, true, LoginVersionError::Small},
      {"2.0.0", TirqSDKEnumUpdateClientTag::FORCE_UPDATE, true, LoginVersionError::Big},
      {"1.3.0", TirqSDKEnumUpdateClientTag::NOT_UPDATE, false, LoginVersionError::Small},
      {"1.2.4", TirqSDKEnumUpdateClientTag::TIP_UPDATE, false, LoginVersionError::Bug},
      {"1.2.3", TirqSDKEnumUpdateClientTag::FORCE_UPDATE, false, LoginVersionError::None},
      {"1.3", TirqSDKEnumUpdateClientTag::FORCE_UPDATE, false, LoginVersionError::None},  // reads as 0.0.0
  };
  backend.Answer("/api/v1/download-url", webtest::Data({{"downloadUrl", "https://dl.example/new.apk"}}));
  std::vector<std::pair<LoginVersionError, std::string>> verdicts;
  StartUpFlow::Instance().OnCheckLoginVersionAction.Add(
      [&](LoginVersionError e, std::string url) { verdicts.emplace_back(e, url); });
  for (const Case& c : cases) {
    verdicts.clear();
    Info().updateClientUrl.reset();
    Info().newClientVersion = c.latest;
    Info().updateClientTag = c.tag;
    const std::size_t asked = backend.Requests().size();
    Machine().RegisterState(std::make_unique<CheckClientVersionConfigState>());
    Machine().RegisterState(std::make_unique<RemoteCtrlHotChangeState>());
    Machine().Execute();
    EXPECT_EQ(Machine().StateNames().front(),
              c.asksAddress ? "GetChannelDownloadUrlState" : "RemoteCtrlHotChangeState")
        << c.latest;
    Settle();
    ASSERT_EQ(verdicts.size(), 1u) << c.latest;
    EXPECT_EQ(verdicts[0].first, c.verdict) << c.latest;
    EXPECT_EQ(verdicts[0].second, c.asksAddress ? "https://dl.example/new.apk" : "") << c.latest;
    EXPECT_EQ(backend.Requests().size(), asked + (c.asksAddress ? 1 : 0)) << c.latest;
    if (c.asksAddress) {
      EXPECT_EQ(webtest::Names(backend.Requests().back().params).front(), "platformId");
    }
    Machine().Clear();
  }
}

TEST_F(BackendStatesTest, HotCodeFinishedEarlyEndsTheWaitWhenItsTurnComes) {
  Machine().RegisterState(std::make_unique<CheckClientVersionConfigState>());
  Machine().RegisterState(std::make_unique<RemoteCtrlHotChangeState>());
  // Before the wait is entered.
  HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Invoke();
  Machine().Execute();
  EXPECT_EQ(Machine().StateNames().front(), "RemoteCtrlHotChangeState");
  Machine().Execute();
  EXPECT_TRUE(Machine().StateNames().empty());
  // A late event after the state has gone reaches nobody.
  HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Invoke();
  EXPECT_EQ(HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Count(), 0u);
}

}  // namespace
