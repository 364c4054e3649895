#pragma once
class UIMgr;
// The dex screens made known to the screen manager.
void RegisterPetDexScreens(UIMgr& mgr);
