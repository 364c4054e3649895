/*
 * Registers two screen types, by template argument alone, with the manager passed in.
 */
#include "pet/ui/dex/pet_dex_screens.h"

#include "pet/ui/dex/pet_all_dex_info_ui.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "ui/ui_mgr.h"

void RegisterPetDexScreens(UIMgr& mgr) {
  mgr.RegisterUIType<PetDexInfoUI>();
  mgr.RegisterUIType<PetAllDexInfoUI>();
}
