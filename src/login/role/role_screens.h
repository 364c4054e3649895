#pragma once
// Makes the server selection, role creation and rename screens known to the screen manager by
// their class names, so the start-up lists find them. Call before the screen manager's Init.
class UIMgr;

void RegisterRoleScreens(UIMgr& mgr);
