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
  // One frame at a time, each answer handled before the next frame, so the pauses are counted in
  // frames whatever the machine's speed.
  std::vector<int> sentAtFrame{0};
  for (int frame = 1; frame <= 30 * 60 && host.retries.empty(); ++frame) {
    clock.Step();
    ASSERT_TRUE(webtest::Settle(clock));
    if (StateRequests() > sentAtFrame.size()) sentAtFrame.push_back(frame);
  }
  ASSERT_EQ(sentAtFrame.size(), 5u);
  const int pauses[] = {1, 2, 4, 8};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(sentAtFrame[i + 1] - sentAtFrame[i], pauses[i] * 60, 3) << pauses[i];
  }
  ASSERT_EQ(host.retries.size(), 1u);
  EXPECT_TRUE(loaded.empty());
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", 0}}));
  host.retries[0]();
  ASSERT_TRUE(webtest::Settle(clock));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launch"}));
}

}  // namespace
