#pragma once
// The main-scene screens' seams filled with what the assembled client has: the world (the walk
// manager's scene, the player's level), the team and the interrupted field-pet fight from the pet
// layer; the hints and the open queue for the screen framework, the walk manager and the pets;
// the function tokens for the pets; the main-scene manager's repel screens for the framework.
// Installed once; a repeated call changes nothing.
void InstallMainUIPorts();
