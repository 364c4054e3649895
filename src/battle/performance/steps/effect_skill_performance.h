#pragma once
// The effect steps. EffectSkillPerformance plays one once-effect on every point its record
// selects and ends when the last one is back in the pool; a follower it gives an effect leaves the
// effect when it goes back, so a reuse is not dragged to the old point. FlyEffectSkillPerformance
// sends one plain effect from the first start point to where the first end point was when it
// started, at constant speed after its delay, ends on arrival and hands the effect back to the
// pool. Built by the performance player; main thread only.
#include <limits>
#include <memory>
#include <string>

#include "battle/performance/i_skill_performance.h"
#include "battle/performance/skill_performance_records.h"
#include "engine/core/object.h"

class FightResourcePool;

class EffectSkillPerformance final : public ISkillPerformance {
 public:
  EffectSkillPerformance(const SkillPerformanceInfo& _info, const SkillEffectInfo& _effectInfo);
  std::string KindName() const override { return "EffectSkillPerformance"; }
  void Performance() override;

 private:
  SkillEffectInfo effectInfo;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class FlyEffectSkillPerformance final : public ISkillPerformance {
 public:
  FlyEffectSkillPerformance(const SkillPerformanceInfo& _info, const SkillFlyEffectInfo& _flyEffectInfo);
  std::string KindName() const override { return "FlyEffectSkillPerformance"; }
  void Performance() override;
  void Run() override;

  engine::GameObject* GetEffectGO() const { return effectGO.Get(); }
  engine::Vector3 GetTargetPosition() const { return targetPosition; }

 private:
  void End(const char* _how);

  SkillFlyEffectInfo flyEffectInfo;
  engine::ObjectRef<engine::GameObject> effectGO;
  float speed = 0.0f;
  engine::Vector3 targetPosition;
  float passTime = 0.0f;
  bool startFrame = false;  // no frame time has passed yet in the frame it starts
};

// The battle pool of a performance's context; none outside a battle.
FightResourcePool* SkillStepPool(const SkillPerformanceInfo& _info);
// The last three names of the object's path, for the replay.
std::string SkillStepPointName(const engine::GameObject* _go);
