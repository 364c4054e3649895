#pragma once
// Components attach to a game object. Behaviour is the base of every scripted component and
// carries the life-cycle callbacks, called by the engine:
//   Awake       once, when the component first exists on an object that is active in the hierarchy
//               (on AddComponent, on instantiation, or when its object is activated later);
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake the
//               first time);
//   Start       once, in the update pass of the first frame it is enabled and active, before its
//               first Update;
//   Update      every frame in the update pass, in the order the behaviours were enabled;
//   LateUpdate  every frame after routines have resumed, for started behaviours;
//   OnDisable   when it stops being enabled and active (disabled, object deactivated, destroyed);
//   OnDestroy   when it or its object is destroyed, if Awake ran.
// An exception thrown by a callback is logged and stops only that call.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The name of the component's object.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // This component as a Behaviour, or null; the engine's passes ask this for every component.
  Behaviour* AsBehaviour() const;

 protected:
  Component() = default;
  // Copied for instantiation: the copy belongs to no object until it is attached.
  Component(const Component& other) : Object(other) {}

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class World;
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);
  // Set by Behaviour's constructors: cheaper than a dynamic_cast across libraries. First, so it
  // fills the padding after Object's fields and a Behaviour's state shares the component's line.
  bool isBehaviour_ = false;
  GameObject* gameObject_ = nullptr;
  CloneFn clone_ = nullptr;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }

 protected:
  Behaviour() { isBehaviour_ = true; }
  // The copy keeps `enabled` and has run no callback yet.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { isBehaviour_ = true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base bodies mark the behaviour as having none of its own: the passes skip it from then
  // on, and one with neither leaves the pass list (a long list's cells would otherwise cost two
  // empty calls each frame). So an override never calls these.
  virtual void Update() { noOwnUpdate_ = true; }
  virtual void LateUpdate() { noOwnLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not; listed in the update pass
  bool noOwnUpdate_ = false;
  bool noOwnLateUpdate_ = false;
  std::uint32_t updateSlot_ = 0;  // kOffPass while live but left out of the pass list
  static constexpr std::uint32_t kOffPass = 0xffffffffu;
};

inline Behaviour* Component::AsBehaviour() const {
  return isBehaviour_ ? static_cast<Behaviour*>(const_cast<Component*>(this)) : nullptr;
}

}  // namespace engine
