#pragma once
// One attribute-type badge of the battle panels: the root's own sprite from the battle atlas and
// the type's name.
#include "config/tables/pet_config.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"

class PetAttrUI : public PetAttrPanel {
 public:
  explicit PetAttrUI(engine::GameObject* _parentGO);

  // "PetAttr{n}" with the type's name; shown.
  void SetAttrType(ePetAttributeType _type);
  // The single-type look: "Pet{n}" with the single-type name; shown.
  void SetSigleAttrType(ePetAttributeType _type);
  // No atlas, no sprite, no text; hidden.
  void Clear();

  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }

 private:
  void Show(const std::string& _sprite, const std::string& _name);

  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
};
