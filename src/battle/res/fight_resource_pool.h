#pragma once
// The battle's effect pool ("FightResource"): skill effects by folder and name or by effect
// table id, spawned with the "pool_object_" prefix, and the battle's templates. Once-effects go
// back after their duration plus 0.1 s: callback first, then despawn; one that cannot be played
// calls back at once, so whoever waits for it goes on. Owned by the battle's resource object;
// Release destroys the pool only when this object made it. Virtual so that the room status can
// be tested against a recording pool. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "ui/effect/effect_spawn_pool.h"

namespace engine {
class GameObject;
class ObjectPool;
}  // namespace engine

class FightResourcePool {
 public:
  static constexpr const char* POOL_OBJECT_PREFIX = EffectSpawnPool::POOL_OBJECT_PREFIX;
  static constexpr const char* kPoolName = "FightResource";
  static constexpr float kOnceEffectMargin = 0.1f;

  FightResourcePool();
  virtual ~FightResourcePool();

  engine::ObjectPool& GetPool() { return pool.GetPool(); }
  bool isInited() const { return pool.CreatedPool(); }

  // The template spawned at the world point, scale 1, prefixed and active.
  engine::GameObject* Spawn(const engine::GameObject& _template, engine::Vector3 _pos, engine::Quaternion _quaternion);
  // The skill effect template of that folder and name (the folder's name when empty), loaded once
  // per pool; none when missing (logged).
  engine::GameObject* GetSkillTemplate(const std::string& _effectFolder, const std::string& _effectName) {
    return pool.SkillTemplate(_effectFolder, _effectName);
  }
  // None for a missing row or asset (logged).
  engine::GameObject* PlayEffect(const std::string& _effectFolder, const std::string& _effectName, engine::Vector3 _pos,
                                 engine::Quaternion _quaternion);
  virtual engine::GameObject* PlayEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion);
  engine::GameObject* PlayOnceEffect(const std::string& _effectFolder, const std::string& _effectName, engine::Vector3 _pos,
                                     engine::Quaternion _quaternion, std::function<void()> _completeAction);
  virtual engine::GameObject* PlayOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                             std::function<void()> _completeAction);
  virtual void DespawnEffect(engine::GameObject* _go) { DespawnObject(_go); }
  // Parks the object with its pooled children; a refused hand-back is ignored.
  void DespawnObject(engine::GameObject* _go);
  virtual void Release();

 private:
  engine::GameObject* Once(engine::GameObject* _go, std::function<void()> _completeAction);

  EffectSpawnPool pool;
  // Timers of once-effects outlive a released holder: they check this first.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
