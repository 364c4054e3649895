#include "boot/launch/link_scene.h"

#include <gtest/gtest.h>

#include "boot/testing/boot_test_support.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "net/web/test_web_backend.h"

namespace {

class LinkSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boottest::MakeDelegator();
    boottest::UseVersionAsset(backend.BaseUrl());
    LocalSave::SetString(LocalSaveDef::WEB_PHP_URL, backend.BaseUrl());  // no address request
    WebReqServices::Instance().SetHost(&webHost);
    StartUpFlow::Instance().SetHost(&host);
    LinkScene::SetSceneLoader([this](const std::string& scene) { loaded.push_back(scene); });
  }
  void Link() {
    engine::GameObject::Create("Link")->AddComponent<LinkScene>();
    ASSERT_TRUE(webtest::Settle(clock));
  }
  std::size_t StateRequests() const {
    std::size_t n = 0;
    for (const auto& seen : backend.Requests()) n += seen.path == "/api/v1/client-state" ? 1 : 0;
    return n;
  }

  webtest::TestWebBackend backend;
  webtest::FakeHost webHost;
  boottest::FakeHost host;
  engine::ManualClock clock;
  std::vector<std::string> loaded;
};

TEST_F(LinkSceneTest, FreshInstallAsksAndAZeroAnswerIsRemembered) {
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", 0}}));
  Link();
  EXPECT_EQ(StateRequests(), 1u);
  EXPECT_EQ(webtest::Names(backend.Requests().back().params).front(), "platformId");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launch"}));
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::CLIENT_STATE, -1), 0);
  Link();  // the next start goes straight to the main edition
  EXPECT_EQ(StateRequests(), 1u);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launch", "Launch"}));
}

TEST_F(LinkSceneTest, AnswersPickTheEdition) {
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", 2}}));
  Link();
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", "0"}}));  // not an integer: stored 2 decides
  Link();
  EXPECT_EQ(loaded, (std::vector<std::string>{"VaskLaunch", "VaskLaunch"}));
}

TEST_F(LinkSceneTest, FailuresAreRetriedWithGrowingPausesThenOfferedToThePlayer) {
  backend.Answer("/api/v1/client-state", {500, "down", false});
  Link();
  EXPECT_EQ(StateRequests(), 1u);
  for (const float pause : {1.0f, 2.0f, 4.0f, 8.0f}) {
    clock.StepSeconds(pause - 0.3f);
    ASSERT_TRUE(webtest::Settle(clock));
    const std::size_t before = StateRequests();
    clock.StepSeconds(0.6f);
    ASSERT_TRUE(webtest::Settle(clock));
    EXPECT_EQ(StateRequests(), before + 1) << pause;
  }
  EXPECT_EQ(StateRequests(), 5u);
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_TRUE(loaded.empty());
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", 0}}));
  host.retries[0]();
  ASSERT_TRUE(webtest::Settle(clock));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launch"}));
}

}  // namespace
