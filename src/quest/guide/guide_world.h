#pragma once
// The guide's view of the running game (stages, walking, screens, the main icon bars, the team's
// runes and pets, quests, the battle room, scripted talks).
#include <memory>

#include "quest/guide/guide_ports.h"

std::unique_ptr<IGuideWorld> MakeGameGuideWorld();
