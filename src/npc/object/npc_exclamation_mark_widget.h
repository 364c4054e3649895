#pragma once
// The exclamation mark over an NPC's head: an instance of the HUD template "ExclamationWidget" in
// the NPC panel, following a node; it ends when its sprite's tween finishes or after 2 seconds,
// whichever comes first, and runs its action once. A later Show starts it again. Main thread only.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_widget.h"

class NpcExclamationMarkWidget {
 public:
  static constexpr float kLongestSeconds = 2.0f;

  ~NpcExclamationMarkWidget();
  void Show(engine::GameObject* _followGO, std::function<void()> _finishedAction);

  bool IsHandled() const { return isHandled; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::GameObject* GetFollowGO() const { return followGO.Get(); }

 private:
  void OnFinished();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> followGO;
  engine::ObjectRef<engine::UISprite> markSprite;
  std::function<void()> onFinishedAction;
  engine::RoutineHandle timer;
  bool isHandled = true;
};
