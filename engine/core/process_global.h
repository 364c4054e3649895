#pragma once
// A process-wide value of type T, created on first use and destroyed by the test reset of the
// instance registry, so each test starts with a fresh one. T is usually a struct private to one
// source file, which makes each use its own value.
#include "engine/core/instance_registry.h"

namespace engine {

template <class T>
T& ProcessGlobal() {
  static T* value = nullptr;
  if (value == nullptr) [[unlikely]] {
    value = new T();
    InstanceRegistry::Record([] {
      delete value;
      value = nullptr;
    });
  }
  return *value;
}

}  // namespace engine
