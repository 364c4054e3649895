#pragma once
// The frame loop the pet view tests step: a manual clock, the routine host and the content
// folder read as bundles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

class PetViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  engine::ManualClock clock{0.1f};
};
