/*
 * Matches animation event names to step handlers and returns false for a name it does not know,
 * which then adds no step.
 */
#include "world/objects/player_anim_event.h"

bool PlayerAnimEvent::ReceiveAnimationEvent(const std::string& functionName) {
  if (functionName == "Run") {
    Run();
  } else if (functionName == "BikeRun") {
    BikeRun();
  } else if (functionName == "SkateRun") {
    SkateRun();
  } else {
    return false;
  }
  return true;
}
