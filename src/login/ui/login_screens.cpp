/*
 * Hands five screen types to the given manager, one call each, and keeps no state of its own
 * between calls.
 */
#include "login/ui/login_screens.h"

#include "login/notice/notice_ui.h"
#include "login/ui/login_ui.h"
#include "login/ui/select_login_ui.h"
#include "login/ui/version_box_ui.h"
#include "login/vorla/vorla_login_ui.h"
#include "ui/ui_mgr.h"

void RegisterLoginScreens(UIMgr& mgr) {
  mgr.RegisterUIType<LoginUI>();
  mgr.RegisterUIType<NoticeUI>();
  mgr.RegisterUIType<SelectLoginUI>();
  mgr.RegisterUIType<VersionBoxUI>();
  mgr.RegisterUIType<VorlaLoginUI>();
}
