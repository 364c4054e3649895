#include "boot/launch/client_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/data/game_data_center.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/instance_registry.h"
#include "engine/storage/storage.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/bike.pb.h"
#include "proto/msg_types.h"
#include "tests/support/source_tree.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadText;
using testsupport::SourceDir;

class ClientStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("client-start-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "packages");
  }
  void TearDown() override {
    engine::InstanceRegistry::ResetAll();
    fs::remove_all(root);
  }
  ClientStartOptions Options(std::string backend = "") const {
    ClientStartOptions options;
    options.contentDir = SourceDir() / "content";
    options.packageDir = root / "packages";
    options.dataDir = root / "data";
    options.backendUrl = std::move(backend);
    return options;
  }
  // One run's start on the same data folder: the backend address it would call.
  std::string BackendOfARun(const std::string& given) {
    engine::InstanceRegistry::ResetAll();
    ClientStart::Instance().Prepare(Options(given));
    GameDataCenter::Instance().InitGameVersionInfo();
    return GameDataCenter::Instance().GetGamePHPURL();
  }
  std::string PrepareError() {
    engine::InstanceRegistry::ResetAll();
    try {
      ClientStart::Instance().Prepare(Options());
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  fs::path root;
};

TEST_F(ClientStartTest, AGivenBackendWinsOverTheStoredOneWhichServesWhenNoneIsGiven) {
  EXPECT_EQ(BackendOfARun(""), kDefaultBackendUrl);
  // An earlier run's backend reported where it lives.
  ASSERT_TRUE(GameDataCenter::Instance().AcceptBackendUrl("http://127.0.0.1:40001"));
  EXPECT_EQ(BackendOfARun(""), "http://127.0.0.1:40001");
  EXPECT_EQ(BackendOfARun("http://127.0.0.1:40002"), "http://127.0.0.1:40002");
  EXPECT_EQ(BackendOfARun(""), kDefaultBackendUrl);
}

// The road's line for a bike purchase reply says bought only for a bike it names: bike 0 is the
// server's refusal.
TEST_F(ClientStartTest, TheRoadTellsABikeBoughtOnlyForABikeTheReplyNames) {
  engine::InstanceRegistry::ResetAll();
  ClientStart::Instance().Prepare(Options());
  std::vector<std::string> told;
  ClientStart::Instance().OnRoadAction().Add([&told](const std::string& line) {
    if (line.starts_with("received bike")) told.push_back(line);
  });
  for (const std::uint32_t bike : {3u, 0u}) {
    pb::MsgBuyBikeRes res;
    res.set_buycfgid(bike);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_BUY_BIKE_RES, ProtocolTools::Encode(res)));
  }
  EXPECT_EQ(told, (std::vector<std::string>{"received bike bought", "received bike refused"}));
}

TEST_F(ClientStartTest, TheDeviceIdIsMadeOnceAndKept) {
  ASSERT_EQ(PrepareError(), "");
  const std::string id = ReadText(root / "data/device-id");
  EXPECT_TRUE(id.starts_with("device-")) << id;
  // It logs the device in: its owner alone may read it, whatever the process's mask.
  EXPECT_EQ(fs::status(root / "data/device-id").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(PrepareError(), "");
  EXPECT_EQ(ReadText(root / "data/device-id"), id);
}

TEST_F(ClientStartTest, AnEmptyOrUnreadableDeviceIdStopsTheStartAndIsLeftAsItIs) {
  for (const char* text : {"", "\n", "  \n"}) {
    fs::create_directories(root / "data");
    std::ofstream(root / "data/device-id", std::ios::trunc) << text;
    const std::string error = PrepareError();
    EXPECT_NE(error.find("device-id is empty"), std::string::npos) << error;
    EXPECT_EQ(ReadText(root / "data/device-id"), text);
  }
  fs::remove(root / "data/device-id");
  fs::create_directories(root / "data/device-id");
  const std::string error = PrepareError();
  EXPECT_NE(error.find("cannot read the device id in " + (root / "data/device-id").string()), std::string::npos)
      << error;
  EXPECT_TRUE(fs::is_directory(root / "data/device-id"));
}

TEST_F(ClientStartTest, ADeviceIdOfRandomBytesStopsTheStartNamingTheFileAndIsLeftAsItIs) {
  fs::create_directories(root / "data");
  std::string bytes;
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>((i * 97 + 131) % 256);
  std::ofstream(root / "data/device-id", std::ios::binary | std::ios::trunc) << bytes;
  const std::string error = PrepareError();
  EXPECT_NE(error.find("the device id file " + (root / "data/device-id").string() + " does not hold an id"), std::string::npos)
      << error;
  EXPECT_EQ(ReadText(root / "data/device-id"), bytes);
}

TEST_F(ClientStartTest, ADeviceIdReadableByOthersIsMadeItsOwnersAloneAndKept) {
  ASSERT_EQ(PrepareError(), "");
  const std::string id = ReadText(root / "data/device-id");
  // As an older build left it.
  fs::permissions(root / "data/device-id", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::others_read);
  ASSERT_EQ(PrepareError(), "");
  EXPECT_EQ(fs::status(root / "data/device-id").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadText(root / "data/device-id"), id);
}

TEST_F(ClientStartTest, AReadOnlyDataFolderStopsTheStart) {
  // A folder no one may write in, even the superuser the tests may run as.
  fs::create_directories(root / "data");
  fs::create_directory_symlink("/proc/self", root / "data/cache");
  const std::string error = PrepareError();
  EXPECT_NE(error.find("the data folder " + (root / "data/cache").string() + " is not writable"), std::string::npos)
      << error;
  EXPECT_FALSE(fs::exists(root / "data/device-id"));
}

}  // namespace
