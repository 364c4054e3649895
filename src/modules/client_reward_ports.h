#pragma once
// Installs what the reward icons and screens reach of the subsystems above the main scene, the
// reward screen for the features that show rewards, and the reward routes of managers built here.
void InstallRewardPorts();

// The gain-approach screen's reach into the bag, the maps, the walk, NPC fights and the pet
// conversion screen; the rest stays on the waiting list.
void InstallApproachPorts();
