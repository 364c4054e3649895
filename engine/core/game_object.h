#pragma once
// A node of the scene graph: a name, its own active flag, a layer, a tag, a Transform (parent and
// ordered children) and typed components. Created with GameObject::Create and owned by the engine
// (see object.h for lifetime and engine::ObjectRef).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
// dynamic_cast<T*>(c), remembered per dynamic type and thread: GetComponent asks it of every
// component it passes, and a failing dynamic_cast walks the type's bases comparing their names.
// Components use no virtual inheritance, so a dynamic type fixes where its T part lies.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
    struct Seen {
      const std::type_info* type;
      std::ptrdiff_t offset;  // kNotT when the type is no T
    };
    // A handful of types meet any one T; the oldest entry makes room.
    static thread_local Seen seen[8] = {};
    static thread_local std::uint32_t next = 0;
    const std::type_info* type = &typeid(*c);
    std::ptrdiff_t offset = kNotT;
    std::size_t i = 0;
    while (i < 8 && seen[i].type != type) ++i;
    if (i < 8) {
      offset = seen[i].offset;
    } else {
      if (T* t = dynamic_cast<T*>(c)) {
        offset = reinterpret_cast<const volatile char*>(t) - reinterpret_cast<const volatile char*>(c);
      }
      seen[next] = {type, offset};
      next = (next + 1) % 8;
    }
    if (offset == kNotT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
}
}  // namespace detail

class GameObject final : public Object {
 public:
  // A new active object; a root of the active scene when parent is null (or destroyed, logged).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // The first root object (of any loaded scene, kept ones included, active or not) with exactly
  // this name, in root order; null when none.
  static GameObject* FindRoot(std::string_view name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  Transform* transform() const { return transform_; }
  // The parent's object, or null for a root.
  GameObject* parent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake/OnEnable below it where the hierarchy becomes active; deactivating runs
  // OnDisable and stops the routines owned by the objects and components that become inactive.
  void SetActive(bool value);

  std::int32_t layer() const { return layer_; }
  void SetLayer(std::int32_t layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }

  // The scene the object's root belongs to (World::kDontDestroyOnLoadScene when kept).
  std::int32_t scene() const;

  // Adds a component constructed from args. Awake and OnEnable run before this returns when the
  // object is active in the hierarchy. The component is copied on instantiation when T is copy
  // constructible, otherwise the clone gets a default-constructed T.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // The first component of type T (or derived) that is not destroyed, in the order added; the
  // Transform is the first component of every object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first from this object; objects inactive in the hierarchy are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then up the parents.
  template <class T>
  T* GetComponentInParent() const;

  std::size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);

  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    } else {
      return std::unique_ptr<Component>(new T());
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  std::int32_t layer_ = 0;
  std::int32_t scene_ = 0;  // meaningful on roots only
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t worldSlot_ = 0;
  std::uint32_t rootSlot_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  static_cast<Component*>(raw)->clone_ = &CloneAs<T>;
  Attach(std::move(owned));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    T* t = detail::ComponentCast<T>(c.get());
    if (t != nullptr && !c->IsDestroyed()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (T* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent()) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
