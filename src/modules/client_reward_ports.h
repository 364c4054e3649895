#pragma once
// Installs what the reward icons and screens reach of the subsystems above the main scene, the
// reward screen for the features that show rewards, and the reward routes of managers built here.
void InstallRewardPorts();
