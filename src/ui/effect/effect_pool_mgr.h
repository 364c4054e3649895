#pragma once
// The effect pool outside battle ("CommonResource"): skill and scene effects by effect table id,
// spawned with the "pool_object_" prefix and taken back on despawn. Once-effects go back after
// their duration, then call back. The pool is never destroyed by the module: it lasts the run.
// A game module with empty Init, Run and Release. Main thread only.
#include <cstdint>
#include <functional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/core/math.h"
#include "ui/effect/effect_spawn_pool.h"

namespace engine {
class GameObject;
}

class EffectPoolMgr : public Singleton<EffectPoolMgr>, public IGameModule {
 public:
  static constexpr const char* POOL_OBJECT_PREFIX = EffectSpawnPool::POOL_OBJECT_PREFIX;
  static constexpr const char* kPoolName = "CommonResource";

  EffectPoolMgr();
  void Init() override {}
  void Run() override {}
  void Release() override {}

  engine::ObjectPool& GetPool() { return pool.GetPool(); }
  // A scene effect that stays out until despawned; none for a missing row or asset.
  engine::GameObject* PlaySceneEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion);
  // Once-effects: despawned after their duration, then the callback. With a missing row or asset
  // nothing is spawned and the callback runs at once, so a waiting caller goes on.
  engine::GameObject* PlaySkillOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                          std::function<void()> _completeAction);
  engine::GameObject* PlaySceneOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                          std::function<void()> _completeAction);
  // False when the pool refused the hand-back (the caller decides what that means).
  bool DespawnEffect(engine::GameObject* _go);

 private:
  engine::GameObject* Spawn(std::int32_t _cfgID, bool _scene, engine::Vector3 _pos, engine::Quaternion _rot);
  engine::GameObject* PlayOnce(std::int32_t _cfgID, bool _scene, engine::Vector3 _pos, engine::Quaternion _rot,
                               std::function<void()> _completeAction);

  EffectSpawnPool pool;
};
