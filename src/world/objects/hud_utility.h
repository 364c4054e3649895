#pragma once
// The head widgets' HUD layer lives with the main-scene HUD.
#include "mainui/hud/hud_utility.h"
