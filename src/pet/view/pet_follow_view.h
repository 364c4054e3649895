#pragma once
// The animation side of the pet that follows the player: the follow logic says run, walk or
// idle, and this sets the model's scene trigger and tells the follow pet its motion state (which
// sets the model's height). A species that cannot walk runs where others would stand. Owned by
// the follow logic; main thread only.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "hotfix/adaptor/feature_interfaces/i_follow_view.h"

class FollowPetObject;

class PetFollowView : public IFollowView {
 public:
  static constexpr int kMotionIdle = 1;
  static constexpr int kMotionRun = 2;

  PetFollowView(FollowPetObject& _followPet, engine::Animator* _animator);

  void DoRun() override;
  void DoIdle() override;
  void DoWalk() override;

 private:
  void SetTrigger(std::int32_t _id);

  FollowPetObject& followPet;
  engine::ObjectRef<engine::Animator> animator;
  bool switchIdleToRun = false;
};
