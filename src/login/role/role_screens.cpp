/*
 * Hands the three screen types to the given manager and keeps no state of its own.
 */
#include "login/role/role_screens.h"

#include "login/rename/change_name_ui.h"
#include "login/role/select_role_ui.h"
#include "login/server/select_server_ui.h"
#include "ui/ui_mgr.h"

void RegisterRoleScreens(UIMgr& mgr) {
  mgr.RegisterUIType<SelectServerUI>();
  mgr.RegisterUIType<SelectRoleUI>();
  mgr.RegisterUIType<ChangeNameUI>();
}
