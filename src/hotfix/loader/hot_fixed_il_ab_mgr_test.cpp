#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/log/log.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/app/il_app.h"
#include "hotfix/hotfix_test_support.h"
#include "ui/ui_framework_hooks.h"

namespace {

// A resource server on 127.0.0.1: answers paths by their tail, records what was asked.
class ResourceServer {
 public:
  ResourceServer() {
    server.Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      asked.push_back(req.path);
      for (const auto& [tail, body] : files) {
        if (req.path.ends_with(tail)) {
          res.set_content(body, "application/octet-stream");
          return;
        }
      }
      res.status = 404;
    });
    server.set_keep_alive_max_count(1);  // stop() need not wait for idle connections
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    ResourcePath::SetResUrl("http://127.0.0.1:" + std::to_string(port));
  }
  ~ResourceServer() {
    server.stop();
    thread.join();
  }
  void Put(const std::string& tail, std::string body) {
    std::lock_guard lock(mutex);
    files[tail] = std::move(body);
  }
  std::vector<std::string> Asked() {
    std::lock_guard lock(mutex);
    return asked;
  }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::vector<std::string> asked;
};

const char* kConfig =
    "ID\tName\tNextHotFixedID\tVersion\n"
    "ID\tName\tNextHotFixedID\tVersion\n"
    "7\tr7\t-1\t1.0.2\n"
    "3\tr3\t-1\t1.0.2\n"
    "9\tr9\t-1\t1.0.1\n"
    "8\t../escape\t-1\t1.0.2\n";

class LoaderTest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    mgr.SetVersionSource([] { return HotFixedILABMgr::VersionInfo{"1.0.1", "1.0.2"}; });
    mgr.OnILHotfixedFinishedAction.Add([this] { ++finished; });
  }
  std::string Row(const std::string& name) { return name + "/" + std::string(HotFixNames::ASSEMBLY_FILE); }
  std::string SignedApp(const std::string& source, const std::string& privateKey) {
    return ScriptAssemblyPacker::Signed(Assembly({{"hot_app", BuiltInApp(source)}}), privateKey);
  }

  ResourceServer server;
  HotFixedILABMgr& mgr = HotFixedILABMgr::Instance();
  int finished = 0;
};

TEST_F(LoaderTest, NoUpdateLoadsTheBuiltInAssemblyWithoutARequest) {
  mgr.OnCheckLoginVersionAction(LoginVersionError::None, "");
  EXPECT_EQ(finished, 1);
  ASSERT_NE(ILApp::Instance().AppDomain(), nullptr);
  EXPECT_EQ(SourceOfApp(), "builtin");
  EXPECT_TRUE(ILApp::Instance().IsGenericRegistered());
  EXPECT_TRUE(server.Asked().empty());
  // Verdicts that ask for a new installation load nothing and finish nothing.
  HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::Big, "");
  EXPECT_EQ(finished, 1);
}

TEST_F(LoaderTest, InitInstallsTheAdaptorsForTheDomainItLoads) {
  Event<LoginVersionError, std::string> verdict;
  mgr.Init(verdict);
  ILAdaptorRegistry::Install();  // again: still one installation
  EXPECT_EQ(mgr.onAppDomainCreateAction.Count(), 1u);
  verdict.Invoke(LoginVersionError::None, "");
  ASSERT_NE(mgr.AppDomain(), nullptr);
  EXPECT_EQ(ILAdaptorRegistry::Instance().Domain(), mgr.AppDomain());
  EXPECT_EQ(ILAdaptorRegistry::Instance().Adaptors().size(), 30u);
  EXPECT_TRUE(UIFrameworkHooks::Instance().createScriptUI);
}

TEST_F(LoaderTest, NewerBugVersionFetchesVerifiesAndLoadsTheHighestRow) {
  server.Put("/ilhotfixed.txt", kConfig);
  server.Put(Row("r7"), SignedApp("row7", keys.first));
  server.Put(Row("r3"), SignedApp("row3", keys.first));
  Write(std::filesystem::path(mgr.localSaveHotFixedILPath) / "stale.txt", "old");

  mgr.OnCheckLoginVersionAction(LoginVersionError::Bug, "");
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SourceOfApp(), "row7");  // the first load of the run stays
  const auto asked = server.Asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[1].ends_with(Row("r7")));
  EXPECT_TRUE(asked[2].ends_with(Row("r3")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(mgr.localSaveHotFixedILPath) / "stale.txt"));
  EXPECT_TRUE(std::filesystem::exists(mgr.localSaveHotFixedILPath + Row("r3")));
  EXPECT_EQ(LocalSave::GetString(HotFixNames::SAVED_VERSION_KEY, ""), "1.0.2");
  EXPECT_EQ(mgr.lastBugVersion, 2u);
}

TEST_F(LoaderTest, BadSignatureIsRefusedAndTheBuiltInAssemblyRuns) {
  server.Put("/ilhotfixed.txt", "ID\tName\tNextHotFixedID\tVersion\nID\tName\tNextHotFixedID\tVersion\n7\tr7\t-1\t1.0.2\n");
  const auto otherKeys = ScriptSignature::GenerateKeyPair();
  server.Put(Row("r7"), SignedApp("forged", otherKeys.first));
  engine::log::Capture capture;

  mgr.OnCheckLoginVersionAction(LoginVersionError::Bug, "");
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  EXPECT_EQ(SourceOfApp(), "builtin");
  EXPECT_TRUE(capture.Contains("does not match"));
  EXPECT_FALSE(std::filesystem::exists(mgr.localSaveHotFixedILPath + Row("r7")));  // fetched again next run
}

TEST_F(LoaderTest, ConfigFetchRetriesEverySecondUntilItSucceeds) {
  // Nothing is served at first: the routine keeps asking, start-up waits.
  mgr.OnCheckLoginVersionAction(LoginVersionError::Bug, "");
  ASSERT_TRUE(StepUntil([&] { return server.Asked().size() >= 3; }));
  EXPECT_EQ(finished, 0);
  server.Put("/ilhotfixed.txt", "ID\tName\tNextHotFixedID\tVersion\nID\tName\tNextHotFixedID\tVersion\n");
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  EXPECT_EQ(SourceOfApp(), "builtin");  // no row for the newest version
}

TEST(ILHotfixedConfigTest, RowsByIdAndReload) {
  ILHotfixedConfigMgr& cfg = ILHotfixedConfigMgr::Instance();
  cfg.Init(kConfig, "ilhotfixed.txt");
  ASSERT_NE(cfg.GetConfig(7), nullptr);
  EXPECT_EQ(cfg.GetConfig(7)->Name, "r7");
  EXPECT_EQ(cfg.GetConfig(7)->Version, "1.0.2");
  EXPECT_EQ(cfg.GetConfig(7)->NextHotFixedID, -1);
  EXPECT_EQ(cfg.GetConfig(42), nullptr);
  cfg.Init("ID\tName\tNextHotFixedID\tVersion\nID\tName\tNextHotFixedID\tVersion\n1\ta\t2\t1.0.0\n", "ilhotfixed.txt");
  EXPECT_EQ(cfg.GetConfig(7), nullptr);
  EXPECT_EQ(cfg.GetConfig(1)->NextHotFixedID, 2);
}

TEST(ScriptPathTest, OnlyPlainRelativeSegments) {
  for (const char* ok : {"r7", "a/b", "v1.0-fix_2/x"}) EXPECT_TRUE(IsSafeScriptPath(ok)) << ok;
  for (const char* bad : {"", "/abs", "../x", "a/../b", "a//b", "a/", "a\\b", "a b", "./a"}) {
    EXPECT_FALSE(IsSafeScriptPath(bad)) << bad;
  }
}

}  // namespace
