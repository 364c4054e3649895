// What the server does when its storage fails outside a request (a full disk at a leave, in the
// second's work, at the day turn), and what it refuses at start (a damaged database, a data folder
// another server holds, a taken port).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/log/log.h"
#include "engine/storage/full_disk_vfs.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::size_t CountLines(const engine::log::Capture& log, const std::string& text) {
  std::size_t n = 0;
  for (const std::string& line : log.Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// Waits (on the sessions, not a count of frames) until the server holds `count` sessions.
bool SessionsBecome(GameServer& game, std::size_t count) {
  const auto start = std::chrono::steady_clock::now();
  while (game.SessionEntries().size() != count) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(LocalServerStorageTest, AFullDiskAtALeaveIsSaidOnceWithTheFileAndTheServerServesOn) {
  // Before the server opens its file, so that the file is reached through it.
  engine::testing::FullDiskVfs disk;
  LocalServerHarness harness;
  const std::string file = harness.Server().Db().File().string();
  auto anna = harness.NewClient();
  auto bea = harness.NewClient();
  auto cai = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(bea->Play("device-bea", "Bea"));
  ASSERT_TRUE(cai->Play("device-cai", "Cai"));
  engine::log::Capture log;
  disk.Fill();
  // A leave writes when the role went offline: on a full disk that write fails.
  anna->Close();
  ASSERT_TRUE(SessionsBecome(harness.Server().Game(), 2));
  EXPECT_EQ(CountLines(log, "database or disk is full"), 1u);
  EXPECT_EQ(CountLines(log, file), 1u);
  // The others are still served, and a second failed leave adds no line.
  EXPECT_TRUE(cai->RoundTrip());
  bea->Close();
  ASSERT_TRUE(SessionsBecome(harness.Server().Game(), 1));
  EXPECT_EQ(CountLines(log, "database or disk is full"), 1u);
  EXPECT_TRUE(cai->RoundTrip());
  // With room again a write goes through and says so.
  disk.Empty();
  cai->Close();
  ASSERT_TRUE(SessionsBecome(harness.Server().Game(), 0));
  EXPECT_EQ(CountLines(log, "go through again"), 1u);
  // And a role whose leave was not kept plays on.
  auto again = harness.NewClient();
  EXPECT_TRUE(again->Play("device-anna", "Anna"));
}

// The second's work and the day turn run outside any request: a hook whose write fails is said
// once, and the hooks after it still run.
TEST(LocalServerStorageTest, AFullDiskInTheSecondsWorkAndTheDayTurnIsSaidOnceAndTheOtherHooksRun) {
  engine::testing::FullDiskVfs disk;
  int secondsAfter = 0;
  int daysAfter = 0;
  LocalServerHarness harness({}, [&](ServerContext& ctx) {
    ctx.db.AddMigration("probe", 1, "CREATE TABLE probe (at INTEGER)");
    const auto write = [&ctx] {
      auto lock = ctx.db.Lock();
      ServerDb::Stmt(ctx.db, "INSERT INTO probe (at) VALUES (?)").Bind(1, std::int64_t{ctx.clock.Now()}).Run();
    };
    ctx.onSecond.insert(ctx.onSecond.begin(), write);
    ctx.onSecond.push_back([&secondsAfter] { ++secondsAfter; });
    ctx.onDayChange.insert(ctx.onDayChange.begin(), [write](std::int64_t) { write(); });
    ctx.onDayChange.push_back([&daysAfter](std::int64_t) { ++daysAfter; });
  });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  engine::log::Capture log;
  disk.Fill();
  GameServer& game = harness.Server().Game();
  game.RunSecond();
  harness.Server().Clock().Shift(ServerContext::kDaySeconds);
  game.RunSecond();
  game.RunSecond();
  EXPECT_EQ(secondsAfter, 3);
  EXPECT_EQ(daysAfter, 1);
  EXPECT_EQ(CountLines(log, "database or disk is full"), 1u);
  EXPECT_EQ(CountLines(log, harness.Server().Db().File().string()), 1u);
  EXPECT_TRUE(anna->RoundTrip());
  disk.Empty();
  game.RunSecond();
  EXPECT_EQ(CountLines(log, "go through again"), 1u);
  auto lock = harness.Server().Db().Lock();
  ServerDb::Stmt rows(harness.Server().Db(), "SELECT COUNT(*) FROM probe");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Int(0), 1);
}

TEST(LocalServerStorageTest, ASecondServerOnTheDataFolderIsRefusedNamingTheFirstsProcess) {
  LocalServerHarness harness;
  const std::string pid = std::to_string(::getpid());
  try {
    LocalServer second(harness.Server().Options());
    FAIL() << "a second server opened the folder";
  } catch (const std::runtime_error& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find(harness.Server().Options().dataFolder.string()), std::string::npos) << text;
    EXPECT_NE(text.find("process " + pid), std::string::npos) << text;
  }
  // The first serves on, and once it stops the folder is free.
  auto anna = harness.NewClient();
  EXPECT_TRUE(anna->Play("device-anna", "Anna"));
  harness.Restart();
  EXPECT_TRUE(harness.NewClient()->Play("device-anna", "Anna"));
}

TEST(LocalServerStorageTest, ADamagedDatabaseIsRefusedAtStartNamingTheFile) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna.reset();
  LocalServerOptions options = harness.Server().Options();
  const std::filesystem::path file = harness.Server().Db().File();
  // Stopped, so that the log is folded back into the file; the copy is inside the harness's folder.
  harness.Restart();
  const std::filesystem::path copy = harness.Root() / "damaged";
  std::filesystem::create_directories(copy);
  options.dataFolder = copy;
  std::filesystem::copy_file(file, copy / file.filename());
  const auto size = std::filesystem::file_size(copy / file.filename());
  ASSERT_GT(size, 3u * 4096u);
  {
    std::fstream bytes(copy / file.filename(), std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
    std::mt19937 random(7);
    for (int i = 0; i < 4096; ++i) bytes.put(static_cast<char>(random()));
  }
  try {
    LocalServer damaged(options);
    FAIL() << "the damaged file was opened";
  } catch (const std::exception& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find((copy / file.filename()).string()), std::string::npos) << text;
    EXPECT_NE(text.find("damaged"), std::string::npos) << text;
  }
}

// A start on a full disk names the folder to make room in, not only the file that failed.
TEST(LocalServerStorageTest, AFullDiskAtStartNamesTheFolderToMakeRoomIn) {
  engine::testing::FullDiskVfs disk;
  LocalServerHarness harness;
  LocalServerOptions options = harness.Server().Options();
  options.dataFolder = harness.Root() / "full";
  disk.Fill();
  try {
    LocalServer full(options);
    FAIL() << "a server started with no room for its database";
  } catch (const std::exception& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("no room left in " + options.dataFolder.string()), std::string::npos) << text;
  }
  disk.Empty();
  EXPECT_TRUE(harness.NewClient()->Play("device-anna", "Anna"));
}

TEST(LocalServerStorageTest, ATakenBackendPortNamesTheReason) {
  LocalServerHarness harness;
  const std::uint16_t taken = harness.Server().HttpPort();
  LocalServerOptions options = harness.Server().Options();
  options.dataFolder = harness.Root() / "other";
  options.httpPort = taken;
  LocalServer second(options);
  try {
    second.Start();
    FAIL() << "two backends on port " << taken;
  } catch (const std::runtime_error& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find(std::to_string(taken)), std::string::npos) << text;
    EXPECT_NE(text.find("Address already in use"), std::string::npos) << text;
  }
}

}  // namespace
