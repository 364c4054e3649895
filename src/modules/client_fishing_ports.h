#pragma once
// Fishing's seams: the main screen's cast and pull buttons, its rod list and fishing events, the
// grass hint's rod menu and the battle's fish area reach FishMgr here.
void InstallFishingPorts();
