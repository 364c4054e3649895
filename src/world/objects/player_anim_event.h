#pragma once
// Sits on the local player's model node and turns the step events of its run, bike-riding and
// skateboard clips into single steps for the step counter. Lives with the node.
#include <cstdint>
#include <string>

#include "core/util/event.h"
#include "engine/render/animator.h"

class PlayerAnimEvent : public engine::AnimationEventReceiver {
 public:
  PlayerAnimEvent() = default;
  // A copy (an instantiated model) starts without listeners.
  PlayerAnimEvent(const PlayerAnimEvent& other) : engine::AnimationEventReceiver(other) {}

  // Raised with 1 for each step event.
  Event<std::uint32_t> AddWalkStepNumberAction;

  void Run() { AddStep(); }
  void BikeRun() { AddStep(); }
  void SkateRun() { AddStep(); }

  bool ReceiveAnimationEvent(const std::string& functionName) override;

 private:
  void AddStep() {
    if (AddWalkStepNumberAction) AddWalkStepNumberAction.Invoke(1u);
  }
};
