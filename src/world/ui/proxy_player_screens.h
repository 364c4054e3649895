#pragma once
// Registers the other-player screens with the UI framework.
class UIMgr;

void RegisterProxyPlayerScreens(UIMgr& mgr);
