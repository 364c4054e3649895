#pragma once
// The attribute bar of the attribute pop-up: "AttrButton1" .. "AttrButton18", one badge per
// attribute; a click shows that attribute in the pop-up.
#include <memory>

#include "config/tables/pet_config.h"
#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "ui/widgets/pet_attr_widget.h"

class PopupAttrTabContainer {
 public:
  explicit PopupAttrTabContainer(engine::GameObject* _parentGO);

  // Marks the badge of _type and unmarks the others.
  void Refresh(ePetAttributeType _type);

  PetAttrWidget* GetWidget(ePetAttributeType _type) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  SlotDictionary<ePetAttributeType, std::unique_ptr<PetAttrWidget>> petAttrWidgetDict;
};
