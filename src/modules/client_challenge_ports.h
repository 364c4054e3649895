#pragma once
// The challenge modes' seams: the gym's answers (pass checks, finish counts, the run's time and
// events) and the gold zone's reach the world, the stores, the NPCs, the main screen and the
// reward screens here; and a challenge tile's function opens through the script, or else through
// the client's own map from function to screen.
#include <cstdint>

void InstallChallengePorts();

// Opens the screen of an open function: the script's FixManager when it has one, else the screen
// the client knows for it; a function without a screen shows "SystemNoOpen".
void OpenUIByFunctionTokenType(std::int32_t funcTokenType);
