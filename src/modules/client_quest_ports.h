#pragma once
// Fills the seams that ask the quest manager (the NPC checks' quest conditions, the approach
// screen's main-line check, the reward fly-out's quest route) and the quest fight's stamina.
void InstallQuestPorts();
