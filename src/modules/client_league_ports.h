#pragma once
// Fills what the player card, its title screen and the formation screen ask of the PvP league.
void InstallLeaguePorts();
