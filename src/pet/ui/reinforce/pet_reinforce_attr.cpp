/*
 * Looks its three labels up once by child name, then writes whole numbers into the first two;
 * Refresh leaves the add label alone and only Clear writes to it.
 */
#include "pet/ui/reinforce/pet_reinforce_attr.h"

#include "core/util/engine_extends.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/pet_ui_tool.h"

PetReinforceAttr::PetReinforceAttr(engine::GameObject* _parentGO) {
  fromLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FromLabel");
  toLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ToLabel");
  addLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AddLabel");
}

void PetReinforceAttr::Refresh(std::int32_t _from, std::int32_t _to) {
  pet_ui::Text(fromLabel, std::to_string(_from));
  pet_ui::Text(toLabel, std::to_string(_to));
}

void PetReinforceAttr::Clear() {
  pet_ui::Text(fromLabel, "");
  pet_ui::Text(toLabel, "");
  pet_ui::Text(addLabel, "");
}

// A missing label reads the same as a cleared one, so an empty string does not prove that the
// label exists.
std::string PetReinforceAttr::From() const { return fromLabel ? fromLabel->text() : std::string(); }
std::string PetReinforceAttr::To() const { return toLabel ? toLabel->text() : std::string(); }
