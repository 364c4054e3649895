#pragma once
// Single instances of components that live on engine objects. The engine creates the objects (from
// content or code); the first live one to come to life registers itself, survives scene loads and
// is reached through Instance(). A later object of the class leaves the instance as it is (it too
// survives scene loads and is not destroyed).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/world.h"

template <class T>
class SingletonComponent : public engine::Behaviour {
 public:
  // The registered object, or null when none has registered or it has been destroyed.
  static T* Instance() { return instance.Get(); }
  static bool IsValid() { return static_cast<bool>(instance); }

 protected:
  // A deriving class with its own Awake calls this first.
  void Awake() override {
    if (!IsValid()) {
      if (!recorded) {
        recorded = true;
        engine::InstanceRegistry::Record([] {
          instance.Reset();
          recorded = false;
        });
      }
      instance = static_cast<T*>(this);
    }
    CheckInstance();
    engine::DontDestroyOnLoad(gameObject());
  }

  bool CheckInstance() { return true; }

 private:
  static inline engine::ObjectRef<T> instance;
  static inline bool recorded = false;
};
