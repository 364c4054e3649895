// The real start: the link scene asks the backend, loads the launcher scene, whose Launch object
// runs its start routine and the start-up sequence, with the SDK answered by a headless device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/path/resource_path.h"
#include "boot/channel/sdk_mgr.h"
#include "boot/data/game_data_center.h"
#include "boot/launch/client_start.h"
#include "boot/launch/launch.h"
#include "boot/state/start_up_flow.h"
#include "boot/testing/boot_test_support.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/native/native_sdk.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "net/web/test_web_backend.h"
#include "sdk/channel/quick_sdk_implment.h"
#include "sdk/channel/sdk_mgr.h"
#include "tests/support/source_tree.h"

namespace {

using testsupport::SourceDir;

// Runs the start frame by frame and records the name of the flow's state whenever it differs from
// the last one recorded. The expected list therefore checks both which states are seen and their
// order.
TEST(StartupSequence, LinkSceneToTheBundleStartThroughTheRealLaunch) {
  // The device folders of this run, so nothing lands in the working directory.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("startup_sequence_" + std::to_string(::getpid()));
  // The process id in the root keeps two runs on one machine apart.
  ResourcesPath::SetDeviceFolders({(root / "data").string(), (root / "package").string(), (root / "persist").string(),
                                   (root / "cache").string()});
  webtest::TestWebBackend backend;
  backend.Answer("/api/v1/client-state", webtest::Data({{"state", 0}}));
  // The resource address points back at the test backend, so requests built on it stay on this
  // machine.
  backend.Answer("/api/v1/res-url", webtest::Data({{"resUrl", backend.BaseUrl() + "/res/"}}));
  backend.Answer("/api/v1/version",
                 webtest::Data({{"latestVersion", "1.0.0"}, {"updateTag", 0}, {"resNumber", 1}}));
  webtest::FakeHost webHost;
  WebReqServices::Instance().SetHost(&webHost);
  boottest::FakeHost host;
  StartUpFlow::Instance().SetHost(&host);

  ClientStart::RegisterSceneComponentTypes();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(SourceDir() / "content" / "scenes"));
  // The backend's address is known only once the backend object exists, so this text is built at
  // run time. clientVersion equals the latestVersion answered above, so the version check meets
  // equal numbers.
  const std::string asset = nlohmann::json{{"clientVersion", "1.0.0"}, {"channelType", 0}, {"channelId", 3},
                                           {"GamePHPURL", backend.BaseUrl()}}
                                .dump();
  // The lambda holds its own copy of the text, so it does not depend on the local variable.
  GameDataCenter::Instance().SetVersionAssetSource([asset] { return std::optional<std::string>(asset); });
  engine::NativeSdk::Instance().UseHeadlessDevice();

  engine::ManualClock clock{1.0f / 30.0f};
  engine::SceneManager::LoadSceneAsync("Link");
  std::vector<std::string> visited;
  // At most 600 steps of 1/30 s, which is 20 s of game time. A start that stalls leaves the loop
  // and fails the list comparison instead of hanging.
  for (int frame = 0; frame < 600; ++frame) {
    auto& http = engine::HttpClient::Instance();
    // Real requests finish before the clock moves, so network delay does not use up the frame
    // budget.
    if (http.Pending() > 0) http.WaitForFinished(std::chrono::seconds(10));
    clock.Step();
    // There may be no state in the first frames, while the scenes load. The state is sampled once
    // per step, so one entered and left within a single step would not be recorded.
    if (IState* state = StartUpFlow::Instance().Machine().state()) {
      if (visited.empty() || visited.back() != state->Name()) visited.push_back(state->Name());
    }
    if (!visited.empty() && visited.back() == "GameABStartState") break;
  }

  EXPECT_EQ(visited, (std::vector<std::string>{"ReqBackEndUrlState", "PreHandlePreMsgCfgState", "DownloadPHPConfigState",
                                               "PermissionState", "SDKConfigState", "InitSDKState", "UpdateSDKState",
                                               "CheckClientVersionConfigState", "RemoteCtrlHotChangeState",
                                               "GameABStartState"}));
  EXPECT_TRUE(host.retries.empty());
  // The launcher that ran is the scene's own, with the objects of its start routine.
  ASSERT_NE(Launch::Instance(), nullptr);
  // The default of -1 differs from the backend's 0, so this passes only when the value was really
  // saved.
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::CLIENT_STATE, -1), 0);
  ASSERT_NE(PlovFramework::SDKMgr::Instance(), nullptr);
  EXPECT_NE(PlovFramework::SDKMgr::Instance()->GetImplement<PlovFramework::QuickSDKImplment>(), nullptr);
  EXPECT_NE(SdkMgr::Instance().accessObject.Get(), nullptr);
  // The web host is a local of this test, so the singleton must let go of it before it is
  // destroyed.
  WebReqServices::Instance().SetHost(nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
