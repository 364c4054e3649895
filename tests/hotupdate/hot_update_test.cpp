// The start-up bundle pipeline against a local resource server: a package made of an older version
// of the content, a server holding the newer one.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/bundle/bundle_packer.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/game_ab_mgr.h"
#include "assets/manager/load_ab_policy_mgr.h"
#include "assets/manager/vask_ab_mgr.h"
#include "assets/path/resource_path.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "assets/update/hot_update_host.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/md5_utility.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace {

namespace fs = std::filesystem;

// Length of one frame on the manual clock. The time limits below count in these steps, so 30
// seconds means about 300 frames, however long the machine really takes.
constexpr float kFrame = 0.1f;
// The packer and the server paths built below share this name. If they differed, overrides and
// request counts would refer to paths that hold no bundles.
const std::string kPlatform = "Android_GooglePlay_98";

// The parent folders are created first because an ofstream does not make them. Binary mode keeps
// the bytes exactly as given.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Serves the packed server folders; a path can be answered by a handler of the test instead.
class ResourceServer {
 public:
  using Override = std::function<void(httplib::Response&)>;

  ResourceServer() {
    // Runs on the server's side before the mounted folders are consulted. Each request is counted,
    // overridden or not, and Unhandled passes it on to the files. The override runs with the mutex
    // held, so it must not call back into this class: the mutex is not recursive.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      ++requests[req.path];
      auto it = overrides.find(req.path);
      if (it == overrides.end()) return httplib::Server::HandlerResponse::Unhandled;
      it->second(res);
      return httplib::Server::HandlerResponse::Handled;
    });
    // The port is bound before the thread starts, so Url() is valid as soon as the constructor
    // returns. The system picks a free port, which lets several test processes run side by side.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  // stop() makes listen_after_bind return so that the join can finish. Destroying a thread that is
  // still joinable would end the process.
  ~ResourceServer() {
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  void Mount(const fs::path& dir) { server.set_mount_point("/", dir.string()); }
  void SetOverride(const std::string& path, Override fn) {
    std::lock_guard lock(mutex);
    overrides[path] = std::move(fn);
  }
  // Only the answers are dropped. The request counts run on for the whole test, so tests that
  // restart the client compare with a count taken earlier.
  void ClearOverrides() {
    std::lock_guard lock(mutex);
    overrides.clear();
  }
  // Asking about a path that was not requested adds a row with zero, which does not alter the sum
  // in BundleRequests.
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex);
    return requests[path];
  }
  // Sums the requests below one version's folder, leaving out the bundle list, so zero means that
  // no bundle was asked for even if the list was. The closing slash of the prefix keeps version 1
  // from also matching a folder such as 10.
  int BundleRequests(int version) {
    std::lock_guard lock(mutex);
    const std::string folder = "/assetbundle/" + kPlatform + "/" + std::to_string(version) + "/";
    int n = 0;
    for (const auto& [path, count] : requests) {
      if (path.starts_with(folder) && !path.ends_with(std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE))) n += count;
    }
    return n;
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  // Guards requests and overrides, which the server's threads and the test's thread both use.
  std::mutex mutex;
  std::map<std::string, int> requests;
  std::map<std::string, Override> overrides;
};

// Answers the pipeline with values set by the test and records what it is told. Since all state
// sits in plain members, assigning a new FakeHost clears the records of an earlier run.
class FakeHost : public IHotUpdateHost {
 public:
  int32_t GetRemoteResVersion() override { return remoteVersion; }
  void UpdateLoadingUI(float ratio, const std::string& text) override { loading.emplace_back(ratio, text); }
  // Handing back the id lets a test compare loading lines without any message table.
  std::string GetStartUpMessage(const std::string& msgId) override { return msgId; }
  bool IsVaskEdition() override { return vask; }
  // Keeps the question open instead of answering it. The download goes on only once the test calls
  // agree().
  void ShowABSize(int64_t size, std::function<void()> onAgree) override {
    asked.push_back(size);
    agree = std::move(onAgree);
  }
  void StartGameProcess() override { gameStarted = true; }
  void SetVaskLoadingRatio(float ratio) override { vaskRatios.push_back(ratio); }
  void OnLoadAllConfigFinished() override { configLoaded = true; }
  // Reports failure at once and copies nothing.
  void CopyStreamingAssetsFile(const std::string&, const std::string&, std::function<void(bool)> done) override { done(false); }

  int32_t remoteVersion = 1;
  bool vask = false;
  std::vector<std::pair<float, std::string>> loading;
  std::vector<float> vaskRatios;
  bool configLoaded = false;
  std::vector<int64_t> asked;
  std::function<void()> agree;
  bool gameStarted = false;
};

// Runs the real client managers against a local server, on a device that is just a folder. The two
// content versions are packed once for the suite, while each test gets its own server, host and
// device folder. Boot sets up the client, Restart drops its objects but keeps the device's files,
// and Frame moves network and clock forward. Nothing advances between frames unless a call blocks.
class HotUpdateTest : public ::testing::Test {
 protected:
  // The process id in the folder name separates parallel runs. The contents differ on purpose:
  // oldui exists only in version 1 and newui only in version 2, so tests can tell a removed bundle
  // and an added one from a changed one.
  static void SetUpTestSuite() {
    root = new fs::path(fs::temp_directory_path() / ("hotupdate_" + std::to_string(::getpid())));
    fs::remove_all(*root);
    WriteText(*root / "content1/ui/loadingui.txt", "loading v1");
    WriteText(*root / "content1/ui/bagui.txt", "bag v1");
    WriteText(*root / "content1/ui/oldui.txt", "old v1");
    WriteText(*root / "content1/tables/sys/premessage.txt", "premessage v1");
    WriteText(*root / "content2/ui/loadingui.txt", "loading v2");
    WriteText(*root / "content2/ui/bagui.txt", "bag v2");
    WriteText(*root / "content2/ui/newui.txt", "new v2");
    WriteText(*root / "content2/tables/sys/premessage.txt", "premessage v2");
    // Version 1 is both in the package and on the server; version 2 only on the server.
    BundlePacker::Pack({(*root / "content1").string(), (*root / "v1").string(), 1, kPlatform});
    BundlePacker::Pack({(*root / "content2").string(), (*root / "v2").string(), 2, kPlatform});
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root);
    delete root;
  }

  HotUpdateTest() {
    // Both packs can share one root because each keeps its bundles below its own version number.
    server.Mount(*root / "v1");
    server.Mount(*root / "v2");
    // Named after the running test and emptied first, so leftovers of an aborted run cannot pass
    // for an installed bundle.
    device = *root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(device);
  }
  ~HotUpdateTest() override {
    // Closes the client's kept-alive connections before the server waits on them.
    engine::InstanceRegistry::ResetAll();
    fs::remove_all(device);
  }

  // One run of the client on the same device.
  void Boot(int32_t remoteVersion) {
    // Storage, folders and server address are set before the managers are initialised. The packed
    // version 1 doubles as the content shipped with the client, while the store, data, persist and
    // cache folders lie on the device and survive a Restart.
    engine::storage::Storage::UseFiles({device / "store", std::nullopt});
    ResourcesPath::SetDeviceFolders(
        {(device / "data").string(), (*root / "v1").string(), (device / "persist").string(), (device / "cache").string()});
    ResourcePath::SetResUrl(server.Url());
    // The object is overwritten in place, which clears its records. The test's settings, such as
    // vask, must therefore be made after Boot.
    host = FakeHost();
    host.remoteVersion = remoteVersion;
    HotUpdateHost::Set(&host);
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    // Hooks the manager's step to the frame driver, so its work proceeds as the test steps frames.
    engine::FrameDriver::Instance().update.Add([] { GameABMgr::Instance().Run(); });
    GameABMgr::Instance().Init();
    // Emptied for each boot, so the list names only bundles that failed since the last one.
    failures.clear();
    AssetBundleVersionMgr::Instance().onFailDelegate.Add(
        [this](const AssetBundleDownloadInfo& info, bool) { failures.push_back(info.LoadABName); });
  }
  // Acts as closing and reopening the client: objects in memory go, while installed files, saved
  // settings and the server's state stay.
  void Restart(int32_t remoteVersion) {
    engine::InstanceRegistry::ResetAll();
    Boot(remoteVersion);
  }

  // With requests pending, a frame may wait up to half a real second for the network, yet the
  // clock still moves by only 0.1 s. A slow machine thus does not use up the time limits or
  // distort measured pauses; idle frames do not wait at all.
  void Frame() {
    engine::HttpClient& http = engine::HttpClient::Instance();
    if (http.Pending() > 0) http.WaitAndPoll(std::chrono::milliseconds(500));
    clock.Step(kFrame);
  }
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame and one met in the final frame still counts. False means that the time
  // ran out.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30.0f) {
    for (float t = 0; t < maxSeconds; t += kFrame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void RunSeconds(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Frame();
  }
  // The host's StartGameProcess is the sign of a completed start-up. A run with a failed bundle
  // does not reach it, and this then returns false after the time limit.
  bool StartAndWaitForGame() {
    GameABMgr::Instance().Start();
    return RunUntil([this] { return host.gameStarted; });
  }

  // The marker separates a bundle or asset that could not be loaded from one whose text is empty.
  static std::string Text(const std::string& bundle, const std::string& asset) {
    auto text = AssetBundleMgr::Instance().LoadAsset<engine::TextAsset>(bundle, asset);
    return text ? text->text() : "<none>";
  }
  // Reads the version saved for this one bundle. Zero stands for not installed, as the packed
  // versions start at 1.
  static int32_t Installed(const std::string& name) {
    return engine::storage::Storage::Settings().GetInt(AssetBundleConst::GetLocalABFileName(name), 0);
  }
  static std::string ServerPath(int version, const std::string& fileName) {
    return "/assetbundle/" + kPlatform + "/" + std::to_string(version) + "/" + fileName;
  }
  // Bundles are stored on the server under an MD5 name, so an override set on the plain bundle
  // name would not match any request.
  static std::string BundlePath(int version, const std::string& name) {
    return ServerPath(version, MD5Utility::GetABPathMD5String(name));
  }
  static std::string ListPath(int version) { return ServerPath(version, std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE)); }

  static inline fs::path* root = nullptr;
  fs::path device;
  ResourceServer server;
  FakeHost host;
  std::vector<std::string> failures;
  engine::ManualClock clock{kFrame};
};

TEST_F(HotUpdateTest, StaleInstallIsBroughtUpToDateAndStartsTheGameProcess) {
  // First run: the server's version equals the package's, so everything installs from the package.
  Boot(1);
  ASSERT_TRUE(StartAndWaitForGame());
  // Version 1 comes wholly from the package. The count leaves out the list file, so this says
  // nothing about whether the list was fetched.
  EXPECT_EQ(server.BundleRequests(1), 0);
  EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v1");
  EXPECT_EQ(Installed("ui/bagui"), 1);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::RES_VERSION, 0), 1);

  // The server moves on to version 2: the stale install is downloaded anew.
  Restart(2);
  ASSERT_TRUE(StartAndWaitForGame());
  // The few small test bundles stay below the size at which the player is asked, so the download
  // starts without a question.
  EXPECT_TRUE(host.asked.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(GameABMgr::Instance().IsHaveAB("ui/bagui"));
  EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v2");
  EXPECT_EQ(Text("ui/newui", "newui"), "new v2");
  // The source lies under tables/sys, but the packed bundle is addressed as config/sys.
  EXPECT_EQ(Text("config/sys/premessage", "premessage"), "premessage v2");
  EXPECT_EQ(Installed("ui/newui"), 2);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::RES_VERSION, 0), 2);
  // The version of the list kept on the device is saved as well. The next run relies on it to skip
  // fetching the list.
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::REMOTE_AB_FILE_INFO_RES_VERSION, 0), 2);
  // Only the package lists the old screen: it is no longer part of the game.
  EXPECT_FALSE(AssetBundleVersionMgr::Instance().GetABDownLoadData()->GetAllABInfo().ContainsKey("ui/oldui"));

  // Up to date: the device copy of the list serves its own version and nothing is fetched.
  const int lists = server.Requests(ListPath(2));
  const int bundles = server.BundleRequests(2);
  Restart(2);
  ASSERT_TRUE(StartAndWaitForGame());
  EXPECT_EQ(server.Requests(ListPath(2)), lists);
  EXPECT_EQ(server.BundleRequests(2), bundles);
  EXPECT_EQ(Text("ui/loadingui", "loadingui"), "loading v2");
}

TEST_F(HotUpdateTest, SizeQuestionOnlyAboveOneMebibyte) {
  // Every server bundle is needed on a fresh device; the list's sizes are rewritten to the total.
  const std::string list = ReadText(*root / "v2/assetbundle" / kPlatform / "2" / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
  // Exactly 1 MiB and one byte more, to pin the limit as exclusive: the first total must download
  // silently and the second must ask.
  for (const int64_t total : {int64_t{1048576}, int64_t{1048577}}) {
    SCOPED_TRACE(total);
    std::string rewritten;
    std::istringstream lines(list);
    int row = 0;
    for (std::string line; std::getline(lines, line); ++row) {
      // Rows 0 and 1 are the title and the column names. Row 2, the first bundle, takes the whole
      // total and the rest get 0, so the sum is exact however many bundles there are. Hash and
      // version stay, so the real bundles can still be installed.
      if (row >= 2 && !line.empty()) {
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
        cells[1] = row == 2 ? std::to_string(total) : "0";  // column order: AssetName Size ABHash Version
        line = cells[0] + "\t" + cells[1] + "\t" + cells[2] + "\t" + cells[3];
      }
      rewritten += line + "\n";
    }
    server.SetOverride(ListPath(2), [rewritten](httplib::Response& res) { res.set_content(rewritten, "text/plain"); });
    // The first pass leaves everything installed. Without an emptied device the second would need
    // no download and so have nothing to ask about.
    fs::remove_all(device);
    Restart(2);
    const int fetched = server.BundleRequests(2);
    GameABMgr::Instance().Start();
    const bool asks = total > GameABMgr::kAskDownloadSize;
    if (asks) {
      ASSERT_TRUE(RunUntil([this] { return !host.asked.empty(); }));
      // A further second of frames shows that the run really stands still: the question is not
      // repeated, no bundle is requested and the game does not start.
      RunSeconds(1.0f);
      EXPECT_EQ(host.asked, std::vector<int64_t>{total});
      EXPECT_FALSE(host.gameStarted);
      EXPECT_EQ(server.BundleRequests(2), fetched);
      host.agree();
    }
    ASSERT_TRUE(RunUntil([this] { return host.gameStarted; }));
    EXPECT_EQ(host.asked.empty(), !asks);
    EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v2");
  }
}

TEST_F(HotUpdateTest, InterruptedDownloadKeepsTheOldBundlesAndCompletesOnTheNextRun) {
  Boot(1);
  ASSERT_TRUE(StartAndWaitForGame());

  // The connection drops half way through one bundle.
  const std::string bag = ReadText(*root / "v2/assetbundle" / kPlatform / "2" / MD5Utility::GetABPathMD5String("ui/bagui"));
  server.SetOverride(BundlePath(2, "ui/bagui"), [bag](httplib::Response& res) {
    // The full size is announced, but only half is sent. For 1000 bytes, the call at offset 0
    // writes 500 and the call at offset 500 returns false, which makes the server drop the
    // connection, so the client sees a body cut short.
    res.set_content_provider(bag.size(), "application/octet-stream", [bag](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;
      sink.write(bag.data(), bag.size() / 2);
      return true;
    });
  });
  Restart(2);
  GameABMgr::Instance().Start();
  ASSERT_TRUE(RunUntil([this] { return !failures.empty(); }));
  // Gives the other bundles time to finish, and a game start that should not happen time to show
  // itself.
  RunSeconds(1.0f);
  EXPECT_EQ(failures, std::vector<std::string>{"ui/bagui"});
  EXPECT_FALSE(host.gameStarted);
  EXPECT_EQ(Installed("ui/bagui"), 1);
  EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v1");
  // Versions are kept per bundle: this one has moved to 2 while bagui stays usable at 1. The
  // overall RES_VERSION remains 1 until the whole set is in place, so the next run knows there is
  // work left.
  EXPECT_EQ(Installed("ui/loadingui"), 2);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::RES_VERSION, 0), 1);

  server.ClearOverrides();
  Restart(2);
  ASSERT_TRUE(StartAndWaitForGame());
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v2");
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::RES_VERSION, 0), 2);
}

TEST_F(HotUpdateTest, RetryAfterAFailedRunStillStartsTheGame) {
  // newui is not in the package, so on this fresh device the server is its only source and the
  // error cannot be hidden by a packaged copy.
  server.SetOverride(BundlePath(2, "ui/newui"), [](httplib::Response& res) { res.status = 503; });
  Boot(2);
  GameABMgr::Instance().Start();
  ASSERT_TRUE(RunUntil([this] { return !failures.empty(); }));
  RunSeconds(1.0f);
  EXPECT_FALSE(host.gameStarted);
  EXPECT_EQ(Installed("ui/newui"), 0);

  // The retry dialog's action: refresh, run again, no completion of its own.
  server.ClearOverrides();
  AssetBundleVersionMgr::Instance().StartHotUpdate(true, true, nullptr);
  ASSERT_TRUE(RunUntil([this] { return host.gameStarted; }));
  EXPECT_EQ(Text("ui/newui", "newui"), "new v2");
  // The list still holds the entry from the first attempt; one entry means that the retry added
  // none.
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(HotUpdateTest, CorruptArchiveIsRefusedWithItsErrorLine) {
  // Enciphered under the bundle's own name, so it deciphers properly and the refusal comes from
  // the archive check rather than from a wrong key.
  const std::string garbage = AssetBundleEncryption::EncryBytes("this is no 7z archive", "ui/bagui");
  server.SetOverride(BundlePath(2, "ui/bagui"), [garbage](httplib::Response& res) { res.set_content(garbage, "application/octet-stream"); });
  Boot(2);
  engine::log::Capture log;
  GameABMgr::Instance().Start();
  ASSERT_TRUE(RunUntil([this] { return !failures.empty(); }));
  EXPECT_TRUE(log.Contains("archive in memory refused: not a 7z archive"));
  EXPECT_TRUE(log.Contains("bundle install: 'ui/bagui' failed"));
  EXPECT_EQ(failures, std::vector<std::string>{"ui/bagui"});
  EXPECT_EQ(Installed("ui/bagui"), 0);
  // Neither a version nor a file may remain, or a later run could take the bundle for installed.
  EXPECT_FALSE(fs::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("ui/bagui", false)));
  EXPECT_FALSE(host.gameStarted);
}

TEST_F(HotUpdateTest, RemoteListAttemptsArePacedAndCapped) {
  server.SetOverride(ListPath(2), [](httplib::Response& res) { res.status = 500; });
  Boot(2);
  GameABMgr::Instance().Start();
  std::vector<double> at;
  // Seven attempts have six pauses between them, 1 + 2 + 4 + 8 + 16 + 30 = 61 seconds, which fits
  // in the 70 allowed. Each attempt is stamped with the game clock after the frame in which the
  // server's count rose.
  for (float t = 0; t < 70.0f && at.size() < 7; t += kFrame) {
    Frame();
    while (static_cast<int>(at.size()) < server.Requests(ListPath(2))) at.push_back(engine::Time::realtimeAsDouble());
  }
  ASSERT_EQ(at.size(), 7u);
  // The pause doubles each time, but the last is capped at 30 where doubling would give 32. The
  // lower tolerance covers rounding; the upper one covers the 0.1 s frames in which attempts are
  // started and noticed.
  const double pauses[] = {1, 2, 4, 8, 16, 30};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(at[i + 1] - at[i], pauses[i] - 1e-3);
    EXPECT_LT(at[i + 1] - at[i], pauses[i] + 0.5);
  }
  EXPECT_FALSE(host.gameStarted);
}

TEST_F(HotUpdateTest, OnDemandInstallBlocksAndReportsItsFailure) {
  Boot(2);
  // Before any list refresh a list load only opens what the device holds.
  bool opened = false;
  GameABMgr::Instance().LoadABList({"ui/bagui"}, [&] { opened = true; }, false);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("ui/bagui"));
  EXPECT_EQ(server.BundleRequests(2), 0);

  // Empty until the callback runs, so an answer of zero bytes would not be mistaken for no answer
  // yet.
  std::optional<int64_t> size;
  AssetBundleVersionMgr::Instance().CheckRemoteAssets([&](int64_t s) { size = s; });
  ASSERT_TRUE(RunUntil([&] { return size.has_value(); }));
  EXPECT_GT(*size, 0);

  // A blocking install finishes inside the call, and its failure is still reported.
  server.SetOverride(BundlePath(2, "ui/newui"), [](httplib::Response& res) { res.status = 404; });
  bool done = false;
  GameABMgr::Instance().LoadABList({"ui/bagui", "ui/newui"}, [&] { done = true; }, true);
  // No frame is stepped between the call and this check, so the install must have finished inside
  // it. The completion is called even though one of the two bundles failed; the failure arrives
  // through the delegate.
  EXPECT_TRUE(done);
  EXPECT_FALSE(AssetBundleVersionMgr::Instance().IsRunning());
  EXPECT_TRUE(GameABMgr::Instance().IsHaveAB("ui/bagui"));
  EXPECT_EQ(Text("ui/bagui", "bagui"), "bag v2");
  EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("ui/newui"));
  EXPECT_EQ(failures, std::vector<std::string>{"ui/newui"});
  // Later frames must not report the same failure a second time.
  RunSeconds(0.5f);
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(HotUpdateTest, NeededListYieldsAFrameEveryFiveHundredEntries) {
  std::string list = "list\nAssetName\tSize\tABHash\tVersion\n";
  // A thousand entries of one byte each give a total of 1000 and make each pass over the list
  // reach the 500 mark twice.
  for (int i = 1; i <= 1000; ++i) list += "bulk/b" + std::to_string(i) + "\t1\th\t2\n";
  server.SetOverride(ListPath(2), [list](httplib::Response& res) { res.set_content(list, "text/plain"); });
  Boot(2);
  std::optional<int64_t> size;
  AssetBundleVersionMgr::Instance().CheckRemoteAssets([&](int64_t s) { size = s; });
  ASSERT_TRUE(RunUntil([&] { return size.has_value(); }));
  EXPECT_EQ(*size, 1000);
  // The ratios fit two passes reporting at entries 500 and 1000: from 0.1 to 0.15, giving 0.125
  // and 0.15, then from 0.15 to 0.4, giving 0.275 and 0.4. The floats are compared exactly, so a
  // change in how they are computed can break this check.
  std::vector<std::pair<float, std::string>> expected = {{0.125f, "AssetBundleGameNewestData_0"},
                                                         {0.15f, "AssetBundleGameNewestData_1"},
                                                         {0.275f, "AssetBundleDownloadData_0"},
                                                         {0.4f, "AssetBundleDownloadData_0"}};
  EXPECT_EQ(host.loading, expected);
}

TEST_F(HotUpdateTest, VestEditionRemembersOnlyACompleteInstall) {
  Boot(1);
  host.vask = true;
  // In this edition both managers must hand out the very same cache object, hence the comparison
  // of addresses.
  EXPECT_EQ(&GameABMgr::Instance().GetABCacheMgr(), &VaskABMgr::Instance().GetABCacheMgr());
  // The package holds none of the vest bundles: the pass is not remembered as done.
  VaskABMgr::Instance().Start();
  ASSERT_TRUE(RunUntil([this] { return host.configLoaded; }));
  EXPECT_EQ(VaskABMgr::Instance().GetABFileNameMgr().GetABNameList().size(), 69u);
  EXPECT_FALSE(LocalSave::GetBool(VaskABMgr::VASK_EXTRACT_LZMA_FILE, false));
  EXPECT_EQ(host.vaskRatios, std::vector<float>{0.0f});

  // With the flag set, a start installs nothing and goes straight to the shared bundles.
  LocalSave::SetBool(VaskABMgr::VASK_EXTRACT_LZMA_FILE, true);
  // Cleared so that the checks below see only what the second start does. No frame is stepped
  // after it, so it must finish within the call.
  host.configLoaded = false;
  host.vaskRatios.clear();
  VaskABMgr::Instance().Start();
  EXPECT_TRUE(host.configLoaded);
  EXPECT_TRUE(host.vaskRatios.empty());
}

TEST_F(HotUpdateTest, DeferredBundleWaitsForItsFirstUse) {
  Boot(2);
  // Loaded after Boot and before the start, so that the policy is in place when the list of needed
  // bundles is built.
  LoadABPolicyConfigMgr::Instance().LoadText(
      "policy\nAssetName\tWeight\tIsForceUpdateRemote\tIsInStreamAssets\nui/newui\t57\t0\t0\n");
  ASSERT_TRUE(StartAndWaitForGame());
  const AssetBundleDownloadData* data = AssetBundleVersionMgr::Instance().GetABDownLoadData();
  int64_t others = 0;
  bool deferredListed = false;
  // A deferred bundle stays in the list, marked by IsFilter, but its size is left out of the
  // download total. The loop adds up the others to compare with that total.
  for (const AssetBundleDownloadInfo& info : data->GetNeedLzmaAssetList()) {
    if (info.LoadABName == "ui/newui") deferredListed = info.IsFilter;
    else others += info.FileSize;
  }
  EXPECT_TRUE(deferredListed);
  EXPECT_EQ(data->GetRemoteFileSize(), others);
  EXPECT_EQ(Installed("ui/newui"), 0);
  EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("ui/newui"));

  bool opened = false;
  GameABMgr::Instance().LoadABList({"ui/newui"}, [&] { opened = true; }, false);
  // Unlike the blocking call, this one needs frames to download the bundle before it reports back.
  ASSERT_TRUE(RunUntil([&] { return opened; }));
  EXPECT_EQ(Installed("ui/newui"), 2);
  EXPECT_EQ(Text("ui/newui", "newui"), "new v2");
}

// The table sets close names with opposite answers side by side, such as main_login against
// main_town and hair against male1, because the decision rests on the name alone.
TEST(GameABMgr, NamesLeftClosedAtTheEndOfTheBundleCheck) {
  struct Case {
    const char* name;
    bool onDemand;
  } cases[] = {{"scene/main_login", false}, {"scene/main_town", true},     {"model/sprite/tazomir", false},
               {"model/sprite/blob", true}, {"sound/petcry/1", true},      {"effect/ui/glow", true},
               {"model/role/male/male1", true}, {"model/role/male/hair", false}, {"ui/bagui", false}};
  for (const Case& c : cases) EXPECT_EQ(GameABMgr::IsOpenedOnDemand(c.name), c.onDemand) << c.name;
}

}  // namespace
