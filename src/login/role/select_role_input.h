#pragma once
// The input module's touch and drag events as the role-creation stage takes them. The input module
// sits above the login subsystem and raises these; an unset relay simply never fires.
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class SelectRoleInput : public Singleton<SelectRoleInput> {
 public:
  // Hit point and the hit engine object.
  Event<engine::Vector3, engine::GameObject*> OnTouchSceneObjectAction;
  Event<engine::Vector2> OnDragStartAction;
  Event<engine::Vector2> OnDragEndAction;
  // Position, then the horizontal and vertical movement of the frame: pixels divided by -500.
  Event<engine::Vector2, float, float> OnDraggingAction;
};
