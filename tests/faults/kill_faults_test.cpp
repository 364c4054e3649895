// The process killed in the middle of a write: a child process writes in a loop and reports each
// write it finished; it is killed as soon as enough reports arrived (it may have run on a little),
// and the next start must find the last reported state or a later whole one, never a half-written
// one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/bundle/asset_bundle_info.h"
#include "assets/bundle/seven_zip_archive.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/path/resource_path.h"
#include "core/services/local_save.h"
#include "engine/storage/storage.h"
#include "tests/support/source_tree.h"
#include "tools/localserver/core/local_server.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::Storage;

class KillFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    Storage::UseMemory();
    fs::remove_all(dir);
  }

  // Runs `write(n)` for n = from, from + 1, ... in a child, reporting each finished n, and kills
  // the child as soon as `reports` of them have arrived. The last n reported, or 0 when the child
  // died or stalled first.
  std::int32_t RunAndKill(const std::function<void(std::int32_t)>& write, std::int32_t from, int reports) {
    int fds[2];
    if (::pipe(fds) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      for (std::int32_t n = from;; ++n) {
        write(n);
        if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
      }
    }
    ::close(fds[1]);
    std::int32_t last = 0;
    for (int i = 0; i < reports; ++i) {
      pollfd p{fds[0], POLLIN, 0};
      std::int32_t n = 0;
      if (::poll(&p, 1, 10000) != 1 || ::read(fds[0], &n, sizeof n) != sizeof n) break;
      last = n;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return last;
  }

  const fs::path dir = fs::temp_directory_path() / ("faults_kill_" + std::to_string(std::random_device{}()));
};

std::string Numbered(std::int32_t n) { return "note " + std::to_string(n) + " " + std::string(4000 + n % 97, 'x'); }

TEST_F(KillFaultsTest, LocalSaveKilledMidWriteKeepsTheLastWrite) {
  const auto write = [this](std::int32_t n) {
    Storage::UseFiles({dir, std::nullopt});
    LocalSave::SetInt("counter", n);
    LocalSave::SetString("note", Numbered(n));
  };
  std::int32_t last = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::int32_t reported = RunAndKill(write, last + 1, 20 + round * 7);
    ASSERT_GT(reported, last);
    Storage::UseFiles({dir, std::nullopt});
    // The note is written after the counter, so it is the counter's or the one before.
    const std::int32_t counter = LocalSave::GetInt("counter", -1);
    EXPECT_GE(counter, reported);
    const std::string note = LocalSave::GetString("note", "absent");
    EXPECT_TRUE(note == Numbered(counter) || note == Numbered(counter - 1)) << note.substr(0, 16);
    last = counter;
    Storage::UseMemory();
  }
}

TEST_F(KillFaultsTest, BundleInstallKilledMidWriteNeverLeavesAHalfBundle) {
  const std::string name = "ui/bagui";
  const auto content = [](std::int32_t v) {
    return "version " + std::to_string(v) + "\n" + std::string(1 << 20, static_cast<char>('a' + v % 26));
  };
  const DeviceFolders folders{(dir / "data").string(), (dir / "package").string(), (dir / "persist").string(),
                              (dir / "cache").string()};
  const auto start = [&] {
    Storage::UseFiles({dir / "storage", std::nullopt});
    ResourcesPath::SetDeviceFolders(folders);
  };
  const auto install = [&](std::int32_t v) {
    start();
    const std::string bytes =
        AssetBundleEncryption::EncryBytes(SevenZipArchive::PackOne("bagui", content(v)), name);
    if (!AssetBundleMgr::Instance().AddDownLoadABInfo(bytes, name)) ::_exit(2);
    Storage::Settings().SetInt(AssetBundleConst::GetLocalABFileName(name), v);
  };
  std::int32_t last = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::int32_t reported = RunAndKill(install, last + 1, 3 + round);
    ASSERT_GT(reported, last);
    start();
    const std::string path = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false);
    const std::int32_t recorded = Storage::Settings().GetInt(AssetBundleConst::GetLocalABFileName(name), 0);
    EXPECT_GE(recorded, reported);
    // The installed copy is replaced only by a whole one, so a file is always in place: the
    // recorded bundle, or the next one when the kill came between its move and its record.
    ASSERT_TRUE(fs::exists(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(bytes.str() == content(recorded) || bytes.str() == content(recorded + 1));
    last = recorded;
    Storage::UseMemory();
  }
}

// The same install stopped at each of its steps by a child that exits there: the next start finds
// a whole bundle and a record that never claims more than the file in place.
TEST_F(KillFaultsTest, BundleInstallStoppedAtEachStepLeavesTheLastCompleteState) {
  const std::string name = "ui/shopui";
  const auto content = [](std::int32_t v) { return "shop " + std::to_string(v) + std::string(64 * 1024, 'z'); };
  const auto bytesOf = [&](std::int32_t v) {
    return AssetBundleEncryption::EncryBytes(SevenZipArchive::PackOne("shopui", content(v)), name);
  };
  const DeviceFolders folders{(dir / "data").string(), (dir / "package").string(), (dir / "persist").string(),
                              (dir / "cache").string()};
  const auto start = [&] {
    Storage::UseFiles({dir / "storage", std::nullopt});
    ResourcesPath::SetDeviceFolders(folders);
  };
  const auto record = [&](std::int32_t v) { Storage::Settings().SetInt(AssetBundleConst::GetLocalABFileName(name), v); };
  const auto readInstalled = [&] {
    std::ifstream in(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  struct Case {
    const char* step;
    std::int32_t fileAfter;  // the version whose file the next start finds
  };
  for (const Case& c : {Case{"unpacked", 1}, Case{"moved", 2}}) {
    SCOPED_TRACE(c.step);
    fs::remove_all(dir);
    start();
    ASSERT_TRUE(AssetBundleMgr::Instance().AddDownLoadABInfo(bytesOf(1), name));
    record(1);
    Storage::UseMemory();

    const pid_t child = ::fork();
    if (child == 0) {
      start();
      AssetBundleMgr::Instance().installStepHook = [&](std::string_view step) {
        if (step == c.step) ::_exit(9);
      };
      AssetBundleMgr::Instance().AddDownLoadABInfo(bytesOf(2), name);
      record(2);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);

    start();
    const std::string path = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false);
    EXPECT_EQ(readInstalled(), content(c.fileAfter));
    EXPECT_EQ(Storage::Settings().GetInt(AssetBundleConst::GetLocalABFileName(name), 0), 1);
    EXPECT_TRUE(AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, 1, path));
    // Version 2 is not recorded, so the next update installs it again, over whatever is there.
    EXPECT_FALSE(AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, 2, path));
    ASSERT_TRUE(AssetBundleMgr::Instance().AddDownLoadABInfo(bytesOf(2), name));
    record(2);
    EXPECT_EQ(readInstalled(), content(2));
    EXPECT_TRUE(fs::is_empty(ResourcePath::GetPersistTEMPPath()));
    Storage::UseMemory();
  }
}

// The local server's store killed in the middle of a multi-step change (an account, its token,
// its role and the role's first draws, in one transaction): the next start finds every change
// whole or absent, and the tables at their versions.
TEST_F(KillFaultsTest, ServerStoreKilledMidChangeKeepsEachChangeWholeOrAbsent) {
  LocalServerOptions options;
  options.dataFolder = dir / "server";
  options.contentFolder = testsupport::SourcePath("content");
  std::unique_ptr<LocalServer> child;
  const auto change = [&](std::int32_t n) {
    if (!child) child = std::make_unique<LocalServer>(options);
    ServerDb::Transaction t(child->Db());
    const AccountRecord account = child->Accounts().FindOrCreateChannelAccount("kill-" + std::to_string(n), 1000);
    child->Accounts().IssueAccessToken(account.accountId, 1000);
    RoleRecord role;
    role.accountId = account.accountId;
    role.serverId = 1;
    role.name = "Role " + std::to_string(n);
    if (child->Roles().CreateRole(role) != CreateRoleResult::Created) ::_exit(4);
    for (int i = 0; i < 3; ++i) child->Random().Draw(role.dbid);
    t.Commit();
  };
  std::int32_t last = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::int32_t reported = RunAndKill(change, last + 1, 15 + round * 9);
    ASSERT_GT(reported, last);
    LocalServer server(options);  // migrates nothing, refuses nothing
    ServerDb& db = server.Db();
    EXPECT_EQ(db.SchemaVersion("role"), 4);  // the personal note, the settings column, then the creation day
    auto lock = db.Lock();
    std::int32_t accounts = 0;
    ServerDb::Stmt s(db,
                     "SELECT a.id, (SELECT COUNT(*) FROM tokens t WHERE t.account_id = a.id AND t.kind = 2),"
                     " r.dbid, r.name, (SELECT draws FROM role_random WHERE role_dbid = r.dbid)"
                     " FROM accounts a LEFT JOIN roles r ON r.account_id = a.id ORDER BY a.id");
    while (s.Step()) {
      ++accounts;
      SCOPED_TRACE(s.Text(3));
      EXPECT_EQ(s.Int(1), 1);  // one access token
      EXPECT_NE(s.Int(2), 0);  // a role
      EXPECT_EQ(s.Int(4), 3);  // its three draws
    }
    EXPECT_GE(accounts, reported);
    last = accounts;
  }
}

}  // namespace
