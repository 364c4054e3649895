/*
 * Recycles copies of template objects through named pools. Spawn reuses a parked copy of the same
 * template or instantiates one, and records it; Despawn looks up that record and parks the copy
 * under the pool's inactive root. The static functions find pools by name in one registry. Pools
 * hold ObjectRefs, so copies destroyed elsewhere read as null.
 */
#include "engine/core/object_pool.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/process_global.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class NamedPool final : public ObjectPool {
 public:
  explicit NamedPool(std::string name) : name_(std::move(name)) {}
  // A test reset frees the objects with the world; only Destroy destroys them.
  ~NamedPool() override = default;
  using ObjectPool::Spawn;

  GameObject* Spawn(const GameObject& templ) override {
    const std::int32_t key = templ.GetInstanceID();
    GameObject* go = nullptr;
    auto& parked = parked_[key];
    while (go == nullptr && !parked.empty()) {
      go = parked.back().Get();  // a parked copy destroyed by someone else is dropped
      parked.pop_back();
    }
    if (go != nullptr) {
      go->transform()->SetParent(nullptr, true);
      go->SetActive(true);
    } else {
      go = Instantiate(templ);
    }
    // The template id is kept with the copy because Despawn receives only the instance and must
    // find the right parked list.
    spawned_[go->GetInstanceID()] = {go, key};
    return go;
  }

  bool Despawn(GameObject* instance) override {
    if (!IsPresent(instance)) return false;
    const auto it = spawned_.find(instance->GetInstanceID());
    // Refuses objects this pool didn't spawn, and a second Despawn of the same copy, whose record
    // the first one erased.
    if (it == spawned_.end() || it->second.object.Get() != instance) return false;
    const std::int32_t key = it->second.templ;
    spawned_.erase(it);
    // The copy goes under the inactive root; no SetActive call is made on it here.
    instance->transform()->SetParent(Root()->transform(), true);
    parked_[key].push_back(instance);
    return true;
  }

  std::size_t ParkedCount() const override {
    std::size_t n = 0;
    for (const auto& [key, list] : parked_) {
      // Dead references stay listed until Spawn pops them, so they are skipped instead of trusting
      // the list size.
      for (const auto& ref : list) n += ref ? 1 : 0;
    }
    return n;
  }
  std::size_t SpawnedCount() const override {
    std::size_t n = 0;
    for (const auto& [id, s] : spawned_) n += s.object ? 1 : 0;
    return n;
  }

  void DestroyAll() {
    // Spawned copies were detached from the root, so they need destroying one by one.
    for (auto& [id, s] : spawned_) {
      if (GameObject* go = s.object.Get()) DestroyImmediate(go);
    }
    spawned_.clear();
    parked_.clear();
    if (GameObject* root = root_.Get()) DestroyImmediate(root);  // the parked instances go with it
    root_.Reset();
  }

 private:
  struct Spawned {
    ObjectRef<GameObject> object;
    std::int32_t templ;
  };

  GameObject* Root() {
    // Created on first use, and again if the previous root was destroyed.
    if (!root_) {
      GameObject* root = GameObject::Create("Pool_" + name_);
      root->SetActive(false);
      DontDestroyOnLoad(root);
      root_ = root;
    }
    return root_.Get();
  }

  std::string name_;
  ObjectRef<GameObject> root_;
  std::map<std::int32_t, std::vector<ObjectRef<GameObject>>> parked_;  // by template id
  std::unordered_map<std::int32_t, Spawned> spawned_;  // by instance id
};

struct Pools {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::unique_ptr<NamedPool>, std::less<>> byName;
};

Pools& AllPools() { return ProcessGlobal<Pools>(); }

}  // namespace

GameObject* ObjectPool::Spawn(const GameObject& templ, const Vector3& position, const Quaternion& rotation) {
  GameObject* go = Spawn(templ);
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  return go;
}

bool ObjectPool::Exists(std::string_view name) { return Find(name) != nullptr; }

// Returns the existing pool when the name is taken. The reference is valid until Destroy is called
// for that name.
ObjectPool& ObjectPool::Create(std::string_view name) {
  auto& pools = AllPools().byName;
  auto it = pools.find(name);
  if (it == pools.end()) it = pools.emplace(std::string(name), std::make_unique<NamedPool>(std::string(name))).first;
  return *it->second;
}

ObjectPool* ObjectPool::Find(std::string_view name) {
  auto& pools = AllPools().byName;
  auto it = pools.find(name);
  return it == pools.end() ? nullptr : it->second.get();
}

void ObjectPool::Destroy(std::string_view name) {
  auto& pools = AllPools().byName;
  auto it = pools.find(name);
  if (it == pools.end()) return;
  // Leaves the registry before its objects are destroyed, so a lookup made during DestroyAll can't
  // find a half-emptied pool.
  std::unique_ptr<NamedPool> pool = std::move(it->second);
  pools.erase(it);
  pool->DestroyAll();
}

}  // namespace engine
