#pragma once
// The NPC layer's parts of the assembled client: the NPC scene object's maker, the in-the-way
// check's exclamation mark and the two NPC model previews. The talk starter and the triggers'
// quest, gym and charge states wait on the list in waiting_seams.cpp. A repeated call changes
// nothing.
void InstallNpcPorts();
