#pragma once
// The steps that act on the selected pets or on the battle scene: a body or model trigger (with
// the model's special move for this template), a tint that fades in, holds and fades back to the
// renderers' own colours, a freeze, a show or hide, and hiding the scene for a while. Built by the
// performance player; main thread only. Delayed completions check that their step still lives.
#include <memory>
#include <string>
#include <vector>

#include "battle/performance/i_skill_performance.h"
#include "battle/performance/skill_performance_records.h"
#include "pet/view/pet_color.h"

class PetBodyMoveSkillPerformance final : public ISkillPerformance {
 public:
  PetBodyMoveSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetBodyMoveInfo& _bodyMoveInfo);
  std::string KindName() const override { return "PetBodyMoveSkillPerformance"; }
  void Performance() override;
  void Finished() override;

  // The trigger the pet gets: the record's, or the last matching special move of its model.
  std::string TriggerNameFor(const SkillPetInfo& _pet) const;

 private:
  SkillPetBodyMoveInfo bodyMoveInfo;
  std::vector<SkillPetInfo> effectObjectList;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class PetColorSkillPerformance final : public ISkillPerformance {
 public:
  PetColorSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetColorInfo& _skillPetColorInfo);
  std::string KindName() const override { return "PetColorSkillPerformance"; }
  void Performance() override;
  void Run() override;

  // The colour at t seconds after the start, given the colour held before.
  static engine::Color ColorAt(const SkillPetColorInfo& _info, float _t, engine::Color _last);
  engine::Color GetCurColor() const { return curColor; }

 private:
  void Apply(const engine::Color& _color);

  struct Tinted {
    engine::ObjectRef<engine::GameObject> pet;
    engine::ObjectRef<PetColor> color;
  };

  SkillPetColorInfo skillPetColorInfo;
  std::vector<Tinted> tinted;
  engine::Color originColor = engine::Color::white();
  engine::Color curColor = engine::Color::white();
  float startTime = 0.0f;
};

class PetStopSkillPerformance final : public ISkillPerformance {
 public:
  PetStopSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetStopInfo& _skillPetStopInfo);
  std::string KindName() const override { return "PetStopSkillPerformance"; }
  void Performance() override;

 private:
  SkillPetStopInfo skillPetStopInfo;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class PetVisibleSkillPerformance final : public ISkillPerformance {
 public:
  PetVisibleSkillPerformance(const SkillPerformanceInfo& _info, const SkillPetVisibleInfo& _skillVisibleInfo);
  std::string KindName() const override { return "PetVisibleSkillPerformance"; }
  void Performance() override;

 private:
  SkillPetVisibleInfo skillVisibleInfo;
};

class NoShowSceneSkillPerformance final : public ISkillPerformance {
 public:
  NoShowSceneSkillPerformance(const SkillPerformanceInfo& _info, const SkillNoShowSceneInfo& _noShowSceneInfo);
  std::string KindName() const override { return "NoShowSceneSkillPerformance"; }
  void Performance() override;
  void Run() override;

 private:
  void SetSceneVisible(bool _visible);

  SkillNoShowSceneInfo noShowSceneInfo;
  float finishTime = 0.0f;
};
