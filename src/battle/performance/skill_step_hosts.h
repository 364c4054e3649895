#pragma once
// Which step object each record becomes. The acting steps (effects, pets, camera) fill `build`;
// a record it leaves (null result, or no builder) becomes a step that selects its pets, notes
// what the record asks and finishes as it starts, so every performance still runs to its end.
#include <functional>
#include <memory>
#include <variant>

#include "battle/performance/skill_performance_records.h"

class ISkillPerformance;

using SkillStepRecord =
    std::variant<SkillEffectInfo, SkillFlyEffectInfo, SkillPetBodyMoveInfo, SkillPetColorInfo, SkillPetStopInfo,
                 SkillPetVisibleInfo, SkillCameraEffectInfo, SkillCameraPositionInfo, SkillCameraMoveInfo,
                 SkillCameraShakeInfo, SkillNoShowSceneInfo>;

struct SkillStepHosts {
  static SkillStepHosts& Instance();
  std::function<std::unique_ptr<ISkillPerformance>(const SkillPerformanceInfo&, const SkillStepRecord&)> build;
};

// The step built when no acting step is given.
std::unique_ptr<ISkillPerformance> MakeRecordStep(const SkillPerformanceInfo& _info, const SkillStepRecord& _record);
