#pragma once
// Tests that ride: the shipped ride models read from content/ and the shipped bike table, with
// any extra rows a test adds. Call ClearContentRides() in the test's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/world_map_config.h"
#include "world/actor/actor_template_components.h"
#include "tests/support/source_tree.h"

inline void UseContentRides(const std::string& extraRows = "") {
  const std::string dir = testsupport::SourceDir().string();
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
  RegisterActorTemplateComponents();
  std::ifstream in(std::string(dir) + "/content/tables/Bike.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf() << extraRows;
  ConfigUtility::FilleConfig<std::uint32_t, BikeConfig>(text.str(), BikeConfigMgr::Instance().config, "Bike");
}

inline void ClearContentRides() { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }
