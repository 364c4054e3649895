#pragma once
// The full-screen show queue: at most one show at a time, started only in the world when no
// stage switch runs and the pet-experience animation is not playing; modules added earlier go
// first (the evolution before the hatch).
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/i_game_show_module.h"
#include "core/loop/singleton.h"

class GameShowMgr : public Singleton<GameShowMgr>, public IGameModule {
 public:
  // The pet-growth layer adds its show module classes before Init, in queue order (evolution,
  // then hatch); Init creates one module of each. A class added twice is refused (logged).
  template <class T>
  void AddShowModuleType() {
    AddShowModuleFactory(typeid(T), [] { return std::unique_ptr<IGameShowModule>(new T()); });
  }

  template <class T>
  bool HasShowModuleType() const {
    for (const auto& entry : moduleTypes) {
      if (entry.first == std::type_index(typeid(T))) return true;
    }
    return false;
  }

  void Init() override;
  void Release() override;
  void Run() override;

  bool IsHaveShowModuleHandling() const;
  // The module of exactly class T; null when T is not one of the queue's classes.
  template <class T>
  T* GetShowModule() const {
    for (const auto& [type, module] : showMdlDict) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
    }
    return nullptr;
  }

 private:
  using Factory = std::function<std::unique_ptr<IGameShowModule>()>;
  void AddShowModuleFactory(std::type_index type, Factory factory);
  bool isCanShow() const;

  std::vector<std::pair<std::type_index, Factory>> moduleTypes;
  std::vector<std::pair<std::type_index, std::unique_ptr<IGameShowModule>>> showMdlDict;
};
