#pragma once
// The core's view of the scene objects for touch selection: the manager's objects by kind and
// their nodes. The touch event is raised by the input layer's scene touches.
#include "core/loop/loop_ports.h"

class SceneObjectTouchPort final : public ISceneObjectTouch {
 public:
  Event<engine::Vector3, engine::GameObject*>& OnTouchSceneObjectAction() override { return onTouch; }
  std::vector<SceneObject*> GetAllObjects(std::int32_t kind) override;
  engine::GameObject* GetGameObject(SceneObject* object) override;

 private:
  Event<engine::Vector3, engine::GameObject*> onTouch;
};
