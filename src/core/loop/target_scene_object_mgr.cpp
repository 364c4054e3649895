/*
 * Listens for scene touches between Init and Release, and announces the scene object whose game
 * object was hit. The touch event comes from the sceneObjects port, which may be absent; then
 * nothing is subscribed and the token stays 0.
 */
#include "core/loop/target_scene_object_mgr.h"
#include "core/util/hotfix_hook.h"

void TargetSceneObjectMgr::Init() {
  HOTFIX_VOID(TargetSceneObjectMgr, Init);
  if (const auto& objects = LoopPorts::Get().sceneObjects) {
    touchToken = objects->OnTouchSceneObjectAction().Add([this](engine::Vector3 hitPoint, engine::GameObject* hitObject) {
      OnTouchSceneObject(hitPoint, hitObject);
    });
  }
}

void TargetSceneObjectMgr::Release() {
  HOTFIX_VOID(TargetSceneObjectMgr, Release);
  if (const auto& objects = LoopPorts::Get().sceneObjects; objects != nullptr && touchToken != 0) {
    objects->OnTouchSceneObjectAction().Remove(touchToken);
  }
  touchToken = 0;
}

void TargetSceneObjectMgr::OnTouchSceneObject(engine::Vector3 hitPoint, engine::GameObject* hitObject) {
  // Cleared before the early return, so a touch that matches no object also drops the previous
  // selection and raises no event.
  targetObject = nullptr;
  const auto& objects = LoopPorts::Get().sceneObjects;
  if (objects == nullptr || hitObject == nullptr) return;
  for (const std::int32_t kind : {eGOT_Player, eGOT_Npc, eGOT_ScenePet}) {
    for (SceneObject* object : objects->GetAllObjects(kind)) {
      if (objects->GetGameObject(object) == hitObject) {
        targetObject = object;
        break;
      }
    }
  }
  if (targetObject != nullptr) OnSelectedTargetAction.Invoke(targetObject, hitPoint);
}
