/*
 * Runs the loader against bundles on disk and a local HTTP server, covering the packaged path, the
 * download path, failures and destruction during a fetch. The fixture points the resource folders
 * at a temporary tree and the download base URL at its server. Downloads need both real time for
 * the transfer and stepped frames for the routine, which RunUntil supplies in turn.
 */
#include "assets/manager/ab_cache_info.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "core/services/co_delegator.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/time/clock.h"

namespace {

namespace fs = std::filesystem;

std::string BundleOf(const std::string& entry, const std::string& text) {
  engine::BundleFileWriter writer;
  writer.Add(entry, engine::AssetKind::Text, text);
  return writer.Serialize();
}

// Serves /bundles/<name> from a map filled by the test; counts the requests.
class BundleServer {
 public:
  // The handler runs on the server's threads while the test fills the map and reads the count,
  // hence the lock. The port is bound before the thread starts, so Base is right as soon as the
  // constructor returns.
  BundleServer() {
    server_.Get(R"(/bundles/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++requests_;
      auto it = files_.find(req.matches[1]);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~BundleServer() {
    // listen_after_bind returns only once the server is stopped, so joining first would hang.
    server_.stop();
    thread_.join();
  }
  void Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(bytes);
  }
  int Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bundles/"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  int requests_ = 0;
};

class ABCacheInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs apart; a tree left under the same name is
    // removed first.
    root_ = fs::temp_directory_path() / ("ab_cache_info_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    ResourcesPath::SetDeviceFolders({(root_ / "data").string(), (root_ / "pkg").string(), (root_ / "persist").string(),
                                     (root_ / "cache").string()});
    // The loader starts its fetch through CoDelegator, so one is created before a test loads over
    // the network.
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    AssetBundles::AssetBundleManager::SetBaseDownloadingURL(server_.Base());
  }
  void TearDown() override {
    // The base URL is set through a static call and would otherwise still point at a stopped
    // server in the next test.
    AssetBundles::AssetBundleManager::SetBaseDownloadingURL("");
    fs::remove_all(root_);
  }

  // Steps frames, handing finished transfers over, until the predicate holds.
  bool RunUntil(const std::function<bool()>& done) {
    // The frame limit makes a stuck fetch fail the test instead of hanging it: at worst 400 waits
    // of half a second, 200 seconds. The wait is real time, as stepping the clock does not move
    // the network.
    for (int frame = 0; frame < 400; ++frame) {
      if (done()) return true;
      engine::HttpClient& http = engine::HttpClient::Instance();
      if (http.Pending() > 0) http.WaitForFinished(std::chrono::milliseconds(500));
      clock_.Step();
    }
    return done();
  }

  struct Result {
    int calls = 0;
    std::shared_ptr<engine::AssetBundle> bundle;
  };
  ABCacheInfo::OnLoadABFinished Into(Result& r) {
    return [&r](const LzmaABConfig&, const std::shared_ptr<engine::AssetBundle>& b) {
      ++r.calls;
      r.bundle = b;
    };
  }

  fs::path root_;
  BundleServer server_;
  engine::ManualClock clock_{0.1f};
};

TEST_F(ABCacheInfoTest, PackagedBundleOpensAtOnceUnderItsPlainName) {
  const std::string path = ResourcePath::GetSTREAMASSETS_FILEPATH("boot/font");
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << BundleOf("font", "glyphs");

  ABCacheInfo info;
  info.abCfg.AssetName = "boot/font";
  Result r;
  // `type` is left at eABCIT_StreamAssets, so the completion runs inside LoadAsset and no frames
  // are stepped.
  info.LoadAsset(Into(r));
  ASSERT_EQ(r.calls, 1);
  ASSERT_NE(r.bundle, nullptr);
  EXPECT_TRUE(info.IsLoaded());
  EXPECT_EQ(r.bundle->LoadAsset<engine::TextAsset>("font")->text(), "glyphs");
  // Later loads answer from the kept bundle.
  Result again;
  info.LoadAsset(Into(again));
  EXPECT_EQ(again.bundle, r.bundle);

  ABCacheInfo missing;
  missing.abCfg.AssetName = "boot/none";
  Result none;
  missing.LoadAsset(Into(none));
  EXPECT_EQ(none.calls, 1);
  EXPECT_EQ(none.bundle, nullptr);
  EXPECT_FALSE(missing.IsLoaded());
}

TEST_F(ABCacheInfoTest, FetchedBundleIsKeptAndItsVersionStored) {
  const std::string bytes = BundleOf("notice", "hello");
  server_.Put("ui/notice", bytes);
  EXPECT_EQ(ABCacheInfo::GetRemoteABCacheVersion("ui/notice"), -1);
  EXPECT_EQ(ABCacheInfo::GetRemoteABSaveKey("ui/notice"), "AB_REMOTE_ui/notice");

  ABCacheInfo info;
  info.type = eANCIT_Network;
  info.abCfg = {"ui/notice", static_cast<int32_t>(bytes.size()), 7, AssetBundleConst::GetContentHash(bytes)};
  Result r;
  info.LoadAsset(Into(r));
  info.LoadAsset(Into(r));  // while the fetch runs: no second fetch, one completion
  ASSERT_TRUE(RunUntil([&] { return r.calls > 0; }));
  // A second completion would come after the first, so a few more frames run before the count is
  // checked.
  clock_.StepFrames(3);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(server_.Requests(), 1);
  ASSERT_NE(r.bundle, nullptr);
  EXPECT_EQ(r.bundle->LoadAsset<engine::TextAsset>("notice")->text(), "hello");
  EXPECT_EQ(ABCacheInfo::GetRemoteABCacheVersion("ui/notice"), 7);
}

TEST_F(ABCacheInfoTest, FailedOrForgedFetchGivesNoBundleAndStoresNoVersion) {
  // A valid bundle listed with the hash of another, so nothing but the hash comparison can turn it
  // down. The garbage has no hash and gets as far as being opened.
  server_.Put("ui/forged", BundleOf("forged", "evil"));
  server_.Put("ui/garbage", "not a bundle at all");
  struct Case {
    const char* name;
    std::string hash;
  };
  const Case cases[] = {
      {"ui/absent", ""},                                                     // 404
      {"ui/forged", AssetBundleConst::GetContentHash(BundleOf("x", "y"))},  // hash mismatch
      {"ui/garbage", ""},                                                    // not a bundle
      {"../escape", ""},                                                     // refused name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ABCacheInfo info;
    info.type = eABCIT_Cached;
    info.abCfg = {c.name, 0, 3, c.hash};
    Result r;
    info.LoadAsset(Into(r));
    ASSERT_TRUE(RunUntil([&] { return r.calls > 0; }));
    EXPECT_EQ(r.bundle, nullptr);
    EXPECT_FALSE(info.IsLoaded());
    EXPECT_EQ(ABCacheInfo::GetRemoteABCacheVersion(c.name), -1);
  }
}

TEST_F(ABCacheInfoTest, DestroyedLoaderNeverCallsBack) {
  server_.Put("ui/late", BundleOf("late", "x"));
  Result r;
  {
    // The loader goes out of scope with its fetch under way; the Result outside it stays valid, so
    // a stray callback would be counted.
    ABCacheInfo info;
    info.type = eANCIT_Network;
    info.abCfg.AssetName = "ui/late";
    info.LoadAsset(Into(r));
  }
  // The transfer gets up to 300 ms of real time to end first, so that a completion still attached
  // could fire in the frames after it.
  engine::HttpClient::Instance().WaitForFinished(std::chrono::milliseconds(300));
  clock_.StepFrames(5);
  EXPECT_EQ(r.calls, 0);
}

}  // namespace
