#pragma once
// Fills the seams that ask the tutorial: the screen framework's first-open trigger, the developer
// "startguide" command, the catch screens' guide checks, and the main scene's wait for a guide.
void InstallGuidePorts();
