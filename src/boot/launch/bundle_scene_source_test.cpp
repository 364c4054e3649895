#include "boot/launch/bundle_scene_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/path/asset_bundles_utility.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// The content's own scene bundles, read in place, and a built-in folder that holds a copy of a
// world scene under another text, so a scene served from the wrong side shows.
class BundleSceneSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourcePath("content").string());
    builtIn = fs::temp_directory_path() / ("bundle-scene-source-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(builtIn);
    for (const char* name : {"Link", "Scene_Town"}) std::ofstream(builtIn / (std::string(name) + ".scene")) << "{\"builtIn\": true}";
    source = std::make_unique<BundleSceneSource>(std::make_shared<engine::DirSceneSource>(builtIn), std::set<std::string>{"Link"});
  }
  void TearDown() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(builtIn);
  }

  fs::path builtIn;
  std::unique_ptr<BundleSceneSource> source;
};

TEST_F(BundleSceneSourceTest, StageScenesComeFromTheirSceneBundlesAndOnlyTheBuiltInOnesFromTheApp) {
  struct Case {
    const char* scene;
    bool found;
    bool builtIn;
  };
  const Case cases[] = {
      {"Scene_Town", true, false},   // a world scene: "scene/main/scene_town", not the app's copy
      {"scene_fernleaf", true, false},
      {"Login", true, false},
      {"Fight_Town", true, false},   // a battle scene: "scene/battle/fight_town"
      {"Link", true, true},
      {"Scene_Nowhere", false, false},
      {"../main/Login", false, false},
      {"main/Login", false, false},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> data = source->LoadSceneData(c.scene);
    ASSERT_EQ(data.has_value(), c.found) << c.scene;
    if (data) { EXPECT_EQ(data->find("builtIn") != std::string::npos, c.builtIn) << c.scene; }
  }
}

}  // namespace
