#pragma once
// The camera steps, acting through the battle camera controller: an effect held in front of the
// camera, a camera animation (mirrored for the other side's performance), placing the rig at a
// point, and shaking the main camera with its animator off meanwhile. A camera effect that cannot
// be played and a shake without speed complete at once. Built by the performance player; main
// thread only. Delayed completions check that their step still lives.
#include <memory>
#include <string>

#include "battle/performance/i_skill_performance.h"
#include "battle/performance/skill_performance_records.h"
#include "engine/core/object.h"

class FightCameraCtrl;

class CameraEffectSkillPerformance final : public ISkillPerformance {
 public:
  CameraEffectSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraEffectInfo& _cameraEffectInfo);
  std::string KindName() const override { return "CameraEffectSkillPerformance"; }
  void Performance() override;
  void Run() override;
  void Finished() override;

 private:
  SkillCameraEffectInfo cameraEffectInfo;
  engine::ObjectRef<engine::GameObject> effectGO;
  bool calledBack = false;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class CameraMoveSkillPerformance final : public ISkillPerformance {
 public:
  CameraMoveSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraMoveInfo& _cameraMoveInfo);
  std::string KindName() const override { return "CameraMoveSkillPerformance"; }
  void Performance() override;
  void Finished() override;

  // The trigger the camera gets for that side's performance.
  static std::string MirrorTriggerName(const std::string& _name, bool _isOurPerformance);

 private:
  SkillCameraMoveInfo cameraMoveInfo;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class CameraPositionSkillPerformance final : public ISkillPerformance {
 public:
  CameraPositionSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraPositionInfo& _cameraPositionInfo);
  std::string KindName() const override { return "CameraPositionSkillPerformance"; }
  void Performance() override;

 private:
  SkillCameraPositionInfo cameraPositionInfo;
};

class CameraShakeSkillPerformance final : public ISkillPerformance {
 public:
  CameraShakeSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraShakeInfo& _cameraShakeInfo);
  std::string KindName() const override { return "CameraShakeSkillPerformance"; }
  void Performance() override;
  void Finished() override;

 private:
  SkillCameraShakeInfo cameraShakeInfo;
  engine::ObjectRef<engine::Animator> mainAnimator;
  bool shaking = false;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

// The battle camera controller of a performance's context; none outside a battle.
FightCameraCtrl* SkillStepCamera(const SkillPerformanceInfo& _info);
