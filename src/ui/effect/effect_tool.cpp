/*
 * Works out how long an effect runs and uses that to show a screen effect once. The length comes
 * from a small table of names or, failing that, from a walk over the object's active parts.
 * PlayUIEffectOnce creates the effect, measures it and schedules its removal after that many
 * seconds.
 */
#include "ui/effect/effect_tool.h"

#include <algorithm>
#include <utility>

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_template_components.h"

namespace {

// Effects whose parts do not tell their length.
constexpr std::pair<const char*, float> kFixedDurations[] = {
    {"HeNiuNai_GJ", 2.4f}, {"ShaBaoCamera", 1.5f}, {"QiuYu_GJ", 2.3f}, {"ZhengZha_GJ", 1.0f}};

// Carries one running maximum through the recursion. An inactive object ends the walk for its
// whole subtree, so active children below it do not count.
void Longest(const engine::GameObject* go, float& longest) {
  if (!go->activeSelf()) return;
  for (const engine::ParticleSystem* p : go->GetComponents<engine::ParticleSystem>()) {
    // A particle born at the very end of the emission still lives its full lifetime, hence the
    // sum: delay 0.5, lifetime 1 and duration 2 give 3.5 seconds.
    longest = std::max(longest, p->startDelay + p->startLifetime + p->duration);
  }
  for (const engine::Animator* a : go->GetComponents<engine::Animator>()) {
    if (const auto controller = a->runtimeAnimatorController()) {
      for (const engine::AnimationClip& clip : controller->animationClips) longest = std::max(longest, clip.length);
    }
  }
  for (const engine::Animation* a : go->GetComponents<engine::Animation>()) {
    if (a->clip) longest = std::max(longest, a->clip->length);
  }
  for (const engine::Transform* child : go->transform()->children()) Longest(child->gameObject(), longest);
}

}  // namespace

float EffectTool::GetEffectMaxDuration(const engine::GameObject* _go) {
  if (_go == nullptr) return 0.0f;
  // The table is tried before the parts are looked at, so "QiuYu_GJ(Clone)" gives 2.3 whatever its
  // components say.
  for (const auto& [name, seconds] : kFixedDurations) {
    if (_go->name().find(name) != std::string::npos) return seconds;
  }
  float longest = 0.0f;
  Longest(_go, longest);
  return longest;
}

float EffectTool::PlayUIEffectOnce(engine::GameObject* _target, const std::string& _uiEffectName) {
  if (_target == nullptr) return -1.0f;
  RegisterEffectTemplateComponents();
  engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect(_uiEffectName, "");
  if (effect == nullptr) return -1.0f;
  effect->transform()->SetParent(_target->transform(), false);
  const float duration = GetEffectMaxDuration(effect);
  // The target may be destroyed, and the effect with it, before the delay ends; the reference then
  // yields null and the action does nothing.
  engine::ObjectRef<engine::GameObject> ref(effect);
  CoDelegator::DelaySecondsAction(duration, [ref] {
    if (engine::GameObject* go = ref.Get()) engine::Destroy(go);
  });
  return duration;
}
