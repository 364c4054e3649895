#pragma once
// Makes the login road's screens known to the screen manager by their class names. Called before
// the screen manager's Init, whose start-up lists take the screens by name.
class UIMgr;

void RegisterLoginScreens(UIMgr& mgr);
