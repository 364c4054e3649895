#pragma once
// What the benchmarks read from the source tree (CLIENT_SOURCE_DIR, else the working folder): the
// content bundles, loaded in place as in the editor, and the town scene.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "engine/nav/nav_scene.h"
#include "engine/scene/scene_data.h"

namespace bench_source {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline void UseSourceContent() {
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder((SourceDir() / "content").string());
}

// The town's objects and its navigation mesh.
inline void LoadTown() {
  std::ifstream in(SourceDir() / "content/scenes/main/Scene_Town.scene", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::NavScene::Install();
  engine::BuildSceneObjects(engine::SceneData::Parse(text));
  engine::NavScene::Rebuild("Scene_Town");
}

}  // namespace bench_source
