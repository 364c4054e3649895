/*
 * Turns each follow decision into an animator trigger and, for run and idle, a motion state told
 * to the pet. Whether idling becomes running is read from the species once, in the constructor.
 */
#include "pet/view/pet_follow_view.h"

#include "core/util/hotfix_hook.h"
#include "world/actor/follow_pet_object.h"

namespace {

// Hashed once: the view sets one of these every time the follow decision changes.
constexpr std::int32_t kSceneIdle = engine::Animator::StringToHash("SceneIdle");
constexpr std::int32_t kSceneRun = engine::Animator::StringToHash("SceneRun");
constexpr std::int32_t kSceneWalk = engine::Animator::StringToHash("SceneWalk");

}  // namespace

PetFollowView::PetFollowView(FollowPetObject& _followPet, engine::Animator* _animator)
    : followPet(_followPet), animator(_animator) {
  const FollowPetInfoAdapter* info = _followPet.GetPetInfo();
  // Without pet info or a species row the pet idles normally.
  switchIdleToRun = info != nullptr && info->petConfig != nullptr && !info->petConfig->IsWalking;
  // Set for species that cannot walk too, and without telling the pet a motion state.
  SetTrigger(kSceneIdle);
}

void PetFollowView::DoRun() {
  HOTFIX_VOID(PetFollowView, DoRun);
  followPet.OnMotionStateChanged(kMotionRun);
  SetTrigger(kSceneRun);
}

void PetFollowView::DoWalk() {
  HOTFIX_VOID(PetFollowView, DoWalk);
  // The pet keeps the motion state it was last told.
  SetTrigger(kSceneWalk);
}

void PetFollowView::DoIdle() {
  HOTFIX_VOID(PetFollowView, DoIdle);
  if (switchIdleToRun) {
    DoRun();
    return;
  }
  followPet.OnMotionStateChanged(kMotionIdle);
  SetTrigger(kSceneIdle);
}

void PetFollowView::SetTrigger(std::int32_t _id) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(_id);
}
