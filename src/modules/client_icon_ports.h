#pragma once
// Installs what the main icon bars, the context buttons and the full screens' back bar reach:
// the open queue's way back to the hide-and-show group and the automatic walk the back bar stops.
void InstallIconBarPorts();
