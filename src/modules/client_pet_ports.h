#pragma once
// The pet layer's seams filled with what the assembled client has: the bag and the currencies
// for the can-do checks, the pet models for the shared widgets, the follow pet's view, and the
// pet and radar previews.
// Installed once; a repeated call changes nothing.
void InstallPetPorts();
