/*
 * Puts the two pet-growth shows into the show queue, skipping a type it already holds, so a
 * repeated call adds no duplicate.
 */
#include "pet/growth/pet_growth_shows.h"

#include "core/loop/game_show_mgr.h"
#include "pet/growth/evolution/pet_evolution_show_module.h"
#include "pet/growth/hatch/pet_egg_hatch_show_module.h"

void PetGrowthShows::AddTo(GameShowMgr& _mgr) {
  if (!_mgr.HasShowModuleType<PetEvolutionShowModule>()) _mgr.AddShowModuleType<PetEvolutionShowModule>();
  if (!_mgr.HasShowModuleType<PetEggHatchShowModule>()) _mgr.AddShowModuleType<PetEggHatchShowModule>();
}
