#include "pet/view/pet_follow_view.h"

#include "core/util/hotfix_hook.h"
#include "world/actor/follow_pet_object.h"

PetFollowView::PetFollowView(FollowPetObject& _followPet, engine::Animator* _animator)
    : followPet(_followPet), animator(_animator) {
  const FollowPetInfoAdapter* info = _followPet.GetPetInfo();
  switchIdleToRun = info != nullptr && info->petConfig != nullptr && !info->petConfig->IsWalking;
  SetTrigger("SceneIdle");
}

void PetFollowView::DoRun() {
  HOTFIX_VOID(PetFollowView, DoRun);
  followPet.OnMotionStateChanged(kMotionRun);
  SetTrigger("SceneRun");
}

void PetFollowView::DoWalk() {
  HOTFIX_VOID(PetFollowView, DoWalk);
  SetTrigger("SceneWalk");
}

void PetFollowView::DoIdle() {
  HOTFIX_VOID(PetFollowView, DoIdle);
  if (switchIdleToRun) {
    DoRun();
    return;
  }
  followPet.OnMotionStateChanged(kMotionIdle);
  SetTrigger("SceneIdle");
}

void PetFollowView::SetTrigger(const char* _name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(_name);
}
