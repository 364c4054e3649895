#pragma once
// The pet layer's seams filled with what the assembled client has: the bag and the currencies
// for the can-do checks, the pet models for the shared widgets, and the follow pet's view.
// Installed once; a repeated call changes nothing.
void InstallPetPorts();
