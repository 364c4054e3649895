// The channel file read when the SDK is off: its channel id replaces the version asset's, and a
// missing or bad file changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/state/sdk_states.h"
#include "boot/state/state_mechine.h"
#include "boot/testing/boot_test_support.h"
#include "engine/time/clock.h"
#include "net/web/test_web_backend.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder tree, and the channel id starts at 3 from the version asset, so a
// 7 afterwards can only have come from the file.
class ChannelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boottest::MakeDelegator();
    boottest::UseVersionAsset("");  // channel id 3
    root = fs::temp_directory_path() / ("channel-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The device folders are set before the path is resolved below, because the stream-assets path
    // is built from them; in the other order the test would write its file somewhere else.
    ResourcesPath::SetDeviceFolders({(root / "data").string(), (root / "package").string(),
                                     (root / "persistent").string(), (root / "cache").string()});
    file = ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(GetSdkChannelDataState::fileName);
    fs::create_directories(file.parent_path());
  }
  void TearDown() override { fs::remove_all(root); }
  // No value leaves the file absent, while an empty string creates a file of zero length. The old
  // file goes first, so one test can call this repeatedly.
  void File(const std::optional<std::string>& text) {
    fs::remove(file);
    if (text) std::ofstream(file) << *text;
  }
  // Runs the state to its end; its channel record, if it read one.
  std::optional<ChannelData> Run() {
    // The raw pointer is taken before ownership moves to the machine. The record is copied out
    // before the next poll, since that poll leaves the state and raw must not be used after it.
    auto state = std::make_unique<GetSdkChannelDataState>();
    GetSdkChannelDataState* raw = state.get();
    machine.RegisterState(std::move(state));
    EXPECT_TRUE(webtest::Settle(clock));
    std::optional<ChannelData> data = raw->channelData;
    clock.Step();
    // One poll is enough: the local file is read inside OnEnter, so isFinish is already set.
    machine.Execute();
    EXPECT_EQ(machine.state(), nullptr);
    return data;
  }

  fs::path root, file;
  engine::ManualClock clock;
  StateMechine machine;
};

TEST_F(ChannelDataTest, TheFilesChannelIdReplacesTheAssetsOne) {
  File(R"({"selectedChannelId":7,"selectedChannelName":"seven"})");
  const auto data = Run();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->selectedChannelName, "seven");
  EXPECT_EQ(GameDataCenter::Instance().GetChannelId(), 7);
}

TEST_F(ChannelDataTest, MissingOrBadFileKeepsTheChannel) {
  // The cases are no file, an empty one, broken JSON, an id given as a string and a root that is
  // an array. They share one machine, which each run leaves empty for the next.
  for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>(""),
                                                 std::optional<std::string>("{bad"),
                                                 std::optional<std::string>(R"({"selectedChannelId":"7"})"),
                                                 std::optional<std::string>("[7]")}) {
    File(text);
    EXPECT_FALSE(Run()) << text.value_or("<no file>");
    EXPECT_EQ(GameDataCenter::Instance().GetChannelId(), 3) << text.value_or("<no file>");
  }
}

}  // namespace
