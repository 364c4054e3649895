/*
 * Finds the camera and the two models in the role-creation scene and gives access to their
 * animators. RegisterSceneComponents must run before the scene is loaded, and Init after the
 * models have been placed, since it searches by object name. The object references it stores serve
 * CameraTrigger and GetRoleAnimator until Release drops them. An object that was not found makes
 * later calls do nothing or return null.
 */
#include "login/role/select_role_scene_ctrl.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_data.h"

namespace {
// Passes a missing root or path on as null, so Init needs no checks of its own.
engine::GameObject* Below(engine::GameObject* root, const char* path) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
}  // namespace

void SelectRoleSceneCtrl::RegisterSceneComponents() {
  HOTFIX_STATIC_VOID(SelectRoleSceneCtrl, RegisterSceneComponents);
  engine::SceneComponentTypes::Register("SelectRoleCameraAnimator", [](engine::GameObject& go, const nlohmann::json&) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SelectRoleCamera";
    controller->states.push_back({"Idle", "", 1.0f});
    for (const char* role : {"Male", "Female"}) {
      for (const char* trigger : {"To", "Done", "Back", "Cancel"}) {
        // Two roles times four triggers give eight states such as "FemaleTo". CameraTrigger builds
        // the same names from role and trigger, so both places must agree.
        const std::string state = std::string(role) + trigger;
        controller->animationClips.push_back({state, 1.0f, false, {}});
        controller->states.push_back({state, state, 1.0f});
      }
    }
    engine::Animator* animator = go.GetComponent<engine::Animator>();
    // An animator already on the object is reused, so the camera does not end up with two.
    if (animator == nullptr) animator = go.AddComponent<engine::Animator>();
    animator->SetController(controller);
  });
}

void SelectRoleSceneCtrl::Init() {
  HOTFIX_VOID(SelectRoleSceneCtrl, Init);
  cameraGO = engine::GameObject::FindRoot("SelectRoleCamera");
  engine::GameObject* pos = engine::GameObject::FindRoot("SelectRolePlayerPos");
  // The end of each path is the name SelectRoleMgr::buildRoles gives the model.
  roleGODict[ePlayerRoleType::ePST_RoleMale] = Below(pos, "MalePos/MaleGO");
  roleGODict[ePlayerRoleType::ePST_RoleFemale] = Below(pos, "FemalePos/FeMaleGO");
}

void SelectRoleSceneCtrl::Release() {
  HOTFIX_VOID(SelectRoleSceneCtrl, Release);
  cameraGO = nullptr;
  roleGODict.clear();
}

void SelectRoleSceneCtrl::CameraTrigger(ePlayerRoleType roleType, const std::string& trigger) {
  HOTFIX_VOID(SelectRoleSceneCtrl, CameraTrigger, static_cast<std::int32_t>(roleType), trigger);
  std::string state = trigger;
  if (roleType == ePlayerRoleType::ePST_RoleMale) state = "Male" + trigger;
  if (roleType == ePlayerRoleType::ePST_RoleFemale) state = "Female" + trigger;
  engine::GameObject* camera = cameraGO.Get();
  engine::Animator* animator = camera != nullptr ? camera->GetComponent<engine::Animator>() : nullptr;
  if (animator != nullptr) animator->Play(state);
}

engine::Animator* SelectRoleSceneCtrl::GetRoleAnimator(ePlayerRoleType roleType) const {
  HOTFIX_RET(SelectRoleSceneCtrl, GetRoleAnimator, static_cast<std::int32_t>(roleType));
  const auto it = roleGODict.find(roleType);
  // The animator is looked up on each call, so one added to the model after Init is found too.
  engine::GameObject* go = it != roleGODict.end() ? it->second.Get() : nullptr;
  return go != nullptr ? go->GetComponent<engine::Animator>() : nullptr;
}
