#pragma once
// A from-value and a to-value of one attribute (what a rune, a star, a training or friendship
// would change); the owner writes the add label.
#include <cstdint>

#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"

class PetInfoModuleAttrLabel : public PetAttrPanel {
 public:
  // The three labels start empty.
  explicit PetInfoModuleAttrLabel(engine::GameObject* _parentGO);

  void Refresh(std::uint32_t _from, std::uint32_t _to);
  void Clear();

  engine::UILabel* GetFromLabel() const { return fromLabel.Get(); }
  engine::UILabel* GetToLabel() const { return toLabel.Get(); }
  engine::UILabel* GetAddLabel() const { return addLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> fromLabel;
  engine::ObjectRef<engine::UILabel> toLabel;
  engine::ObjectRef<engine::UILabel> addLabel;
};
