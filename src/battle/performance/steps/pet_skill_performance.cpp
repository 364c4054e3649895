/*
 * Implements the steps that a skill performance plays on pets or on the scene. A constructor
 * copies its record and sets the start offset, Performance() starts the step, and the tint and
 * scene steps then use Run() to watch the clock and mark themselves finished. The trigger and
 * freeze steps wait for delayed callbacks instead, one per pet, each ending in Finished(). Those
 * callbacks hold a weak_ptr to the step's alive member, so they leave a destroyed step alone.
 * Steps that find no pet to trigger or freeze finish at once.
 */
#include "battle/performance/steps/pet_skill_performance.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "battle/performance/skill_performance_holders.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace {

std::string ColorText(const engine::Color& c) { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b, c.a); }

// k is not clamped: 0 gives from, 1 gives to, and values outside that range overshoot. Run() hands
// ColorAt times from 0 up to LastTime, which keeps k in range for positive durations.
engine::Color Lerp(const engine::Color& from, const engine::Color& to, float k) {
  return {from.r + k * (to.r - from.r), from.g + k * (to.g - from.g), from.b + k * (to.b - from.b), from.a + k * (to.a - from.a)};
}

// Set anyway (the animator ignores it); said once per name so the trace still shows what was asked.
void WarnUnknownTrigger(const engine::Animator* animator, const std::string& name) {
  if (animator == nullptr) return;
  const auto controller = animator->runtimeAnimatorController();
  if (controller == nullptr || controller->FindParameter(name) != nullptr) return;
  // Shared by all animators and kept until the program ends, so a name that is missing on a second
  // animator too is not reported again.
  static std::set<std::string> warned;
  if (warned.insert(name).second) ELOG_WARN("animator of {} has no trigger {}; set anyway", animator->gameObject()->name(), name);
}

std::string PetNames(const std::vector<SkillPetInfo>& pets) {
  std::string out;
  for (const SkillPetInfo& p : pets) {
    // A pet whose object is gone is left out, so the text can name fewer pets than the list holds,
    // or be empty.
    if (const engine::GameObject* go = p.petGO.Get()) out += (out.empty() ? "" : ", ") + go->name();
  }
  return out;
}

}  // namespace

PetBodyMoveSkillPerformance::PetBodyMoveSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetBodyMoveInfo& _bodyMoveInfo)
    : ISkillPerformance(_info), bodyMoveInfo(_bodyMoveInfo) {
  SetStartOffset(bodyMoveInfo.Time);
  // The pets are chosen here rather than in Performance(), so a later change to the target list
  // does not alter who gets the trigger.
  effectObjectList = GetPetObjectByPosType(bodyMoveInfo.EffectPosType);
}

std::string PetBodyMoveSkillPerformance::TriggerNameFor(const SkillPetInfo& _pet) const {
  std::string name = bodyMoveInfo.AnimName.value_or("");
  const SkillPetSpeficMoveMono* moves = _pet.skillPetSpeficMoveMono.Get();
  const engine::GameObject* instance = performanceInfo.performanceGO.Get();
  if (moves == nullptr || instance == nullptr) return name;
  for (const SkillPetSpeficMove& move : moves->petSpeficMove) {
    if (move.EffectPosType != bodyMoveInfo.EffectPosType || move.SkillName != instance->name()) continue;
    // There is no break after a match, so a later entry replaces an earlier one, while an empty
    // name leaves the current one. If SpecialA, SpecialB and an empty name all match, the result
    // is SpecialB.
    if (move.BodyAnimName && !move.BodyAnimName->empty()) name = *move.BodyAnimName;
  }
  return name;
}

void PetBodyMoveSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  if (effectObjectList.empty()) {
    Act("trigger: no pet");
    // Without pets no callback is queued, so the count is set to one and the direct Finished()
    // call below completes the step.
    totalFinishCount = 1;
    Finished();
    return;
  }
  const bool body = bodyMoveInfo.PetAnimateType == eSkillPetAnimateType::eSPAT_Body;
  for (SkillPetInfo& pet : effectObjectList) {
    const std::string name = TriggerNameFor(pet);
    engine::Animator* animator = body ? pet.bodyAnimator.Get() : pet.modelAnimator.Get();
    WarnUnknownTrigger(animator, name);
    if (body) {
      pet.TriggerBodyAnim(name);
    } else {
      pet.TriggerModelAnim(name);
    }
    const engine::GameObject* go = pet.petGO.Get();
    Act(fmt::format("trigger {} on the {} animator of {}{}", name, body ? "body" : "model", go != nullptr ? go->name() : "?",
                    animator != nullptr ? "" : " (none)"));
    // Queued once per pet, so a step on two pets gets two Finished() calls. The step may be
    // destroyed before the callback runs, and the captured this must not be used then.
    CoDelegator::DelayFrameAction([this, life = std::weak_ptr<int>(alive)] {
      if (!life.expired()) Finished();
    });
  }
}

void PetBodyMoveSkillPerformance::Finished() {
  const bool body = bodyMoveInfo.PetAnimateType == eSkillPetAnimateType::eSPAT_Body;
  for (SkillPetInfo& pet : effectObjectList) {
    // Puts the speed back to 1 before the base handles the completion. With several pets this runs
    // once per pet and resets the whole list each time.
    if (engine::Animator* a = body ? pet.bodyAnimator.Get() : pet.modelAnimator.Get()) a->speed = 1.0f;
  }
  ISkillPerformance::Finished();
}

PetColorSkillPerformance::PetColorSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetColorInfo& _skillPetColorInfo)
    : ISkillPerformance(_info), skillPetColorInfo(_skillPetColorInfo) {
  SetStartOffset(skillPetColorInfo.Time);
}

engine::Color PetColorSkillPerformance::ColorAt(const SkillPetColorInfo& _info, float _t, engine::Color _last) {
  const engine::Color origin = engine::Color::white();
  const engine::Color target = _info.TargetColor;
  engine::Color c = _last;
  // Durations of 0.01 s or less count as no fade, which also keeps the divisions below away from
  // zero. Without a fade in, _last is simply carried on.
  if (std::fabs(_info.ToColorDuration) > 0.01f) {
    // Past its end the fade in holds the target itself, not the colour of its last frame.
    c = _t < _info.ToColorDuration ? Lerp(origin, target, 1.0f - (_info.ToColorDuration - _t) / _info.ToColorDuration) : target;
  }
  // The fade back overrides the fade in and starts from the target, whatever colour had been
  // reached. With LastTime 2, BackColorDuration 0.5 and t 1.75, 0.25 s remain, so k is (0.5 -
  // 0.25) / 0.5 = 0.5, halfway to white.
  if (std::fabs(_info.BackColorDuration) > 0.01f && _info.BackColorDuration >= _info.LastTime - _t) {
    c = Lerp(target, origin, (_info.BackColorDuration - (_info.LastTime - _t)) / _info.BackColorDuration);
  }
  return c;
}

void PetColorSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  // No colour is set yet; the first Run() does that, with its time counted from here.
  startTime = engine::Time::time();
  Act(fmt::format("tint {} in {:.2f} s, back from {:.2f} s, white at {:.2f} s", ColorText(skillPetColorInfo.TargetColor),
                  skillPetColorInfo.ToColorDuration, skillPetColorInfo.LastTime - skillPetColorInfo.BackColorDuration,
                  skillPetColorInfo.LastTime));
}

void PetColorSkillPerformance::Apply(const engine::Color& _color) {
  // The pets are picked again every frame (the shared target list may change under a running
  // step); their colour components are looked up again only when the pick changes.
  const std::vector<engine::GameObject*>& pets = PickPetObjects(skillPetColorInfo.EffectPosType);
  // The order counts as well as the members: a reordered list is looked up again.
  bool same = pets.size() == tinted.size();
  for (std::size_t i = 0; same && i < pets.size(); ++i) same = tinted[i].pet.Get() == pets[i];
  if (!same) {
    tinted.clear();
    for (engine::GameObject* pet : pets) tinted.push_back({pet, pet->GetComponent<PetColor>()});
  }
  for (Tinted& t : tinted) {
    // Pets without a PetColor stay in the list with an empty reference. A component added to such
    // a pet later is not noticed until the pick changes.
    if (PetColor* color = t.color.Get()) color->SetColor(_color);
  }
}

void PetColorSkillPerformance::Run() {
  const float t = engine::Time::time() - startTime;
  if (t < 0.0f) return;
  // Tested before ColorAt so the step ends on exact white even when the fade back is switched off
  // or a long frame jumps past its end.
  if (t >= skillPetColorInfo.LastTime) {
    curColor = engine::Color::white();
    Apply(curColor);
    Act(fmt::format("white at {:.2f} s", t));
    currentState = eSkillPerformanceState::eSPS_Finished;
    return;
  }
  curColor = ColorAt(skillPetColorInfo, t, curColor);
  Apply(curColor);
}

PetStopSkillPerformance::PetStopSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetStopInfo& _skillPetStopInfo)
    : ISkillPerformance(_info), skillPetStopInfo(_skillPetStopInfo) {
  SetStartOffset(skillPetStopInfo.Time);
}

void PetStopSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  std::vector<SkillPetInfo> pets = GetPetObjectByPosType(skillPetStopInfo.EffectPosType);
  if (pets.empty()) {
    Act("freeze: no pet");
    currentState = eSkillPerformanceState::eSPS_Finished;
    return;
  }
  Act(fmt::format("freeze {} for {:.2f} s", PetNames(pets), skillPetStopInfo.LastTime));
  for (SkillPetInfo& pet : pets) {
    pet.Pause();
    // The pet resumes even when its step is gone; only the count needs the step.
    CoDelegator::DelaySecondsAction(skillPetStopInfo.LastTime, [this, life = std::weak_ptr<int>(alive), pet]() mutable {
      // The callback owns a copy of the pet record, since the local list is gone by the time it
      // runs.
      pet.Resume();
      if (!life.expired()) Finished();
    });
  }
}

PetVisibleSkillPerformance::PetVisibleSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetVisibleInfo& _skillVisibleInfo)
    : ISkillPerformance(_info), skillVisibleInfo(_skillVisibleInfo) {
  SetStartOffset(skillVisibleInfo.Time);
}

void PetVisibleSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  std::vector<SkillPetInfo> pets = GetPetObjectByPosType(skillVisibleInfo.EffectPosType);
  for (SkillPetInfo& pet : pets) pet.SetVisible(skillVisibleInfo.Visible);
  Act(fmt::format("{} {}", skillVisibleInfo.Visible ? "show" : "hide", pets.empty() ? std::string("no pet") : PetNames(pets)));
  // The step is over within this call and nothing here undoes the change; turning it back takes
  // another step.
  currentState = eSkillPerformanceState::eSPS_Finished;
}

NoShowSceneSkillPerformance::NoShowSceneSkillPerformance(const SkillPerformanceInfo& _info, const SkillNoShowSceneInfo& _noShowSceneInfo)
    : ISkillPerformance(_info), noShowSceneInfo(_noShowSceneInfo) {
  SetStartOffset(noShowSceneInfo.Time);
  // The end is counted from the performance's start time, not from the moment this step begins.
  finishTime = performanceInfo.performanTime + noShowSceneInfo.TotalTime;
}

void NoShowSceneSkillPerformance::SetSceneVisible(bool _visible) {
  FightRoomStatus* status = performanceInfo.fightingResMono != nullptr ? performanceInfo.fightingResMono->fightRoomStatus() : nullptr;
  if (status != nullptr) status->SetSceneVisible(_visible);
  Act(fmt::format("scene {} at {:.2f} s{}", _visible ? "shown" : "hidden", engine::Time::time() - performanceInfo.performanTime,
                  status != nullptr ? "" : " (no room status)"));
}

void NoShowSceneSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  SetSceneVisible(false);
  // Tests the end at once, so a TotalTime of 0 hides and shows the scene within this call instead
  // of leaving it hidden until the next frame.
  Run();
}

void NoShowSceneSkillPerformance::Run() {
  // The state test keeps a call after the end from showing the scene a second time.
  if (currentState != eSkillPerformanceState::eSPS_InPerformancing || engine::Time::time() < finishTime) return;
  SetSceneVisible(true);
  currentState = eSkillPerformanceState::eSPS_Finished;
}
