#pragma once
// Single instances of plain managers, created on first use and alive for the rest of the run.
#include "engine/core/instance_registry.h"

class ISingleton {
 public:
  ISingleton() = default;
  virtual ~ISingleton() = default;
  ISingleton(const ISingleton&) = delete;
  ISingleton& operator=(const ISingleton&) = delete;
};

template <class T>
class Singleton : public ISingleton {
 public:
  // One test of a static after the first access. The object is stored only once its constructor
  // has returned, so a throwing constructor leaves the instance empty and the next access retries.
  static T& Instance() {
    if (_instance == nullptr) [[unlikely]] {
      Create();
    }
    return *_instance;
  }

  // True once Instance has created the object (used by code that must not create it as a side effect).
  static bool HasInstance() { return _instance != nullptr; }

 protected:
  Singleton() = default;
  static inline T* _instance = nullptr;

 private:
  static void Create();
};

// Out of the class body, so a file that names an explicit instantiation elsewhere (extern
// template) does not compile the creation and destruction of T again.
template <class T>
void Singleton<T>::Create() {
  T* created = new T();
  _instance = created;
  engine::InstanceRegistry::Record([] {
    T* old = _instance;
    _instance = nullptr;
    delete old;
  });
}
