#pragma once
// Makes the dialog, tips, loading, waiting, timer, rule and marquee screens known to the screen
// manager by their class names, so the start-up lists find them.
class UIMgr;

void RegisterDialogScreens(UIMgr& mgr);
