#pragma once
// Makes the pet screens known to the screen manager by their class names, and the pet widgets'
// components to the template reader.
class UIMgr;

void RegisterPetScreens(UIMgr& mgr);
