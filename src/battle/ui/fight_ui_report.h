#pragma once
// The lines the play command `fight` adds for the battle screen: whether it is shown with its
// panel groups (command panels, plates, ball rows, ball-back button, caught-before mark, round
// label), then each side's plate (name, level, hit points, colour band sprite).
#include <string>
#include <vector>

std::vector<std::string> DescribeFightUI();
