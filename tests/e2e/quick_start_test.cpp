// The client from its first frame, against a local server started here on free ports: the real
// launcher, start-up states, bundle update and tables, driven by the shipped play file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/bundle_packer.h"
#include "assets/path/resource_path.h"
#include "boot/launch/client_start.h"
#include "core/loop/game_mgr.h"
#include "core/loop/game_process_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "modules/game_module_list.h"
#include "net/manager/net_mgr.h"
#include "play/client_play_world.h"
#include "play/play_runner.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/server_clock.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPlatform = "Android_GooglePlay_98";
// The one content file changed between the shipped bundles and the server's.
constexpr const char* kChangedFile = "ui/NoticeUI.tpl";
constexpr const char* kChangedBundle = "ui/noticeui";

fs::path SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path();
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

fs::path ListFile(const fs::path& packed, int version) {
  return packed / "assetbundle" / kPlatform / std::to_string(version) /
         std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE);
}

// The packer stamps every row with the new version (and packs every bundle afresh); in the
// server's list every bundle but the changed one keeps the shipped row, so only that one is
// fetched.
void KeepUnchangedRows(const fs::path& oldList, const fs::path& newList, const std::string& changed) {
  std::map<std::string, std::string> oldRows;
  std::istringstream before(ReadText(oldList));
  for (std::string line; std::getline(before, line);) oldRows[line.substr(0, line.find('\t'))] = line;
  std::istringstream after(ReadText(newList));
  std::string out;
  for (std::string line; std::getline(after, line);) {
    const std::string name = line.substr(0, line.find('\t'));
    if (name != changed && oldRows.contains(name)) line = oldRows[name];
    out += line + "\n";
  }
  WriteText(newList, out);
}

class QuickStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Packed once for the suite: the bundles shipped with the client (version 1) and the server's
    // version 2, in which one bundle changed.
    packs = new fs::path(fs::temp_directory_path() / ("e2e-packs-" + std::to_string(::getpid())));
    fs::remove_all(*packs);
    const fs::path content = SourceDir() / "content";
    BundlePacker::Pack({content.string(), (*packs / "shipped").string(), 1, kPlatform});
    const fs::path changed = *packs / "content2";
    fs::copy(content, changed, fs::copy_options::recursive);
    std::string text = ReadText(changed / kChangedFile);
    // The same screen, written without indentation.
    std::string flat;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) flat += line.substr(std::min(line.find_first_not_of(' '), line.size())) + "\n";
    ASSERT_NE(flat, text);
    WriteText(changed / kChangedFile, flat);
    BundlePacker::Pack({changed.string(), (*packs / "res").string(), 2, kPlatform});
    KeepUnchangedRows(ListFile(*packs / "shipped", 1), ListFile(*packs / "res", 2), kChangedBundle);
    // The start-up messages table, fetched from the resource address before any bundle.
    fs::copy_file(content / "tables/sys/PreMessage.txt", *packs / "res/PreMessage.txt");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*packs);
    delete packs;
    packs = nullptr;
  }

  void SetUp() override {
    root = *packs / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    LocalServerOptions options;
    options.httpPort = options.loginPort = options.gatePort = 0;
    options.dataFolder = root / "server";
    options.resFolder = *packs / "res";
    server = std::make_unique<LocalServer>(options);
    server->Start();
  }

  void TearDown() override {
    // The client's connections close before the server waits for them.
    engine::InstanceRegistry::ResetAll();
    server.reset();
    fs::remove_all(root);
  }

  // One run of the client on the same device folders.
  void StartClient() {
    GameMgr::Instance().SetModuleCatalog(GameModuleList());
    ClientStartOptions start;
    start.contentDir = SourceDir() / "content";
    start.packageDir = *packs / "shipped";
    start.dataDir = root / "client";
    start.backendUrl = server->BackendUrl();
    ClientStart& client = ClientStart::Instance();
    client.Prepare(start);
    client.OnRoadAction().Add([this](const std::string& line) { road.push_back(line); });
    client.Start();
  }

  // One frame; loopback I/O that is under way is given a moment to complete first.
  void Frame() {
    engine::HttpClient& http = engine::HttpClient::Instance();
    if (http.Pending() > 0) http.WaitForFinished(20ms);
    if (NetMgr::HasInstance()) NetMgr::Instance().GetSocket().WaitForIo(2ms);
    clock.Step();
  }

  // Runs the play files frame by frame until they end or fail.
  PlayRunner::Status Play(const std::vector<std::string>& files, int frameLimit = 20000) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    for (const std::string& file : files) runner.Add(PlayScript::Parse(ReadText(SourceDir() / "content/play" / file)));
    for (int i = 0; i < frameLimit; ++i) {
      const PlayRunner::Status status = runner.Tick();
      if (status != PlayRunner::Status::Running) {
        error = runner.Error();
        return status;
      }
      Frame();
    }
    return PlayRunner::Status::Running;
  }

  // The road lines that start with the prefix, in order.
  std::vector<std::string> Road(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : road) {
      if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
  }

  static inline fs::path* packs = nullptr;
  fs::path root;
  std::unique_ptr<LocalServer> server;
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<std::string> road;
  std::vector<std::string> played;
  std::string error;
};

TEST_F(QuickStartTest, StartUpRunsTheBackendStatesUpdatesTheChangedBundleAndReachesTheLoginRoad) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;

  EXPECT_EQ(Road("start-up "),
            (std::vector<std::string>{"start-up ReqBackEndUrlState", "start-up PreHandlePreMsgCfgState",
                                      "start-up DownloadPHPConfigState", "start-up PermissionState",
                                      "start-up SDKConfigState", "start-up InitSDKState", "start-up UpdateSDKState",
                                      "start-up CheckClientVersionConfigState", "start-up RemoteCtrlHotChangeState",
                                      "start-up GameABStartState"}));
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  EXPECT_TRUE(fs::exists(fs::path(ResourcePath::GetPersistDataFilePath()) / "PreMessage.txt"));
  // Only the changed bundle came from the server; the rest stay the shipped ones.
  engine::storage::ISettingsStore& settings = engine::storage::Storage::Settings();
  EXPECT_EQ(settings.GetInt(AssetBundleConst::GetLocalABFileName(kChangedBundle), 0), 2);
  EXPECT_NE(settings.GetInt(AssetBundleConst::GetLocalABFileName("ui/loginui"), 0), 2);
  // The login road has begun: the client asked for the login server and connected to it.
  for (int i = 0; i < 600 && server->Game().LoginConnections() == 0; ++i) Frame();
  EXPECT_EQ(server->Game().LoginConnections(), 1u);
}

TEST_F(QuickStartTest, ASecondRunFindsTheUpdateInstalledAndFetchesNothing) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  engine::InstanceRegistry::ResetAll();
  road.clear();
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  EXPECT_FALSE(log.Contains("total file size")) << "the second run downloaded bundles";
  EXPECT_EQ(engine::storage::Storage::Settings().GetInt(AssetBundleConst::GetLocalABFileName(kChangedBundle), 0), 2);
}

// The world scene needs the world's bundle policy, which this build does not install, so the
// client stays in the login stage after entering the world; there a lost gateway takes it back
// along the login road, with the stored login and without asking anything.
TEST_F(QuickStartTest, AConnectionDroppedAfterEnteringTheWorldLogsInAgainWithoutAsking) {
  // A returning player: the account, its stored login and its role are known to the server.
  AccountStore& store = server->Store();
  const std::uint32_t now = UnixNow();
  const AccountRecord account = store.FindOrCreateChannelAccount("sdk:0:e2e-player", now);
  const AccessGrant grant = store.IssueAccessToken(account.accountId, now);
  RoleRecord role;
  role.accountId = account.accountId;
  role.serverId = server->Options().serverId;
  role.name = "Wanderer";
  ASSERT_EQ(store.CreateRole(role), CreateRoleResult::Created);
  StartClient();
  std::vector<std::string> opened;
  UIMgr::Instance().OnOpenUIAction.Add([&](BaseUI* ui) { opened.push_back(ui->ResourceName()); });
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  // Stored once start-up is over (a first start clears what an older install left), before the
  // login server's greeting arrives.
  ASSERT_EQ(server->Game().LoginConnections(), 0u);
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, account.WebAccountId());
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCESSTOKEN, grant.accessToken);
  LocalSave::SetString(LocalSaveDef::LOGIN_SERVERID, std::to_string(role.serverId));
  const auto until = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) Frame();
    return done();
  };
  // The login screen's start button connects to the chosen server; that screen is not part of
  // this build, so the login road's own step is taken here.
  LoginProcessModule& process = LoginMgr::Instance().GetLoginModule<LoginProcessModule>();
  bool chosen = false;
  process.OnSelectLoginGateServerAction.Add([&] { chosen = true; });
  ASSERT_TRUE(until([&] { return chosen; }));
  process.ConnectGateServer();
  ASSERT_TRUE(until([] { return GameProcessMgr::Instance().IsEnterWorld(); }));
  EXPECT_EQ(server->Game().GateConnections(), 1u);

  server->Game().DropGateConnections();
  chosen = false;
  ASSERT_TRUE(until([&] { return chosen; }));
  EXPECT_EQ(server->Game().LoginConnections(), 2u);
  // The stored login was taken again: a second connection to the chosen server enters the world.
  process.ConnectGateServer();
  ASSERT_TRUE(until([this] { return server->Game().GateConnections() == 2u && NetMgr::Instance().IsConnected(); }));
  EXPECT_EQ(opened, std::vector<std::string>{}) << "a screen opened on the way back";
}

TEST_F(QuickStartTest, APlayFileThatWaitsInVainStopsWithItsLineAndLimit) {
  StartClient();
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [](const std::string&) {});
  runner.Add(PlayScript::Parse("wait screen NoSuchUI 30"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 100 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  EXPECT_EQ(status, PlayRunner::Status::Failed);
  EXPECT_EQ(runner.Error(), "line 1: wait screen NoSuchUI 30: screen NoSuchUI not reached within 30 frames");
}

}  // namespace
