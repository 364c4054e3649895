#pragma once
// One step of a running skill performance and the handle through which steps act on one pet.
// The player starts a step when its time comes (Performance), runs it every frame while it is in
// performance (Run) and counts its completions (Finished); a step is done when its count reaches
// 0 or it sets its state itself. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/performance/skill_performance_info.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"

class SkillPetSpeficMoveMono;
namespace engine {
class GameObject;
}

class SkillPetInfo {
 public:
  explicit SkillPetInfo(engine::GameObject* _petGO);

  engine::ObjectRef<engine::GameObject> petGO;
  engine::ObjectRef<engine::Animator> bodyAnimator;   // on the pet object itself
  engine::ObjectRef<engine::Animator> modelAnimator;  // the second met depth-first
  engine::ObjectRef<SkillPetSpeficMoveMono> skillPetSpeficMoveMono;

  void TriggerBodyAnim(const std::string& _name);
  void TriggerModelAnim(const std::string& _name);
  void Pause();
  void Resume();
  // Every renderer below the pet, inactive objects included.
  void SetVisible(bool _visible);
  void SetColor(const engine::Color& _color);
  void SetColorCO(const engine::Color& _from, const engine::Color& _to, float _seconds);
  engine::GameObject* GetEffectPosGO(eSkillEffectPos _pos) const;
};

class ISkillPerformance {
 public:
  // Copies the shared context (room, our-flag, caster, the shared target list, holder, instance);
  // the start time is set by the step from its record.
  explicit ISkillPerformance(const SkillPerformanceInfo& _info);
  virtual ~ISkillPerformance() = default;

  virtual void Finished();
  virtual void Run() {}
  virtual void Performance();

  eSkillPerformanceState GetCurrentPerformanceState() const { return currentState; }
  float GetPerformanceTime() const { return performanceInfo.performanTime; }
  // The pets of the position type (the other side's performance swaps caster and target); sets
  // the finish count to how many were selected.
  std::vector<SkillPetInfo> GetPetObjectByPosType(eSkillEffectPosType _type);
  // The same selection as bare objects (no animator lookups), for steps that select every frame;
  // valid until the next call.
  const std::vector<engine::GameObject*>& PickPetObjects(eSkillEffectPosType _type);

  // What the replay prints: the step's kind and what it did so far.
  virtual std::string KindName() const = 0;
  const std::vector<std::string>& Acts() const { return acts; }
  const std::vector<std::string>& ActedOn() const { return actedOn; }
  std::int32_t GetTotalFinishCount() const { return totalFinishCount; }

 protected:
  // Sets the start time: now plus the record's offset.
  void SetStartOffset(float _time);
  void Act(std::string _what) { acts.push_back(std::move(_what)); }
  // Lists an object the step acted on without selecting pets (effect points, the scene).
  void NoteActedOn(const std::string& _name);

  eSkillPerformanceState currentState = eSkillPerformanceState::eSPS_UnPerformance;
  SkillPerformanceInfo performanceInfo;
  std::int32_t totalFinishCount = 1;

 private:
  std::vector<std::string> acts;
  std::vector<std::string> actedOn;
  std::vector<engine::GameObject*> picked;
  std::vector<engine::ObjectRef<engine::GameObject>> noted;  // the last pick whose names were listed
};

// The name the replay gives a position type ("caster", "targets", ...).
std::string SkillEffectPosTypeName(eSkillEffectPosType _type);
