#pragma once
// Plays a battle pet's named animations on the animator of its model's body (the model's child
// named by the species' ResourceName) and tells when a played one has ended. Belongs to the
// battle pet object, which owns the model and makes a new actor for each model; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "pet/tools/pet_tool.h"

namespace engine {
class GameObject;
}

class PetObject;

class PetActor {
 public:
  // The object's model and species.
  explicit PetActor(const PetObject& _petObject);
  // Without such a child or animator the actor plays nothing (an error is logged).
  PetActor(engine::GameObject* _petModel, std::int32_t _petCfgId);

  // Sets the animation's trigger, with every "Skill_" taken out of its name.
  void Trigger(ePetAnimationType _type);
  // Sets the trigger and calls the action once the clip's length has passed; without an animator
  // the action is called at once, and with one but no action nothing is played.
  void Trigger(ePetAnimationType _type, std::function<void()> _onFinished);
  void Pause();
  void Resume();
  void Run() {}
  engine::Animator* GetAnimator() const { return animator.Get(); }

 private:
  engine::ObjectRef<engine::Animator> animator;
};
