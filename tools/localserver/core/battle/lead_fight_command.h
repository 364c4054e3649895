#pragma once
// The developer command "fightlead <species>": a wild battle against the species at the level the
// role's lead asks for, so that a play file's battle outlasts the lead's first skill however strong
// earlier runs made the lead. The level is the lowest from the lead's own less one (up to ten above
// it, and 100) at which the skill in the lead's first slot does not take all the hit points of a
// wild pet of the weakest individual values, whatever its nature; the lead's own less one when
// none is.
#include "tools/localserver/core/battle/battle_feature.h"

void RegisterLeadFightCommand(ServerContext& ctx, ServerPets& pets, BattleRoad& road);
