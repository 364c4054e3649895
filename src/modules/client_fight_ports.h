#pragma once
// Wires the battle core into the layers below it: the dialogs' and the heartbeat's battle test
// and the world's battle-stage notices.
void InstallFightPorts();
