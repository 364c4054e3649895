#pragma once
// Scene content out of the scene bundles: a scene named N is the scene asset "n" of the bundle
// "scene/main/n", or of "scene/battle/n" for a battle scene. The stage switch makes the bundle
// present before the load asks for it. The few scenes built into the app (the link and launch
// scenes, loaded before any bundle is installed) come from the built-in source instead, and only
// those.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/scene_manager.h"

class BundleSceneSource : public engine::ISceneSource {
 public:
  BundleSceneSource(std::shared_ptr<engine::ISceneSource> builtIn, std::set<std::string> builtInNames);
  std::optional<std::string> LoadSceneData(std::string_view sceneName) override;

  // The scene bundles a scene name is looked for in, in order.
  static const char* const kSceneBundleFolders[2];

 private:
  std::shared_ptr<engine::ISceneSource> builtIn_;
  std::set<std::string> builtInNames_;  // lower case
};
