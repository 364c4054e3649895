#pragma once
// What every attribute panel shares: the child of its owner's template it is built over, shown and
// hidden as a whole. Without a root the panel does nothing.
#include <string>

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

  // A screen hosting a panel builds its part ("dependent/ui/prefab/<name>") under the anchor, the
  // root named as the part, so every host finds the same child paths. Null (with a log line) when
  // the part is in no open bundle or does not build.
  static engine::GameObject* InstantiatePart(const std::string& _name, engine::GameObject* _anchor);

 protected:
  // Pop-ups: their "BlurButton" hides them.
  void HideOnBlurButton();

  engine::ObjectRef<engine::GameObject> parentGO;
};
