#pragma once
// Scene content's helper: when it starts, sends the navigation agent on its own object to the
// goal's position, once.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class MoveTo : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::Transform> goal;

 protected:
  void Start() override;
};
