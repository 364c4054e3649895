#pragma once
// The input manager's one-finger drag, for the layers that follow it: the start and the end with
// the screen position, each move with the position and the frame delta divided by -500 on each axis.
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class InputDragEvents : public Singleton<InputDragEvents> {
 public:
  Event<engine::Vector3> OnDragStartAction;
  Event<engine::Vector3, float, float> OnDraggingAction;
  Event<engine::Vector3> OnDragEndAction;
};
