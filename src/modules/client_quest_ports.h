#pragma once
// Fills the seams that ask the quest manager (the NPC checks' quest conditions, the approach
// screen's main-line check, the reward fly-out's quest route), the quest fight's stamina and the
// tables' first-pet query.
void InstallQuestPorts();
