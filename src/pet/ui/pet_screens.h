#pragma once
// Makes the pet screens known to the screen manager by their class names.
class UIMgr;

void RegisterPetScreens(UIMgr& mgr);
