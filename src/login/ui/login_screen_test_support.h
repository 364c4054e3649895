/*
 * SetUp points the client's singletons at fakes owned by the fixture and hooks the network, login
 * and screen managers to the frame driver. From then on a test advances by stepping the clock, and
 * StepUntil also leaves real time for socket and HTTP work between frames. Messages can reach the
 * client directly through Receive or over a real loopback connection after ConnectServer. TearDown
 * releases the managers and takes back the host and the asset folder.
 */
#pragma once
// The fixture of the login screen tests: the screens' own templates from content/ui, the screen
// manager driven each frame, the login manager with its modules, a scripted game server on
// loopback that records what the client sends, a local web backend and a login host that
// records boxes and quits.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/net/http_client.h"
#include "engine/net/tcp_loopback_server.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/ui/login_screens.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"
#include "tests/support/source_tree.h"

namespace login_test {

// Stands in for the rest of the game. It records boxes, opened addresses and quits, reports fixed
// values for stage, channel and resource version, and ignores the other requests.
class FakeLoginHost final : public ILoginHost {
 public:
  std::vector<std::string> boxes;
  std::vector<std::string> opened;
  int quits = 0;
  // Can be set by a test to make the host report the other edition.
  bool vask = false;

  eGameStage CurrentStage() override { return eGS_Login; }
  bool IsInSwitchStage() override { return false; }
  void SwitchToLoginStage(const std::string&) override {}
  void LeaveFight() override {}
  bool IsVask() override { return vask; }
  // All three kinds of box append their message key to the same list, in call order. Their
  // callbacks are dropped, so no button is ever pressed on the test's behalf.
  void ShowMessageBoxOk(const std::string& key, std::function<void()>) override { boxes.push_back(key); }
  bool IsBlockingScreenVisible() override { return false; }
  void ShowWaiting(bool) override {}
  void ShowConfirmYesNo(const std::string&, const std::string& key, const std::string&, const std::string&,
                        std::function<void()>, std::function<void()>) override {
    boxes.push_back(key);
  }
  void ShowVersionBoxOk(const std::string& key, std::function<void()>) override { boxes.push_back(key); }
  void Quit() override { ++quits; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void DeleteRestartGameCache() override {}
  void SDKLogout() override {}
  std::int32_t ChannelType() override { return 0; }
  std::int32_t RemoteResVersion() override { return 0; }
  // Finishes inside the call, so code waiting for the version config continues without stepping a
  // frame.
  void RequestVersionConfig(std::function<void()> onFinished) override { onFinished(); }
  void RegCheckCanWalk(ICheckCanWalk*) override {}
  void UnRegCheckCanWalk(ICheckCanWalk*) override {}
};

// The message types of the frames in the bytes, in order.
inline std::vector<std::uint32_t> Types(const std::vector<std::uint8_t>& wire) {
  std::vector<std::uint32_t> types;
  // Frames lie back to back, each with at least 12 bytes of header. Fewer bytes left than that end
  // the walk, so a cut-off header at the end is ignored.
  for (std::size_t at = 0; at + 12 <= wire.size();) {
    // Two bytes, low byte first, counting the header too: 0x2C 0x01 gives 44 + 256 = 300, and the
    // next frame starts 300 bytes on.
    const std::size_t length = wire[at] | wire[at + 1] << 8;
    // A length below the header size cannot be a frame. Stopping here also prevents an endless
    // loop on a length of 0.
    if (length < 12) break;
    // The type is read from three bytes at offset 4, low byte first: 0x10 0x27 0x00 gives 16 +
    // 9984 = 10000.
    types.push_back(static_cast<std::uint32_t>(wire[at + 4] | wire[at + 5] << 8 | wire[at + 6] << 16));
    at += length;
  }
  return types;
}

// Base for the login screen tests. The fakes and the server are members, so they last exactly as
// long as one test, while the managers they are plugged into are singletons that outlive it.
class LoginScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    // Loads templates from the source tree's content folder; TearDown clears this setting again.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    uiRoot = engine::GameObject::Create("UI Root");
    ctx.url = backend.BaseUrl();
    WebReqServices::Instance().SetContext(&ctx);
    WebReqServices::Instance().SetHost(&webHost);
    PhpUrlMgr::Instance().Init();
    LoginHost::Instance().Set(&host);
    UIMgr& ui = UIMgr::Instance();
    // Registers the login screens with the screen manager before it is initialised.
    RegisterLoginScreens(ui);
    ui.Init();
    ui.SetInited();
    net.Init();
    login.Init();
    // One frame runs the network first, then login, then the screens, so login and the screens
    // work after that frame's network step.
    driver.update.Add([this] {
      net.Run();
      login.Run();
      UIMgr::Instance().Run();
    });
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
  }
  void TearDown() override {
    login.Release();
    net.Release();
    // The host is a member of this fixture, so the singleton must let go of its address before the
    // fixture is destroyed.
    LoginHost::Instance().Set(nullptr);
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
  }

  // Message rows: each key shows as itself, so tests read keys.
  static void Messages(const std::vector<std::string>& keys) {
    std::string rows;
    // One tab-separated row for each key, with the key as its own text: "a" becomes "a", a tab,
    // "a" and a line end.
    for (const auto& k : keys) rows += k + "\t" + k + "\n";
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\n" + rows,
                                                          MessageConfigMgr::Instance().config, "Message");
  }
  template <class T>
  void Receive(MsgTypes type, const T& record) {
    // Skips the socket: the encoded frame is handled within this call, and no connection is
    // needed.
    net.OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  // Steps frames (letting socket and HTTP I/O finish between them) until pred holds.
  template <class Pred>
  bool StepUntil(Pred pred, int frames = 300) {
    for (int i = 0; i < frames; ++i) {
      // The step comes before the check, so at least one frame runs even if the condition already
      // holds. The default 300 frames cover 6 seconds of game time.
      clock.Step(0.02f);
      if (pred()) return true;
      // The clock is manual, but requests finish in real time; without these short waits the
      // frames could run out before a reply arrives.
      if (engine::HttpClient::Instance().Pending() > 0) {
        engine::HttpClient::Instance().WaitForFinished(std::chrono::milliseconds(50));
      }
      net.GetSocket().WaitForIo(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Connects the client to the scripted game server.
  void ConnectServer() {
    net.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(StepUntil([&] { return net.IsConnected(); }));
    // The client being connected does not mean that the server has accepted yet, so both ends are
    // checked before a test sends or reads.
    ASSERT_TRUE(server.WaitAccepted());
  }
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root != nullptr ? root->transform()->Find(path) : nullptr;
    // Counts parents too: an active object below a hidden one is not shown.
    return t != nullptr && t->gameObject()->activeInHierarchy();
  }
  static std::string Text(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root != nullptr ? root->transform()->Find(path) : nullptr;
    auto* label = t != nullptr ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    // A wrong path and an object without a label both give this text, which then appears in the
    // failed comparison.
    return label != nullptr ? label->text() : "<missing>";
  }
  static bool Click(const std::string& path) { return engine::UIDriver::Click("UI Root/" + path); }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeHost webHost;
  FakeLoginHost host;
  engine::testing::TcpLoopbackServer server;
  engine::ManualClock clock{0.1f};
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  NetMgr& net = NetMgr::Instance();
  LoginMgr& login = LoginMgr::Instance();
  engine::GameObject* uiRoot = nullptr;
  std::vector<std::string> hints;
};

}  // namespace login_test
