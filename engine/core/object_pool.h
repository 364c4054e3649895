#pragma once
// Named pools of template instances. A pool parks what is despawned under its own inactive root,
// kept across scene loads, and hands a parked copy of the same template out again before it makes
// a new one; there is no size limit. A handed-out instance lives in the caller's tree until it is
// despawned. Destroying a pool destroys its parked and its handed-out instances. Main thread only;
// the pools are process-wide and cleared by the test reset.
//
// Instance names: a new instance is named as Instantiate names a copy, "<template name>(Clone)";
// a reused instance keeps the name it had when it was despawned. Callers that rename instances
// (the effect pools' "pool_object_" prefix) rely on this, and authored content compares the full
// names.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class ObjectPool {
 public:
  static bool Exists(std::string_view name);
  // The pool of that name, made when there is none.
  static ObjectPool& Create(std::string_view name);
  static ObjectPool* Find(std::string_view name);
  // Destroys the pool with every instance it made; nothing for an unknown name.
  static void Destroy(std::string_view name);

  // An active instance of the template: a parked copy of it, else a new one, as a root of the
  // active scene.
  virtual GameObject* Spawn(const GameObject& templ) = 0;
  // The same, placed at the world position and rotation before it is handed out.
  GameObject* Spawn(const GameObject& templ, const Vector3& position, const Quaternion& rotation);
  // Parks an instance this pool handed out; false (nothing changed) for any other object.
  virtual bool Despawn(GameObject* instance) = 0;
  virtual std::size_t ParkedCount() const = 0;
  virtual std::size_t SpawnedCount() const = 0;

 protected:
  ObjectPool() = default;
  virtual ~ObjectPool() = default;
};

}  // namespace engine
