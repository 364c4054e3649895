/*
 * Plays pooled effects at points found through SkillEffectPos. EffectSkillPerformance starts one
 * effect per point and leaves its completion to the pool's callbacks, counted against
 * totalFinishCount. FlyEffectSkillPerformance takes one effect from the pool in Performance, moves
 * it in Run and returns it in End. In both, a missing point or effect still leads to Finished, so
 * the performance is not held up.
 */
#include "battle/performance/steps/effect_skill_performance.h"

#include <fmt/format.h>

#include <vector>

#include "battle/performance/steps/skill_effect_pos.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "world/actor/follow_game_object_position.h"

namespace {

// Effects a step asks for by folder and name; the pool reads an empty name as the folder's.
std::string EffectLabel(const std::optional<std::string>& folder, const std::optional<std::string>& name) {
  return folder.value_or("") + "/" + name.value_or(folder.value_or(""));
}

// The half turn is about the vertical axis only: a point with yaw 30 gives 210, and its pitch and
// roll are kept.
engine::Quaternion PointRotation(const engine::GameObject* point, bool rotate) {
  engine::Vector3 euler = point->transform()->eulerAngles();
  if (rotate) euler.y += 180.0f;
  return engine::Quaternion::Euler(euler);
}

// Small slack for frame times summed in floats (0.1 ten times is not quite 1).
constexpr float kTimeSlack = 1e-4f;

}  // namespace

FightResourcePool* SkillStepPool(const SkillPerformanceInfo& _info) {
  return _info.fightingResMono != nullptr ? _info.fightingResMono->fightResourcePool() : nullptr;
}

// Climbs from the object towards the root, putting each name in front, and stops after three: D
// under A/B/C gives "B/C/D". Null gives an empty string.
std::string SkillStepPointName(const engine::GameObject* _go) {
  std::vector<std::string> names;
  for (const engine::Transform* t = _go != nullptr ? _go->transform() : nullptr; t != nullptr && names.size() < 3; t = t->parent()) {
    names.insert(names.begin(), t->gameObject()->name());
  }
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : "/") + n;
  return out;
}

EffectSkillPerformance::EffectSkillPerformance(const SkillPerformanceInfo& _info, const SkillEffectInfo& _effectInfo)
    : ISkillPerformance(_info), effectInfo(_effectInfo) {
  SetStartOffset(effectInfo.Time);
}

void EffectSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  const std::vector<engine::GameObject*> points =
      SkillEffectPos::GetEffectPos(performanceInfo, effectInfo.EffectPosType, effectInfo.EffectPos);
  const std::string label = EffectLabel(effectInfo.EffectFolder, effectInfo.EffectName);
  FightResourcePool* pool = SkillStepPool(performanceInfo);
  if (points.empty() || pool == nullptr) {
    Act(fmt::format("effect {}: no {} {} point", label, SkillEffectPosTypeName(effectInfo.EffectPosType),
                    SkillEffectPosName(effectInfo.EffectPos)));
    // Nothing will be played, so the single Finished below has to be enough to complete the step.
    totalFinishCount = 1;
    Finished();
    return;
  }
  // Must be set before the loop, because a play that fails calls back inside PlayOnceEffect and is
  // counted at once. Three points need three callbacks, failed ones included.
  totalFinishCount = static_cast<std::int32_t>(points.size());
  for (engine::GameObject* point : points) {
    const engine::ObjectRef<engine::GameObject> pointRef(point);
    // The callback is created before the effect is known, so both share this holder, which is
    // filled after the call returns. If the callback runs earlier it finds the holder empty and
    // skips the follower.
    auto played = std::make_shared<engine::ObjectRef<engine::GameObject>>();
    engine::GameObject* effect = pool->PlayOnceEffect(
        effectInfo.EffectFolder.value_or(""), effectInfo.EffectName.value_or(""), point->transform()->position(),
        PointRotation(point, effectInfo.IsRotate), [this, life = std::weak_ptr<int>(alive), played, pointRef] {
          // Before the pool takes it back: its follower must not drag a later reuse to this point.
          if (engine::GameObject* go = played->Get()) {
            auto* follow = go->GetComponent<FollowGameObjectPosition>();
            // Only a follower still bound to this point is removed; one that has been aimed
            // elsewhere is left alone.
            if (follow != nullptr && follow->followGO.Get() == pointRef.Get()) {
              // Unbound before it is destroyed, so it has nothing to follow even if the
              // destruction takes effect later.
              follow->followGO.Reset();
              engine::Destroy(follow);
            }
          }
          // The follower is cleaned up above even when the step is gone, since that part uses only
          // the captured references. Finished touches the step and needs it alive.
          if (!life.expired()) Finished();
        });
    NoteActedOn(SkillStepPointName(point));
    if (effect == nullptr) {
      Act(fmt::format("effect {} could not be played at {}", label, SkillStepPointName(point)));
      continue;  // the pool has already called back
    }
    *played = effect;
    if (effectInfo.IsFaceTarget) {
      // Asks for the targeter's hit points and looks at the first. Without one the effect keeps
      // the rotation it was played with.
      const std::vector<engine::GameObject*> targets =
          SkillEffectPos::GetEffectPos(performanceInfo, eSkillEffectPosType::eSEPT_Targeter, eSkillEffectPos::eSEP_Hit);
      if (!targets.empty()) effect->transform()->LookAt(targets.front()->transform()->position());
    }
    if (effectInfo.IsFollowPet) {
      // A follower already on the effect is bound anew, so that two of them do not compete for its
      // position.
      auto* follow = effect->GetComponent<FollowGameObjectPosition>();
      if (follow == nullptr) follow = effect->AddComponent<FollowGameObjectPosition>();
      follow->followGO = point;
    }
    Act(fmt::format("effect {} at {}{}", label, SkillStepPointName(point), effectInfo.IsFollowPet ? ", following" : ""));
  }
}

FlyEffectSkillPerformance::FlyEffectSkillPerformance(const SkillPerformanceInfo& _info, const SkillFlyEffectInfo& _flyEffectInfo)
    : ISkillPerformance(_info), flyEffectInfo(_flyEffectInfo) {
  SetStartOffset(flyEffectInfo.Time);
}

void FlyEffectSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  const std::vector<engine::GameObject*> starts =
      SkillEffectPos::GetEffectPos(performanceInfo, flyEffectInfo.StartEffectPosType, flyEffectInfo.StartEffectPos);
  const std::vector<engine::GameObject*> ends =
      SkillEffectPos::GetEffectPos(performanceInfo, flyEffectInfo.EndEffectPosType, flyEffectInfo.EndEffectPos);
  const std::string label = EffectLabel(flyEffectInfo.EffectFolder, flyEffectInfo.EffectName);
  if (starts.empty() || ends.empty()) {
    Act(fmt::format("fly {}: no {} point", label, starts.empty() ? "start" : "end"));
    Finished();
    return;
  }
  engine::GameObject* start = starts.front();
  // A fixed copy: if the target moves during the flight, the effect still goes to this place.
  targetPosition = ends.front()->transform()->position();
  NoteActedOn(SkillStepPointName(start));
  NoteActedOn(SkillStepPointName(ends.front()));
  // Without a pool effectGO stays empty, and the first Run ends the step.
  if (FightResourcePool* pool = SkillStepPool(performanceInfo)) {
    effectGO = pool->PlayEffect(flyEffectInfo.EffectFolder.value_or(""), flyEffectInfo.EffectName.value_or(""),
                                start->transform()->position(), PointRotation(start, flyEffectInfo.IsRotate));
  }
  engine::GameObject* effect = effectGO.Get();
  if (effect != nullptr && flyEffectInfo.IsFaceTarget) effect->transform()->LookAt(targetPosition);
  passTime = 0.0f;
  const float distance = effect != nullptr ? engine::Vector3::Distance(effect->transform()->position(), targetPosition) : 0.0f;
  // Measured from where the effect really stands: 6 units with Duration 2 gives speed 3. A
  // Duration of zero or less gives infinite speed instead of a division by zero.
  speed = flyEffectInfo.Duration > 0.0f ? distance / flyEffectInfo.Duration : std::numeric_limits<float>::infinity();
  startFrame = true;
  Act(fmt::format("fly {} from {} to {} after {:.2f} s in {:.2f} s", label, SkillStepPointName(start), SkillStepPointName(ends.front()),
                  flyEffectInfo.Delay, flyEffectInfo.Duration));
}

void FlyEffectSkillPerformance::Run() {
  engine::GameObject* effect = effectGO.Get();
  if (effect == nullptr) return End("no effect to fly");
  // The first call only clears the flag; counting its frame time would start the flight one frame
  // too early.
  if (std::exchange(startFrame, false)) return;
  const float dt = engine::Time::deltaTime();
  // With Delay 0.2 and frames of 0.1 s, two calls only count time and the third moves. The slack
  // prevents an extra waiting frame when the sum falls just short.
  if (flyEffectInfo.Delay - passTime > kTimeSlack) {
    passTime += dt;
    return;
  }
  engine::Transform* t = effect->transform();
  const float stepLength = dt * speed;
  // With infinite speed the step length is infinite, or not a number when the frame time is zero.
  // The comparison is false either way, so the effect is set on the target.
  if (engine::Vector3::Distance(t->position(), targetPosition) >= stepLength) {
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), targetPosition, stepLength));
  } else {
    t->SetPosition(targetPosition);
  }
  if (flyEffectInfo.IsFaceTarget) t->LookAt(targetPosition);
  passTime += dt;
  // The end is decided by time, not by position. Delay 0.2 and Duration 0.3 at 0.1 s a frame make
  // two waiting and three moving calls, and the last of these ends the flight.
  if (passTime + kTimeSlack >= flyEffectInfo.Duration + flyEffectInfo.Delay) End("arrived");
}

void FlyEffectSkillPerformance::End(const char* _how) {
  // The effect goes back with the step instead of waiting for the battle's end in the scene.
  if (engine::GameObject* go = effectGO.Get()) {
    if (FightResourcePool* pool = SkillStepPool(performanceInfo)) pool->DespawnEffect(go);
  }
  // Dropped before Finished, so the step no longer refers to an object the pool may hand out
  // again.
  effectGO.Reset();
  Act(_how);
  Finished();
}
