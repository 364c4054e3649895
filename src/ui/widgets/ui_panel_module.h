#pragma once
// The shape most feature panels share: a plain object over the panel's root, visible while the
// root is active. Showing runs the open step and then activates the root; hiding runs the close
// step and then deactivates it; the step runs even when the panel already is in that state.
// Owners show one panel of a set with SwitchPanel, which hides every other first.
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class UIPanelModule {
 public:
  explicit UIPanelModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~UIPanelModule() = default;
  UIPanelModule(const UIPanelModule&) = delete;
  UIPanelModule& operator=(const UIPanelModule&) = delete;

  virtual void OnPreOpen() {}
  virtual void OnPreClose() {}

  void SetVisible(bool _value) {
    HOTFIX_VOID(UIPanelModule, SetVisible, _value);
    if (_value) {
      OnPreOpen();
    } else {
      OnPreClose();
    }
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  }
  // The root's own flag, whatever its parents.
  bool IsVisible() const {
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
};

// Every panel of the set is hidden (its close step runs, open or not), then the chosen one is
// shown; a chosen panel outside the set is only shown. Panels are anything with SetVisible(bool).
template <class Panels, class Panel>
void SwitchPanel(const Panels& panels, Panel* chosen) {
  for (const auto& panel : panels) {
    if (panel != nullptr) panel->SetVisible(false);
  }
  if (chosen != nullptr) chosen->SetVisible(true);
}
