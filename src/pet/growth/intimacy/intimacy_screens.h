#pragma once
// The intimacy screens the assembled client registers: the inheritance screen and the pet
// screen's intimacy tab (as the screen's module for its intimacy tab type).
class UIMgr;

void RegisterIntimacyScreens(UIMgr& _mgr);
