#pragma once
// The pet-growth layer's shows, added to the show queue before its Init: the evolution first,
// then the egg hatch, so an evolution waiting with a hatch is shown first.
class GameShowMgr;

namespace PetGrowthShows {
void AddTo(GameShowMgr& _mgr);
}
