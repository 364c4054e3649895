#pragma once
// What a scene object needs of its actor view (the actors layer builds it): walk to a point with
// the object's move strategy, stop, ride, and the animation state it is in.
#include <cstdint>

#include <string>

#include "engine/core/math.h"

namespace engine {
class Animator;
}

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
  // The character's animator, or none.
  virtual engine::Animator* GetAnimator() const { return nullptr; }
  // Fires the named trigger on the character's animator.
  virtual void Trigger(const std::string& /*triggerName*/) {}
  // The last bike id asked for; 0 on foot.
  virtual std::uint32_t GetRideCfgId() const { return 0; }
};
