#pragma once
// The NPC battles in the assembled client: the quest fight starter, the gain-approach screen's
// record, sweep and purchase ports, the sweep answer's reward route, and what the battles read of
// quests, stamina, diamonds and the sweep result screen. VIP, gyms and the NPC directory wait on
// the list in waiting_seams.cpp. A repeated call changes nothing.
void InstallNpcFightPorts();
