#pragma once
// The SDK framework's single instances: _TirqSingleton<T>::instance() creates T with its default
// constructor on first access and keeps it for the run (tests reset it through the registry).
#include "engine/core/instance_registry.h"

template <class T>
class _TirqSingleton {
 public:
  static T& instance() {
    if (_slot == nullptr) [[unlikely]] {
      T* created = new T();
      _slot = created;
      engine::InstanceRegistry::Record([] {
        T* old = _slot;
        _slot = nullptr;
        delete old;
      });
    }
    return *_slot;
  }

  static bool hasInstance() { return _slot != nullptr; }

 private:
  static inline T* _slot = nullptr;
};
