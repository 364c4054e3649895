#pragma once
// The train challenge's run driver, installed on the fight manager's events.
void InstallTrainPorts();
