#pragma once
// The battle's effect pool: effects of the effect table, made from their templates once and
// handed out again after they are returned. Owned by the battle scene's resource object and
// released with it. Virtual so that the room status can be tested against a recording pool.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class FightResourcePool {
 public:
  virtual ~FightResourcePool();

  // The effect of that row placed at the world point, scale 1 and active; none for an unknown id
  // or a missing template.
  virtual engine::GameObject* PlayEffect(std::int32_t _effectId, engine::Vector3 _position, engine::Quaternion _rotation);
  // The same, returned to the pool after its longest particle duration plus 0.1 s, then the
  // completion. Without an effect the completion runs at once.
  virtual engine::GameObject* PlayOnceEffect(std::int32_t _effectId, engine::Vector3 _position, engine::Quaternion _rotation,
                                             std::function<void()> _onFinished);
  virtual void DespawnEffect(engine::GameObject* _effect);
  // Destroys every effect the pool made and its templates.
  virtual void Release();

  // The longest duration of the particle systems in the tree, inactive ones included.
  static float GetMaxDuration(const engine::GameObject* _effect);

 private:
  engine::GameObject* Template(std::int32_t _effectId);

  std::unordered_map<std::int32_t, engine::ObjectRef<engine::GameObject>> templates;
  engine::ObjectRef<engine::GameObject> templateHolder;
};
