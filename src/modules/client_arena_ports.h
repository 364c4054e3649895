#pragma once
// Fills what the shared rank screen and the player card's title screen ask of the arena screens.
void InstallArenaPorts();
