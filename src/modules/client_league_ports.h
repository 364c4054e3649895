#pragma once
// Fills what the player card and the formation screen ask of the PvP league.
void InstallLeaguePorts();
