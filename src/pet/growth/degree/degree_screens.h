#pragma once
// The degree screens the assembled client registers: the wear pop-up, the compose screen and the
// pet screen's degree tab (as the screen's module for its degree tab type).
class UIMgr;

void RegisterDegreeScreens(UIMgr& _mgr);
