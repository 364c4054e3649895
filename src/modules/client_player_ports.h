#pragma once
// Fills the player screens' ports from the pet team, the pet dex and the function tokens, and
// points the head buttons at the head-picture screen.
void InstallPlayerPorts();
