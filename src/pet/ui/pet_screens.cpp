#include "pet/ui/pet_screens.h"

#include "pet/ui/convert/pet_new_convert_ui.h"
#include "pet/ui/pet_attr_classify_ui.h"
#include "pet/ui/select_pet_by_bag_ui.h"
#include "pet/ui/widgets/team_pet_drag_drop_item.h"
#include "ui/ui_mgr.h"

void RegisterPetScreens(UIMgr& mgr) {
  mgr.RegisterUIType<PetAttrClassifyUI>();
  mgr.RegisterUIType<PetNewConvertUI>();
  mgr.RegisterUIType<SelectPetByBagUI>();
  TeamPetDragDropItem::RegisterTemplateComponent();
}
