#pragma once
// The base of the share screen's cards: its root, its share kind and the arguments it was given.
// Showing activates the root and everything below it; the test is the root's activity in the
// hierarchy. The control look-up (OnInitUICtrl) runs as the last step of making one, through
// Create, so a derived card's look-up sees its own members already built.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class IShare2UIContainer {
 public:
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    auto card = std::make_unique<T>(std::forward<Args>(args)...);
    card->OnInitUICtrl();
    return card;
  }

  IShare2UIContainer(engine::GameObject* _parentGO, std::int32_t _shareType) : parentGO(_parentGO), shareType(_shareType) {}
  virtual ~IShare2UIContainer() = default;

  virtual void OnInitUICtrl() {}
  virtual void OnGetSharedResult(const std::string& /*sharedMessage*/) {}
  virtual void OnPreClose() { arguments.reset(); }
  virtual void SetArgs(const std::vector<std::any>& _args) { arguments = _args; }
  virtual void OnPreOpen() {}
  virtual void OnSharedButtonClicked() {}

  void SetVisible(bool _value) { EngineExtends::SetAllActive(parentGO.Get(), _value); }
  bool IsVisible() const {
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeInHierarchy();
  }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  std::int32_t GetShareType() const { return shareType; }
  const std::optional<std::vector<std::any>>& GetArgs() const { return arguments; }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::int32_t shareType = 0;
  std::optional<std::vector<std::any>> arguments;
};
