#pragma once
// The scene the player stands in, as the walk manager keeps it (its scene table row). The walk
// manager installs the lookup; until then there is no current scene.
#include <functional>

#include "core/loop/singleton.h"

class SceneConfig;

class CurrentSceneHost : public Singleton<CurrentSceneHost> {
 public:
  std::function<const SceneConfig*()> getSceneConfig;

  const SceneConfig* GetSceneConfig() const { return getSceneConfig ? getSceneConfig() : nullptr; }
};
