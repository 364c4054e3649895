#pragma once
// Makes the battle screens known to the screen manager by name.
class UIMgr;

void RegisterFightScreens(UIMgr& _mgr);
