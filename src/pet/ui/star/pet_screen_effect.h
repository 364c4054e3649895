#pragma once
// Plays a pet effect (its folder and name alike) on the pet screen's model; nothing when the
// screen or the effect is missing. Main thread only.
#include <string>

void PlayScreenPetEffect(const std::string& _name);
