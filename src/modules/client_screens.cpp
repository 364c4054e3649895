#include "modules/client_screens.h"

#include "login/role/role_screens.h"
#include "login/ui/login_screens.h"

void RegisterClientScreens(UIMgr& mgr) {
  RegisterLoginScreens(mgr);
  RegisterRoleScreens(mgr);
}
