#pragma once
// The train challenge: the run driver on the fight manager's events, and its NPC preview kind.
void InstallTrainPorts();
