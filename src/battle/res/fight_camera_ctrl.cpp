#include "battle/res/fight_camera_ctrl.h"

#include "engine/core/game_object.h"

FightCameraCtrl::FightCameraCtrl() {
  if (engine::GameObject* camera = engine::GameObject::FindRoot("BattleCamera")) {
    animator = camera->GetComponent<engine::Animator>();
  }
}

void FightCameraCtrl::SetTrigger(const std::string& _name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(_name);
}

void FightCameraCtrl::ResetTrigger(const std::string& _name) {
  if (engine::Animator* a = animator.Get()) a->ResetTrigger(_name);
}
