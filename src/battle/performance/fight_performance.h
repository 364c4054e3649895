#pragma once
// The battle's skill performance player: spawns a template through the battle pool at (1, 1, 1),
// turns its records into steps in holder order, starts each step when its time comes, runs the
// started ones every frame and ends the performance when every step has finished: the instance
// goes back to the pool with its pooled children, the finish callbacks run in the order they were
// added, and the camera returns to its rest position. One performance at a time: a start request
// while one runs is dropped. A performance still running 10 s of game time after its last step
// started is ended as if finished, with one warning naming its unfinished steps. Created and run
// each frame by the battle's resource object. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/performance/i_skill_performance.h"
#include "engine/core/object.h"

class FightingResrouceMono;
class PetObject;
namespace engine {
class GameObject;
}

class FightPerformance {
 public:
  static constexpr float kStuckSeconds = 10.0f;

  explicit FightPerformance(FightingResrouceMono* _fightResMono);
  virtual ~FightPerformance();

  // A skill used in battle: the template "<Resource>_PERFORMANCE" of the skill row (or
  // "..._PERFORMANCE2" for a stockpile skill's first use). Nothing starts without a row, a room or
  // a whole template.
  void SkillPerformance(std::int32_t _skillId, PetObject* _casterPetObject, const std::vector<PetObject*>& _targetPetObjectList,
                        bool _isStokcpile);
  // A loaded template, with no room.
  void SkillPerformance(engine::GameObject* _template, engine::GameObject* _casterPetObject, bool _isOur,
                        const std::vector<engine::GameObject*>& _targetPetObjectList);
  // The template "<name>_PERFORMANCE" of the folder of that name; the callback runs at its end, or
  // on the next frame when there is no such template.
  void SkillPerformanceWithName(const std::string& _name, std::function<void()> _finishAction);
  // Runs at the end of the running performance; with no steps, on the next frame (and only once).
  void AddPerformanFinishAction(std::function<void()> _finishedAction);
  virtual void Run();

  bool IsPerformancing() const { return static_cast<bool>(effectPerformanceGO); }
  const std::vector<std::unique_ptr<ISkillPerformance>>& GetSkillPerformanceList() const { return skillPerformanceList; }
  engine::GameObject* GetEffectPerformanceGO() const { return effectPerformanceGO.Get(); }

 private:
  struct StepTiming {
    float start = -1.0f;   // game time it started
    float finish = -1.0f;  // game time it was seen finished
  };
  // The template of that folder and name when it is whole; logs what is missing.
  engine::GameObject* LoadTemplate(const std::string& _folder, const std::string& _name);
  void onSkillPerformance(engine::GameObject* _template, SkillPerformanceInfo _info);
  void EndCheck(float _now);
  void End(float _now, const std::string& _unfinished);

  FightingResrouceMono* fightResMono;
  std::vector<std::unique_ptr<ISkillPerformance>> skillPerformanceList;
  std::vector<std::function<void()>> OnPerformanFinishAction;
  engine::ObjectRef<engine::GameObject> effectPerformanceGO;
  std::vector<StepTiming> timings;
  std::string templateName;
  float startTime = 0.0f;
  float lastStepStart = 0.0f;
};
