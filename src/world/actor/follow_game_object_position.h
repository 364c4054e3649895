#pragma once
// Scene content's helper: every frame puts its own object where followGO is (no rotation, no
// smoothing); without followGO the object stays where it is.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class FollowGameObjectPosition : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::GameObject> followGO;

 protected:
  void Update() override;
};
