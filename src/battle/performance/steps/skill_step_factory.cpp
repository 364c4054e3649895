/*
 * Maps each record type to the step class that performs it. MakeSkillStep visits the record
 * variant with Make, whose overload for the held type builds the step from the shared info and
 * that record.
 */
#include "battle/performance/steps/skill_step_factory.h"

#include "battle/performance/steps/camera_skill_performance.h"
#include "battle/performance/steps/effect_skill_performance.h"
#include "battle/performance/steps/pet_skill_performance.h"

namespace {

// A visitor with one overload per record type. A new type in the variant needs its own overload
// here, or std::visit does not compile.
struct Make {
  const SkillPerformanceInfo& info;
  // The overloads all return the base pointer type, because std::visit requires one common return
  // type.
  std::unique_ptr<ISkillPerformance> operator()(const SkillEffectInfo& r) const { return std::make_unique<EffectSkillPerformance>(info, r); }
  std::unique_ptr<ISkillPerformance> operator()(const SkillFlyEffectInfo& r) const {
    return std::make_unique<FlyEffectSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillPetBodyMoveInfo& r) const {
    return std::make_unique<PetBodyMoveSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillPetColorInfo& r) const {
    return std::make_unique<PetColorSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillPetStopInfo& r) const { return std::make_unique<PetStopSkillPerformance>(info, r); }
  std::unique_ptr<ISkillPerformance> operator()(const SkillPetVisibleInfo& r) const {
    return std::make_unique<PetVisibleSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillCameraEffectInfo& r) const {
    return std::make_unique<CameraEffectSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillCameraPositionInfo& r) const {
    return std::make_unique<CameraPositionSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillCameraMoveInfo& r) const {
    return std::make_unique<CameraMoveSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillCameraShakeInfo& r) const {
    return std::make_unique<CameraShakeSkillPerformance>(info, r);
  }
  std::unique_ptr<ISkillPerformance> operator()(const SkillNoShowSceneInfo& r) const {
    return std::make_unique<NoShowSceneSkillPerformance>(info, r);
  }
};

}  // namespace

// The caller owns the new step. Make keeps just a reference to _info, which is enough because the
// visitor lives no longer than this statement.
std::unique_ptr<ISkillPerformance> MakeSkillStep(const SkillPerformanceInfo& _info, const SkillStepRecord& _record) {
  return std::visit(Make{_info}, _record);
}
