#pragma once
// The role-creation scene's camera moves and the two models' animators.
#include <string>
#include <unordered_map>

#include "config/tables/store_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

class SelectRoleSceneCtrl {
 public:
  // The scene component "SelectRoleCameraAnimator": the camera's animator with one state per
  // camera move, "Male<trigger>" and "Female<trigger>" for the four triggers.
  static void RegisterSceneComponents();

  void Init();
  void Release();
  // Plays "Male<trigger>", "Female<trigger>" or the trigger itself at once on the camera.
  void CameraTrigger(ePlayerRoleType roleType, const std::string& trigger);
  engine::Animator* GetRoleAnimator(ePlayerRoleType roleType) const;
  engine::GameObject* GetCameraGO() const {
    HOTFIX_RET(SelectRoleSceneCtrl, GetCameraGO);
    return cameraGO.Get();
  }

 private:
  engine::ObjectRef<engine::GameObject> cameraGO;
  std::unordered_map<ePlayerRoleType, engine::ObjectRef<engine::GameObject>> roleGODict;
};
