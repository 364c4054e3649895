/*
 * Turns a skill template into timed steps and plays them to the end. The public starts resolve a
 * template and gather caster and targets into a SkillPerformanceInfo; onSkillPerformance spawns
 * the instance and builds the steps from its holders. Run has to be called every frame: it starts
 * due steps, runs started ones and passes on to EndCheck, which calls End when all have finished
 * or the last start is too long ago. The instance reference marks a performance as running, while
 * skillPerformanceList and timings are parallel arrays, filled and cleared together.
 */
#include "battle/performance/fight_performance.h"

#include <fmt/format.h>

#include <utility>

#include "battle/object/pet_object.h"
#include "battle/performance/performance_trace.h"
#include "battle/performance/skill_performance_holders.h"
#include "battle/performance/skill_step_hosts.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "battle/room/fight_room.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "ui/effect/effect_spawn_pool.h"

namespace {

// Adds one step per record of the named child's holder, in record order. A missing child and a
// child without the component are treated alike. The build hook gets the first try; when it is
// unset or returns null, MakeRecordStep makes the step.
template <class Holder>
void BuildSteps(engine::GameObject* root, const char* child, const SkillPerformanceInfo& info,
                std::vector<std::unique_ptr<ISkillPerformance>>& out) {
  engine::Transform* t = root->transform()->Find(child);
  Holder* holder = t != nullptr ? t->gameObject()->GetComponent<Holder>() : nullptr;
  if (holder == nullptr) return;  // an optional holder left out
  SkillStepHosts& hosts = SkillStepHosts::Instance();
  for (const auto& record : holder->Records()) {
    const SkillStepRecord r = record;
    std::unique_ptr<ISkillPerformance> step = hosts.build ? hosts.build(info, r) : nullptr;
    out.push_back(step != nullptr ? std::move(step) : MakeRecordStep(info, r));
  }
}

std::string NameOf(const engine::GameObject* go) { return go != nullptr ? go->name() : "nobody"; }

}  // namespace

FightPerformance::FightPerformance(FightingResrouceMono* _fightResMono) : fightResMono(_fightResMono) {
  RegisterSkillPerformanceComponents();
}

FightPerformance::~FightPerformance() = default;

// Returns null for a missing pool, a missing template or a template lacking a required holder;
// only the last is logged here.
engine::GameObject* FightPerformance::LoadTemplate(const std::string& _folder, const std::string& _name) {
  FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr;
  engine::GameObject* templ = pool != nullptr ? pool->GetSkillTemplate(_folder, _name) : nullptr;
  if (templ == nullptr) return nullptr;
  if (const std::string gap = MissingSkillHolder(*templ); !gap.empty()) {
    ELOG_WARN("performance template effect/skill/{}/{} is refused: it has no {}", _folder, _name, gap);
    return nullptr;
  }
  return templ;
}

void FightPerformance::SkillPerformance(std::int32_t _skillId, PetObject* _casterPetObject,
                                        const std::vector<PetObject*>& _targetPetObjectList, bool _isStokcpile) {
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(_skillId);
  if (row == nullptr || _casterPetObject == nullptr) return;
  FightRoom* room = _casterPetObject->GetFightRoom();
  if (room == nullptr) return;
  const std::string resource = row->Resource.value_or("");
  // For a Stockpile row with Resource "fire", _isStokcpile false picks fire_PERFORMANCE2 and true
  // picks fire_PERFORMANCE. A row without Stockpile takes fire_PERFORMANCE either way.
  const std::string name = row->Stockpile && !_isStokcpile ? fmt::format("{0}_PERFORMANCE2", resource)
                                                           : fmt::format("{0}_PERFORMANCE", resource);
  engine::GameObject* templ = LoadTemplate(resource, name);
  if (templ == nullptr) return;
  const bool ours = _casterPetObject->GetCampType() == room->GetPlayerCampType();
  auto targets = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
  // A null target keeps its place as an empty reference. The list sits behind a shared pointer, so
  // the copies of the info held by the steps see one list, changes included.
  for (PetObject* t : _targetPetObjectList) targets->emplace_back(t != nullptr ? t->GetGameObject() : nullptr);
  onSkillPerformance(templ, SkillPerformanceInfo(room, _casterPetObject->GetGameObject(), ours, targets));
}

// Does not go through LoadTemplate's holder check, so an absent holder just adds no steps here.
void FightPerformance::SkillPerformance(engine::GameObject* _template, engine::GameObject* _casterPetObject, bool _isOur,
                                        const std::vector<engine::GameObject*>& _targetPetObjectList) {
  if (_template == nullptr) return;
  auto targets = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
  for (engine::GameObject* t : _targetPetObjectList) targets->emplace_back(t);
  onSkillPerformance(_template, SkillPerformanceInfo(nullptr, _casterPetObject, _isOur, targets));
}

void FightPerformance::SkillPerformanceWithName(const std::string& _name, std::function<void()> _finishAction) {
  engine::GameObject* templ = LoadTemplate(_name, fmt::format("{0}_PERFORMANCE", _name));
  // Without a template the caller still hears the end, on the next frame.
  if (templ != nullptr) SkillPerformance(templ, nullptr, false, {});
  // If a performance with steps is already running, the start above was dropped and this callback
  // runs at the end of that one.
  if (_finishAction) AddPerformanFinishAction(std::move(_finishAction));
}

void FightPerformance::AddPerformanFinishAction(std::function<void()> _finishedAction) {
  if (!_finishedAction) return;
  // Tests the step list and not the instance: a performance that is running without steps also
  // sends its callback to the next frame, past the count that End traces.
  if (skillPerformanceList.empty()) {
    CoDelegator::DelayFrameAction(std::move(_finishedAction));
    return;
  }
  OnPerformanFinishAction.push_back(std::move(_finishedAction));
}

void FightPerformance::onSkillPerformance(engine::GameObject* _template, SkillPerformanceInfo _info) {
  if (effectPerformanceGO) return;  // one at a time
  FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr;
  if (pool == nullptr) return;
  engine::GameObject* go = pool->Spawn(*_template, {1.0f, 1.0f, 1.0f}, engine::Quaternion::identity());
  effectPerformanceGO = go;
  // Both fields must be set before BuildSteps, which hands this info to the steps it makes.
  _info.fightingResMono = fightResMono;
  _info.performanceGO = go;
  // Taken before the steps are built, as the zero from which End works out their offsets.
  startTime = engine::Time::time();
  lastStepStart = startTime;
  templateName = EffectSpawnPool::StripPrefix(go->name());
  BuildSteps<SkillEffectInfoMono>(go, "EffectInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillFlyEffectInfoMono>(go, "FlyEffectInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillPetBodyMoveInfoMono>(go, "PetBodyMoveInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillPetColorInfoMono>(go, "PetColorInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillPetStopInfoMono>(go, "PetStopInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillPetVisibleInfoMono>(go, "PetVisibleInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillCameraEffectInfoMono>(go, "CameraEffectInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillCameraPositionInfoMono>(go, "CameraPositionInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillCameraMoveInfoMono>(go, "CameraMoveInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillCameraShakeInfoMono>(go, "CameraShakeInfoMono", _info, skillPerformanceList);
  BuildSteps<SkillNoShowSceneInfoMono>(go, "NoShowSceneInfoMono", _info, skillPerformanceList);
  // Sized after the last BuildSteps, since Run, EndCheck and End index timings by step position.
  timings.assign(skillPerformanceList.size(), StepTiming{});
  PerformanceTrace::Instance().Add(fmt::format("performance {} by {} ({} side), {} steps", templateName,
                                               NameOf(_info.casterPetObject.Get()), _info.isOurPerformance ? "our" : "other",
                                               skillPerformanceList.size()));
}

void FightPerformance::Run() {
  if (!effectPerformanceGO) return;
  // One reading serves both passes and the end check, so a step is stamped with the same time its
  // due time was tested against.
  const float now = engine::Time::time();
  for (std::size_t i = 0; i < skillPerformanceList.size(); ++i) {
    ISkillPerformance& step = *skillPerformanceList[i];
    if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_UnPerformance && step.GetPerformanceTime() <= now) {
      timings[i].start = now;
      lastStepStart = now;
      // A step that goes into progress here gets its first Run from the loop below in the same
      // frame, after all due steps have started.
      step.Performance();
    }
  }
  // By index: a step's Run may not add steps, but the list is read fresh each time.
  for (std::size_t i = 0; i < skillPerformanceList.size(); ++i) {
    ISkillPerformance& step = *skillPerformanceList[i];
    if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_InPerformancing) step.Run();
  }
  EndCheck(now);
}

void FightPerformance::EndCheck(float _now) {
  // Stays true for an empty list, so a performance without steps ends on its first Run.
  bool ended = true;
  bool allStarted = true;
  for (std::size_t i = 0; i < skillPerformanceList.size(); ++i) {
    const eSkillPerformanceState state = skillPerformanceList[i]->GetCurrentPerformanceState();
    if (state == eSkillPerformanceState::eSPS_Finished) {
      // Keeps the first sighting; overwriting it in later frames would stretch the traced duration
      // while other steps still run.
      if (timings[i].finish < 0.0f) timings[i].finish = _now;
      continue;
    }
    ended = false;
    if (state == eSkillPerformanceState::eSPS_UnPerformance) allStarted = false;
  }
  if (ended) return End(_now, {});
  // A step still waiting for its time holds the limit off, so a long authored gap is not cut
  // short. With starts at 0 s and 2 s the limit falls at 12 s.
  if (!allStarted || _now - lastStepStart < kStuckSeconds) return;
  std::string unfinished;
  for (std::size_t i = 0; i < skillPerformanceList.size(); ++i) {
    if (skillPerformanceList[i]->GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_Finished) continue;
    unfinished += (unfinished.empty() ? "" : ", ") + skillPerformanceList[i]->KindName() + " " + std::to_string(i + 1);
  }
  ELOG_WARN("performance {}: not ended {} s after its last step started; ended with these steps unfinished: {}", templateName,
            kStuckSeconds, unfinished);
  End(_now, unfinished);
}

// The order matters: steps are traced while they and their timings still exist, and the instance
// reference is cleared before the callbacks, so a callback can start the next performance.
void FightPerformance::End(float _now, const std::string& _unfinished) {
  PerformanceTrace& trace = PerformanceTrace::Instance();
  for (std::size_t i = 0; i < skillPerformanceList.size(); ++i) {
    const ISkillPerformance& step = *skillPerformanceList[i];
    // Offsets from the scheduled start: the authored times, plus how long the step took.
    const float at = step.GetPerformanceTime() - startTime;
    const StepTiming& t = timings[i];
    // With offsets from the performance's start, a step due at 1.00 that started at 1.05 and
    // finished at 1.55 is traced as 1.00-1.50; a late start does not shift it.
    const std::string until = t.finish >= 0.0f ? fmt::format("{:.2f}", at + (t.finish - t.start)) : std::string("unfinished");
    std::string on;
    for (const std::string& n : step.ActedOn()) on += (on.empty() ? "" : ", ") + n;
    std::string what;
    for (const std::string& a : step.Acts()) what += (what.empty() ? "" : "; ") + a;
    trace.Add(fmt::format("  {:.2f}-{} {} on [{}]: {}", at, until, step.KindName(), on, what));
  }
  // The steps are destroyed before the instance they were built for goes back to the pool.
  skillPerformanceList.clear();
  timings.clear();
  if (engine::GameObject* go = effectPerformanceGO.Get()) {
    if (FightResourcePool* pool = fightResMono != nullptr ? fightResMono->fightResourcePool() : nullptr) pool->DespawnObject(go);
  }
  effectPerformanceGO.Reset();
  // Moved out first, because a callback may add finish actions of its own, which must neither
  // disturb the loop below nor run in it.
  std::vector<std::function<void()>> callbacks = std::exchange(OnPerformanFinishAction, {});
  // Written before the callbacks run, since one that starts a new performance overwrites
  // lastStepStart.
  trace.Add(_unfinished.empty() ? fmt::format("performance finished, {} callbacks", callbacks.size())
                                : fmt::format("performance finished unfinished after {:.0f} s ({}), {} callbacks", _now - lastStepStart,
                                              _unfinished, callbacks.size()));
  for (auto& callback : callbacks) callback();
  if (FightCameraCtrl* camera = fightResMono != nullptr ? fightResMono->fightCameraCtrl() : nullptr) camera->ResetCameraPosition();
}
