#pragma once
// A panel base whose showing only switches its root (no open or close step runs).
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class IAreneNewUIModule {
 public:
  explicit IAreneNewUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~IAreneNewUIModule() = default;
  virtual void Refresh() {}
  virtual void OnPreOpen() {}
  virtual void OnPreClose() {}
  virtual void SetVisible(bool _value) {
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  }
  bool IsVisible() const {
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
};
