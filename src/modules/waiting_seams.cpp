#include "modules/waiting_seams.h"

// The seams still on their defaults, each with the subsystem that will fill it. A seam leaves the
// list in the change that fills it.
const std::vector<WaitingSeam>& WaitingSeams() {
  static const std::vector<WaitingSeam> list{
      {"WebReqServices.vestPlayerSource", "light edition's script managers"},
      {"IncubatorCenterHosts.openSelectIncubatorEgg", "pet data layer (SelectIncubatorEggUI)"},
      // Members of filled hosts and relay events, for a subsystem not built yet.
  };
  return list;
}
