/*
 * Registers the two degree screens with the given manager, and hands the pet screen a factory that
 * builds the degree tab's module on the game object it receives.
 */
#include "pet/growth/degree/degree_screens.h"

#include "pet/growth/degree/pet_degree_compose_ui.h"
#include "pet/growth/degree/pet_degree_info_module.h"
#include "pet/growth/degree/pet_wear_degree_item_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "ui/ui_mgr.h"

void RegisterDegreeScreens(UIMgr& _mgr) {
  _mgr.RegisterUIType<PetWearDegreeItemUI>();
  _mgr.RegisterUIType<PetDegreeComposeUI>();
  PetNewUI::RegisterModuleMaker(ePUITT_Degree, [](engine::GameObject* go) { return std::make_unique<PetDegreeInfoModule>(go); });
}
