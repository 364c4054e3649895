#pragma once
// What the benchmarks read from the source tree they were built from (CLIENT_SOURCE_DIR overrides
// it): the content bundles, loaded in place as in the editor, and the town scene. A benchmark whose
// content is missing stops with the path it looked for: a case measured on nothing would pass any goal.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "assets/path/asset_bundles_utility.h"
#include "engine/nav/nav_scene.h"
#include "engine/scene/scene_data.h"

namespace bench_source {

[[noreturn]] inline void Missing(std::string_view what) {
  std::fprintf(stderr, "benchmark stopped: %.*s is missing (built from %s; CLIENT_SOURCE_DIR names another source tree)\n",
               static_cast<int>(what.size()), what.data(), CLIENT_BENCH_SOURCE_DIR);
  std::exit(2);
}

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(CLIENT_BENCH_SOURCE_DIR);
}

// A path inside the source tree that must be there.
inline std::filesystem::path SourcePath(std::string_view relative) {
  std::filesystem::path path = SourceDir() / relative;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) Missing(path.string());
  return path;
}

// What the benchmark was handed (a template, an asset); stops the run when it is null.
template <class T>
T* Need(T* found, std::string_view what) {
  if (found == nullptr) Missing(what);
  return found;
}

inline void UseSourceContent() {
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(SourcePath("content/ui").parent_path().string());
}

// The town's objects and its navigation mesh.
inline void LoadTown() {
  std::ifstream in(SourcePath("content/scenes/main/Scene_Town.scene"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::NavScene::Install();
  engine::BuildSceneObjects(engine::SceneData::Parse(text));
  engine::NavScene::Rebuild("Scene_Town");
}

}  // namespace bench_source
