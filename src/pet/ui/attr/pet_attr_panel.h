#pragma once
// What every attribute panel shares: the child of its owner's template it is built over, shown and
// hidden as a whole. Without a root the panel does nothing.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class PetAttrPanel {
 public:
  explicit PetAttrPanel(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~PetAttrPanel() = default;
  PetAttrPanel(const PetAttrPanel&) = delete;
  PetAttrPanel& operator=(const PetAttrPanel&) = delete;

  void SetVisible(bool _visible) {
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  }
  // The root's own active flag.
  bool IsVisible() const {
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 protected:
  // Pop-ups: their "BlurButton" hides them.
  void HideOnBlurButton();

  engine::ObjectRef<engine::GameObject> parentGO;
};
