#pragma once
// How long an effect plays and a screen effect shown once. Static helpers; main thread only.
#include <string>

namespace engine {
class GameObject;
}

class EffectTool {
 public:
  // Seconds: four named effects have fixed lengths (first substring match of the object's name);
  // otherwise the longest of the active subtree's particle systems (start delay + start lifetime
  // + duration), animator clips and single-clip animations; 0 with none of these or no object.
  static float GetEffectMaxDuration(const engine::GameObject* _go);
  // Instantiates the screen effect of that name under the target (local placement kept) and
  // destroys it after its duration, which it returns; -1 when the effect cannot be made (nothing
  // is shown then).
  static float PlayUIEffectOnce(engine::GameObject* _target, const std::string& _uiEffectName);
};
