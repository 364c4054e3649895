/*
 * Serves scene data by lower-cased name, from the built-in source for listed names and otherwise
 * from the first scene bundle that has the asset; refused or unfound names are logged and give
 * nullopt.
 */
#include "boot/launch/bundle_scene_source.h"

#include "assets/manager/asset_bundle_mgr.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"

const char* const BundleSceneSource::kSceneBundleFolders[2] = {"scene/main/", "scene/battle/"};

BundleSceneSource::BundleSceneSource(std::shared_ptr<engine::ISceneSource> builtIn, std::set<std::string> builtInNames)
    : builtIn_(std::move(builtIn)) {
  for (const std::string& name : builtInNames) builtInNames_.insert(engine::ToLowerName(name));
}

std::optional<std::string> BundleSceneSource::LoadSceneData(std::string_view sceneName) {
  const std::string lower = engine::ToLowerName(sceneName);
  // A listed name never falls through to the bundles, even when the built-in source is null or
  // finds nothing.
  if (builtInNames_.contains(lower)) return builtIn_ ? builtIn_->LoadSceneData(sceneName) : std::nullopt;
  // A name that could leave its bundle folder names no bundle.
  if (lower.empty() || lower.find('/') != std::string::npos || lower.find('\\') != std::string::npos || lower.find("..") != std::string::npos) {
    ELOG_ERROR("scene source: scene name '{}' refused", sceneName);
    return std::nullopt;
  }
  // "Fight_Town" tries "scene/main/fight_town", then "scene/battle/fight_town"; the main folder
  // wins if both hold it.
  for (const char* folder : kSceneBundleFolders) {
    if (const auto asset = AssetBundleMgr::Instance().LoadAsset<engine::SceneDataAsset>(folder + lower, lower)) return asset->bytes();
  }
  ELOG_ERROR("scene source: no scene bundle holds scene '{}'", sceneName);
  return std::nullopt;
}
