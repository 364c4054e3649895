/*
 * Hands the player menu and the information screen to the given manager as types.
 */
#include "world/ui/proxy_player_screens.h"

#include "ui/ui_mgr.h"
#include "world/ui/proxy_player_head_ui.h"
#include "world/ui/proxy_player_new_info_ui.h"

void RegisterProxyPlayerScreens(UIMgr& mgr) {
  mgr.RegisterUIType<ProxyPlayerHeadUI>();
  mgr.RegisterUIType<ProxyPlayerNewInfoUI>();
}
