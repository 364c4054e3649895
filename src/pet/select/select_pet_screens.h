#pragma once
class UIMgr;

// The starter choice's screens.
void RegisterSelectPetScreens(UIMgr& mgr);
