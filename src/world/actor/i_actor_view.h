#pragma once
// What a scene object needs of its actor view (the actors layer builds it): walk to a point with
// the object's move strategy, stop, ride, and the animation state it is in.
#include <cstdint>

#include "engine/core/math.h"

enum eAnimState : std::int32_t {
  eAS_Idle = 0,
  eAS_Walk = 1,
  eAS_Run = 2,
  eAS_Jump = 3,
  eAS_Fish = 4,
  eAS_Swimming = 5,
};

class IActorView {
 public:
  virtual ~IActorView() = default;
  // Enters the walk state towards the point.
  virtual void MoveTo(engine::Vector3 target) = 0;
  // One frame: while walking, stops at the target or moves one frame's distance towards it.
  virtual void Run() = 0;
  virtual void Stop() = 0;
  virtual void RideBike(std::uint32_t bikeId) = 0;
  virtual bool IsAnimState(eAnimState state) const = 0;
};
