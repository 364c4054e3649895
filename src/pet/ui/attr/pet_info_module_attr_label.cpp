/*
 * Shows a before and an after number in two labels and keeps a third beside them. Refresh writes
 * the first two and leaves addLabel's text alone; Clear blanks all three.
 */
#include "pet/ui/attr/pet_info_module_attr_label.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"

PetInfoModuleAttrLabel::PetInfoModuleAttrLabel(engine::GameObject* _parentGO)
    : PetAttrPanel(_parentGO),
      fromLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FromLabel")),
      toLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ToLabel")),
      addLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AddLabel")) {
  // Has to follow the label lookups above, since it works through those references; it removes any
  // text the template came with.
  Clear();
  HOTFIX_CTOR(PetInfoModuleAttrLabel, ctor, _parentGO);
}

void PetInfoModuleAttrLabel::Refresh(std::uint32_t _from, std::uint32_t _to) {
  HOTFIX_VOID(PetInfoModuleAttrLabel, Refresh, _from, _to);
  if (engine::UILabel* l = fromLabel.Get()) l->SetText(std::to_string(_from));
  if (engine::UILabel* l = toLabel.Get()) l->SetText(std::to_string(_to));
}

void PetInfoModuleAttrLabel::Clear() {
  HOTFIX_VOID(PetInfoModuleAttrLabel, Clear);
  // A label not found in the template is null here and skipped.
  for (engine::UILabel* l : {fromLabel.Get(), toLabel.Get(), addLabel.Get()}) {
    if (l != nullptr) l->SetText("");
  }
}
