/*
 * Drives the version box by the start-up flow's verdict action, by the login server's message and
 * by direct calls of ShowMsgBoxUI. Tests step the clock so the box can finish opening or closing,
 * then read its labels and buttons from the object tree. Browser and quit requests are recorded by
 * the host of the base fixture, started bundle updates by the local start-up host. The box and the
 * flow are singletons, so what one table row leaves behind reaches the next.
 */
#include <string>
#include <vector>

#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "login/login_version_mgr.h"
#include "login/ui/login_screen_test_support.h"
#include "login/ui/version_box_ui.h"
#include "proto/login.pb.h"

namespace {

using login_test::LoginScreenTest;

// Counts bundle starts, the sign that start-up went on past the version check. Quit requests made
// through this interface are dropped, so the quits a test expects have to arrive at the base
// fixture's host.
class FakeStartUpHost final : public IStartUpHost {
 public:
  int bundleStarts = 0;
  void ShowRetryDialog(std::function<void()>) override {}
  void QuitApplication() override {}
  void StartBundleUpdate(bool) override { ++bundleStarts; }
};

class VersionBoxUITest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    StartUpFlow::Instance().SetHost(&startHost);
    box = VersionBoxUI::Instance();
    ASSERT_NE(box, nullptr);
    box->Init();
  }
  void TearDown() override {
    // The flow was given the address of a fixture member, so it has to let go of it before the
    // fixture is destroyed.
    StartUpFlow::Instance().SetHost(nullptr);
    LoginScreenTest::TearDown();
  }
  // The tag is set before the action is raised, because the action carries only the error and the
  // address.
  void Verdict(LoginVersionError error, TirqSDKEnumUpdateClientTag tag, const std::string& url) {
    GameDataCenter::Instance().gameClientInfo().updateClientTag = tag;
    StartUpFlow::Instance().OnCheckLoginVersionAction.Invoke(error, url);
    clock.StepFrames(20);
  }
  engine::GameObject* Root() const { return box->GetParentGO(); }

  FakeStartUpHost startHost;
  VersionBoxUI* box = nullptr;
};

// TIP_UPDATE gives Yes and No, FORCE_UPDATE only OK. NOT_UPDATE keeps the box shut even for a big
// gap, and the last three rows keep it shut although their tags would open it for a big or small
// gap.
TEST_F(VersionBoxUITest, OnlyABigOrSmallGapWithAnUpdateTagOpensTheBox) {
  using Tag = TirqSDKEnumUpdateClientTag;
  const struct {
    LoginVersionError error;
    Tag tag;
    const char* content;  // null: no box
    bool yesNo;
  } cases[] = {
      {LoginVersionError_BigVersionError, Tag::TIP_UPDATE, "VersionBoxUI_0", true},
      {LoginVersionError_SmallVersionError, Tag::FORCE_UPDATE, "VersionUI_UpdateForced", false},
      {LoginVersionError_BigVersionError, Tag::NOT_UPDATE, nullptr, false},
      {LoginVersionError_BugVersionError, Tag::TIP_UPDATE, nullptr, false},
      {LoginVersionError_None, Tag::FORCE_UPDATE, nullptr, false},
      {LoginVersionError_OtherError, Tag::FORCE_UPDATE, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.error));
    Verdict(c.error, c.tag, "https://example.com/client");
    ASSERT_EQ(box->IsVisible(), c.content != nullptr);
    if (c.content == nullptr) continue;
    EXPECT_EQ(Text(Root(), "ContentLabel"), c.content);
    EXPECT_EQ(Text(Root(), "TitleLabel"), "VersionBoxUI_Label1");
    EXPECT_EQ(Shown(Root(), "YesButton"), c.yesNo);
    EXPECT_EQ(Shown(Root(), "NoButton"), c.yesNo);
    EXPECT_EQ(Shown(Root(), "OkButton"), !c.yesNo);
    // Without this, the box of the second row would still be open when the third row expects none.
    box->SetVisible(false, false);
    clock.StepFrames(20);
  }
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(host.quits, 0);
}

// On a tip update No means going on: one bundle start and no quit. The same button quits when the
// box shows the login server's verdict.
TEST_F(VersionBoxUITest, ADeclinedTipUpdateGoesOnWithTheBundles) {
  Verdict(LoginVersionError_SmallVersionError, TirqSDKEnumUpdateClientTag::TIP_UPDATE, "https://example.com/client");
  ASSERT_TRUE(Click("VersionBoxUI/NoButton"));
  EXPECT_EQ(startHost.bundleStarts, 1);
  EXPECT_EQ(host.quits, 0);
  clock.StepFrames(20);
  EXPECT_FALSE(box->IsVisible());
}

TEST_F(VersionBoxUITest, TheDownloadOpensOnlyWebAddressesAndQuitsInAnyCase) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {{"https://example.com/client", true}, {"http://example.com/c.apk", true},
               {"HTTPS://EXAMPLE.COM/C", true},     {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},       {"market://details?id=x", false},
               {"httpx://example.com", false},      {"", false}};
  int quits = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The addresses are cleared for each row while the quits run on, so each row has to add
    // exactly one: 1 after the first, 8 after the last.
    host.opened.clear();
    Verdict(LoginVersionError_BigVersionError, TirqSDKEnumUpdateClientTag::FORCE_UPDATE, c.url);
    ASSERT_TRUE(Click("VersionBoxUI/OkButton"));
    EXPECT_EQ(host.opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(host.quits, ++quits);
    // The box stays open after OK.
    EXPECT_TRUE(box->IsVisible());
  }
}

TEST_F(VersionBoxUITest, TheLoginServerVerdictOffersOnlyDownloadOrQuit) {
  LoginVersionMgr& versions = LoginVersionMgr::Instance();
  versions.Init();
  int finished = 0;
  versions.OnVersionCheckFinishedAction.Add([&] { ++finished; });
  // The server's message carries no address in this test; the one opened later has to come from
  // here.
  GameDataCenter::Instance().gameClientInfo().updateClientUrl = "https://example.com/new";
  pb::ClientToLoginServerCheckVersionRes res;
  res.set_errorcode(0);
  Receive(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, res);
  clock.StepFrames(20);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ(finished, 1);

  // This is above 2147483647, so it would turn negative in a signed 32-bit integer. It still has
  // to count as a refusal and must not raise the finished action again.
  res.set_errorcode(4000000000u);
  Receive(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, res);
  clock.StepFrames(20);
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(box->IsVisible());
  EXPECT_EQ(Text(Root(), "ContentLabel"), "VersionUI_UpdateForced");
  ASSERT_TRUE(Click("VersionBoxUI/YesButton"));
  EXPECT_EQ(host.opened, std::vector<std::string>{"https://example.com/new"});
  EXPECT_EQ(host.quits, 1);
  // The recorded quit ends nothing, so the same box can take a click on No as well, which brings
  // the count to 2.
  ASSERT_TRUE(Click("VersionBoxUI/NoButton"));
  EXPECT_EQ(host.quits, 2);
  versions.Release();
}

TEST_F(VersionBoxUITest, AnUnknownBoxTypeDoesNotOpen) {
  int ran = 0;
  // 5 is neither kTypeOk (1) nor kTypeYesNo (2). The second call passes an action of the same kind
  // with a known type, and the final count of 1 shows that the refused call never ran its own.
  box->ShowMsgBoxUI(5, "text", [&] { ++ran; }, nullptr);
  clock.StepFrames(20);
  EXPECT_FALSE(box->IsVisible());
  box->ShowMsgBoxUI(VersionBoxUI::kTypeYesNo, "text", [&] { ++ran; }, nullptr);
  clock.StepFrames(20);
  ASSERT_TRUE(Click("VersionBoxUI/YesButton"));
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(box->IsVisible());  // Yes leaves the box open
}

}  // namespace
