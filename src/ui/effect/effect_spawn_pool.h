#pragma once
// The effect pools' shared part (the battle pool and the common pool): a named engine spawn pool,
// the effect templates it spawns, and the spawn and despawn rules. An instance out of the pool
// carries "pool_object_" before its name; despawning parks it at x = 10000, strips every prefix
// from its name, sends its prefixed direct children back first (the pool parks them under its own
// root; one the pool refuses is detached to the top of the scene) and hands it back. Main thread
// only.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class ObjectPool;
}  // namespace engine

class EffectSpawnPool {
 public:
  static constexpr const char* POOL_OBJECT_PREFIX = "pool_object_";
  static constexpr float kParkedX = 10000.0f;

  explicit EffectSpawnPool(std::string _poolName, bool _keepTemplatesAcrossScenes = false);
  ~EffectSpawnPool();
  EffectSpawnPool(const EffectSpawnPool&) = delete;
  EffectSpawnPool& operator=(const EffectSpawnPool&) = delete;

  const std::string& PoolName() const { return poolName; }
  // The registry's pool of this name, made (and marked as made here) when missing.
  engine::ObjectPool& GetPool();
  engine::ObjectPool* FindPool() const;
  bool CreatedPool() const { return isInited; }

  // Spawns at the world point, scale 1, renamed "pool_object_" + its name, active.
  engine::GameObject* Spawn(const engine::GameObject& _template, engine::Vector3 _pos, engine::Quaternion _rot);
  // False when the pool refused the hand-back (the object is parked and renamed anyway).
  bool Despawn(engine::GameObject* _go);
  // Whether the instance is still out from the spawn that gave this serial (a once-effect's timer
  // must not take back an instance spawned again for someone else).
  std::uint64_t SpawnSerial(const engine::GameObject* _go) const;

  // Effect templates by family ("effect/skill/", "effect/scene/"), folder and name (the folder's
  // name when empty); null, with a log line, when the asset is missing or malformed.
  engine::GameObject* SkillTemplate(const std::string& _folder, const std::string& _name);
  engine::GameObject* SceneTemplate(const std::string& _folder, const std::string& _name);

  // Destroys the registry pool with its instances, and the templates.
  void DestroyPool();
  void DestroyTemplates();

  // Every "pool_object_" removed from the name.
  static std::string StripPrefix(std::string _name);

 private:
  engine::GameObject* Template(const std::string& _family, const std::string& _folder, const std::string& _name);
  void DespawnChildren(engine::GameObject* _go);

  std::string poolName;
  bool keepAcrossScenes;
  bool isInited = false;
  std::unordered_map<std::string, engine::ObjectRef<engine::GameObject>> templates;
  engine::ObjectRef<engine::GameObject> templateHolder;
  std::unordered_map<std::int32_t, std::uint64_t> serials;  // by instance id, while out
  std::uint64_t nextSerial = 0;
};
