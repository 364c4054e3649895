/*
 * Makes the starter choice's two UI types known to the manager it is given.
 */
#include "pet/select/select_pet_screens.h"

#include "pet/select/select_pet_main_ui.h"
#include "pet/select/select_pet_new_ui.h"
#include "ui/ui_mgr.h"

void RegisterSelectPetScreens(UIMgr& mgr) {
  mgr.RegisterUIType<SelectPetMainUI>();
  mgr.RegisterUIType<SelectPetNewUI>();
}
