/*
 * Passes touch selection's queries on to the scene object manager, answering an empty list without
 * a manager and null for a null object.
 */
#include "world/objects/scene_object_touch_port.h"

#include "world/objects/scene_object_mgr.h"

std::vector<SceneObject*> SceneObjectTouchPort::GetAllObjects(std::int32_t kind) {
  if (!SceneObjectMgr::HasInstance()) return {};
  return SceneObjectMgr::Instance().GetObjectList(static_cast<eGameObjectType>(kind));
}

engine::GameObject* SceneObjectTouchPort::GetGameObject(SceneObject* object) {
  return object != nullptr ? object->GetGameObject() : nullptr;
}
