/*
 * Runs the boot host against a throwaway device folder tree and the live game data singleton. Each
 * test gets its own root, which the fixture points the resource paths at before the body runs and
 * deletes afterwards. The tests cover copying out of the package, answers read from shared data,
 * and installation as the current host.
 */
#include "boot/launch/boot_hot_update_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/launch/launch_steps.h"
#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;

class BootHotUpdateHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("boot-hot-update-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    package = root / "package" / AssetBundles::Utility::GetPlatformName();
    fs::create_directories(package);
    // The package folder is given without the platform part, while the tests put their files under
    // the platform subfolder.
    ResourcesPath::SetDeviceFolders({(root / "data").string(), (root / "package").string(),
                                     (root / "persistent").string(), (root / "cache").string()});
  }
  void TearDown() override { fs::remove_all(root); }
  // A missing file reads as an empty string, so a failed copy shows up as a mismatch.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root, package;
  BootHotUpdateHost host;
  engine::log::Capture log;
};

TEST_F(BootHotUpdateHostTest, CopiesAPackagedFileAndRefusesNamesOutsideThePackage) {
  fs::create_directories(package / "ui");
  std::ofstream(package / "ui" / "abc123") << "bundle bytes";
  std::ofstream(root / "secret") << "outside";
  const fs::path target = root / "persistent" / "copied" / "abc123";

  std::vector<bool> results;
  const auto done = [&](bool ok) { results.push_back(ok); };
  host.CopyStreamingAssetsFile("ui/abc123", target.string(), done);
  EXPECT_EQ(Read(target), "bundle bytes");
  host.CopyStreamingAssetsFile("ui/abc123", target.string(), done);  // over an existing copy
  host.CopyStreamingAssetsFile("ui/missing", (root / "persistent" / "missing").string(), done);
  // Both relative names resolve to the existing root/secret, so a missing source cannot explain
  // their failure; an absolute right-hand path would replace the package folder when joined.
  for (const std::string& name : std::vector<std::string>{"../../secret", "ui/../../../secret", (root / "secret").string(), ""}) {
    host.CopyStreamingAssetsFile(name, (root / "persistent" / "stolen").string(), done);
  }
  EXPECT_EQ(results, (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_FALSE(fs::exists(root / "persistent" / "stolen"));
  EXPECT_TRUE(log.Contains("leaves the package folder"));
}

TEST_F(BootHotUpdateHostTest, AnswersFromTheGameDataCentre) {
  GameDataCenter& data = GameDataCenter::Instance();
  data.gameClientInfo().remoteResVersion = 12;
  EXPECT_EQ(host.GetRemoteResVersion(), 12);
  EXPECT_FALSE(host.IsVaskEdition());
  data.isVestPack = true;
  EXPECT_TRUE(host.IsVaskEdition());
  EXPECT_EQ(host.GetStartUpMessage("NoSuchKey_1"), "NoSuchKey_1");
}

TEST_F(BootHotUpdateHostTest, TheLaunchersStepsInstallItForTheirLifetime) {
  {
    DefaultLaunchSteps steps;
    // Casting the address makes a different host type yield null instead of throwing.
    EXPECT_NE(dynamic_cast<BootHotUpdateHost*>(&HotUpdateHost::Current()), nullptr);
  }
  // The inner scope has destroyed the steps by now.
  EXPECT_EQ(dynamic_cast<BootHotUpdateHost*>(&HotUpdateHost::Current()), nullptr);
}

}  // namespace
