#pragma once
// One pet attribute badge: the root's own sprite named "PetAttr{n}", the attribute's name on
// "AttrLabel" and an optional selection mark "SelectSprite".
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class PetAttrWidget {
 public:
  explicit PetAttrWidget(engine::GameObject* _parentGO);

  // Shows the attribute, unmarked.
  void Refresh(ePetAttributeType _type);
  void Select(bool _selected);
  void SetVisible(bool _visible);
  bool IsVisible() const;

  engine::GameObject* GetGameObject() const {
    HOTFIX_RET(PetAttrWidget, GetGameObject);
    return parentGO.Get();
  }
  engine::UISprite* GetBackSprite() const {
    HOTFIX_RET(PetAttrWidget, GetBackSprite);
    return backSprite.Get();
  }
  engine::UILabel* GetAttrName() const {
    HOTFIX_RET(PetAttrWidget, GetAttrName);
    return attrName.Get();
  }
  // Whether the selection mark shows.
  bool IsSelected() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> backSprite;
  engine::ObjectRef<engine::UILabel> attrName;
  engine::ObjectRef<engine::GameObject> selected;
};
