#pragma once
// What both full-screen shows build: a scene effect by its bundle name, a pet model standing at
// the world origin on the sprite layer, and the animator of the model's species child. Names come
// from tables that hot updates may change, so a name with a path separator or ".." is refused
// with a log line and never becomes a path. Main thread only.
#include <cstdint>
#include <string>

#include "pet/pet_define.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class PetConfig;

class PetGrowthShowTool {
 public:
  // Whether a table name may name an asset or a child: not empty, no "/", "\" or "..".
  static bool IsPlainName(const std::string& _name);
  // A new instance of the scene effect of the bundle (and asset, empty: the bundle's name); null
  // when it is missing or its name is refused.
  static engine::GameObject* MakeSceneEffect(const std::string& _folder, const std::string& _effect);
  // The species' model at the origin, on the sprite layer, turned to (0, -150, 0), with a
  // disabled animator on its root; inactive. Null without a model.
  static engine::GameObject* MakeShowPet(std::int32_t _petCfgId, ePetSexType _sex, bool _isShiny);
  // The animator on the model's child named by the species' ResourceName; null when missing.
  static engine::Animator* ModelAnimator(engine::GameObject* _model, const PetConfig* _petCfg);
};
