/*
 * Plays a pet's animations through the animator on the model child named after the species'
 * resource. The animator is looked up once, in the constructor, and checked on each use, so an
 * actor without one can still be called.
 */
#include "battle/object/pet_actor.h"

#include <string>

#include "battle/object/pet_object.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

PetActor::PetActor(engine::GameObject* _petModel, std::int32_t _petCfgId) {
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(_petCfgId);
  const std::string body = species != nullptr ? species->ResourceName.value_or("") : std::string();
  engine::Transform* child = _petModel != nullptr && !body.empty() ? _petModel->transform()->Find(body) : nullptr;
  animator = child != nullptr ? child->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (!animator) ELOG_ERROR("PetActor: pet {} has no animator on its model's child \"{}\"", _petCfgId, body);
}

// Takes the model from the pet's scene object, so that object must already exist when the actor is
// made.
PetActor::PetActor(const PetObject& _petObject)
    : PetActor(_petObject.GetGameObject(), static_cast<std::int32_t>(_petObject.GetPetInfo()->GetFightPet().petcfgid())) {}

void PetActor::Trigger(ePetAnimationType _type) {
  HOTFIX_VOID(PetActor, Trigger_0, _type);
  engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  std::string name = PetTool::GetPetAnimString(_type);
  // Drops each "Skill_", six characters long, so "Skill_A" would trigger "A".
  for (std::size_t at; (at = name.find("Skill_")) != std::string::npos;) name.erase(at, 6);
  a->SetTrigger(name);
}

void PetActor::Trigger(ePetAnimationType _type, std::function<void()> _onFinished) {
  HOTFIX_VOID(PetActor, Trigger_1, _type, _onFinished);
  engine::Animator* a = animator.Get();
  if (a == nullptr) {
    // Runs at once, within this call, so a caller waiting for the animation still goes on.
    if (_onFinished) _onFinished();
    return;
  }
  if (!_onFinished) return;
  const std::string name = PetTool::GetPetAnimString(_type);
  if (name.empty()) return;
  const float length = AnimatorTool::GetAnimationTime(a, name);
  a->SetTrigger(name);
  // Timed by the clip's length, not reported by the animator: a 0.8 s clip gives a completion
  // after 0.8 s.
  CoDelegator::DelaySecondsAction(length, std::move(_onFinished));
}

void PetActor::Pause() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void PetActor::Resume() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}
