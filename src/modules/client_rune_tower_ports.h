#pragma once
// The rune tower runs in the assembled client: the tower NPC preview, the battle screen's and the
// main screen's question whether a tower run is on, and the automatic fight's reward route. A
// repeated call changes nothing.
void InstallRuneTowerPorts();
