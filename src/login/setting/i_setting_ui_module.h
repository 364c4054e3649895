#pragma once
// The base of a settings panel: a plain object holding the panel's root. Showing runs the open
// step and then activates the root; hiding runs the close step and then deactivates it. The step
// runs even when the panel already is in the requested state.
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class ISettingUIModule {
 public:
  explicit ISettingUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {
    HOTFIX_CTOR(ISettingUIModule, ctor_0, _parentGO);
  }
  virtual ~ISettingUIModule() = default;
  ISettingUIModule(const ISettingUIModule&) = delete;
  ISettingUIModule& operator=(const ISettingUIModule&) = delete;

  virtual void OnPreClose() {
    HOTFIX_VOID(ISettingUIModule, OnPreClose);
  }
  virtual void OnPreOpen() {
    HOTFIX_VOID(ISettingUIModule, OnPreOpen);
  }

  void SetVisible(bool _value) {
    HOTFIX_VOID(ISettingUIModule, SetVisible, _value);
    if (_value) {
      OnPreOpen();
    } else {
      OnPreClose();
    }
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  }
  bool IsVisible() const {
    HOTFIX_RET(ISettingUIModule, IsVisible);
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
};
