/*
 * Carries the input of the steps: each timed struct is copied into a step object, which takes Time
 * as its start offset and reads the other fields once it performs. The structs hold values only
 * and know nothing of the steps. Those with a Time are the alternatives of SkillStepRecord;
 * SkillPetSpeficMove has none and stays outside that variant.
 */
#pragma once
// The authored step records of a skill performance template, with their defaults, and the
// special moves that sit on pet models. Plain data.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/performance/skill_performance_info.h"
#include "engine/core/math.h"

struct SkillEffectInfo {
  float Time = 0.0f;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_Caster;
  eSkillEffectPos EffectPos = eSkillEffectPos::eSEP_Center;
  std::optional<std::string> EffectFolder;
  // Absent and empty differ in the labels: an absent name repeats the folder, an empty one leaves
  // nothing after the slash. The pool is passed an empty string for both.
  std::optional<std::string> EffectName;
  bool IsRotate = false;
  // Applied after IsRotate, so when the targeter has a hit point, looking at it replaces the half
  // turn.
  bool IsFaceTarget = false;
  bool IsFollowPet = false;
};

struct SkillFlyEffectInfo {
  float Time = 0.0f;
  float Delay = 0.0f;
  std::optional<std::string> EffectFolder;
  std::optional<std::string> EffectName;
  eSkillEffectPosType StartEffectPosType = eSkillEffectPosType::eSEPT_Caster;
  eSkillEffectPos StartEffectPos = eSkillEffectPos::eSEP_Center;
  eSkillEffectPosType EndEffectPosType = eSkillEffectPosType::eSEPT_Caster;
  eSkillEffectPos EndEffectPos = eSkillEffectPos::eSEP_Center;
  // Flight time without Delay. Speed is the distance over it, so 6 units in 2 s gives 3 units per
  // second; zero or less puts the effect on its target in its first moving frame.
  float Duration = 1.0f;
  bool IsRotate = false;
  bool IsFaceTarget = false;
};

struct SkillPetBodyMoveInfo {
  float Time = 0.0f;
  eSkillPetAnimateType PetAnimateType = eSkillPetAnimateType::eSPAT_Body;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  std::optional<std::string> AnimName;
};

struct SkillPetColorInfo {
  float Time = 0.0f;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  engine::Color TargetColor = engine::Color::white();
  float ToColorDuration = 0.0f;
  float BackColorDuration = 0.0f;
  float LastTime = 0.0f;
};

struct SkillPetStopInfo {
  float Time = 0.0f;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  float LastTime = 0.0f;
};

struct SkillPetVisibleInfo {
  float Time = 0.0f;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  bool Visible = false;
};

struct SkillNoShowSceneInfo {
  float Time = 0.0f;
  float TotalTime = 0.0f;
};

struct SkillCameraEffectInfo {
  float Time = 0.0f;
  std::optional<std::string> EffectFolder;
  std::optional<std::string> EffectName;
};

struct SkillCameraMoveInfo {
  float Time = 0.0f;
  std::string TriggerName;  // empty by default, not absent
};

struct SkillCameraPositionInfo {
  float Time = 0.0f;
  // None is an order of its own here: it sends the camera back to its rest position.
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  eSkillEffectPos EffectPos = eSkillEffectPos::eSEP_Center;
};

struct SkillCameraShakeInfo {
  float Time = 0.0f;
  float DistanceX = 0.0f;
  float DistanceY = 0.0f;
  float DistanceZ = 0.0f;
  float RotationX = 0.0f;
  float RotationY = 0.0f;
  float RotationZ = 0.0f;
  float RotationW = 0.0f;
  // Must be above zero for a shake; otherwise the step completes without one.
  float ShakeSpeed = 0.0f;
  float DecreaseMultiplier = 0.0f;
  std::int32_t ShakeNumber = 0;
  std::int32_t LoopTimes = 0;
};

// On a pet model: the body trigger used instead of a step's for one template instance name and
// one step position type.
struct SkillPetSpeficMove {
  std::optional<std::string> SkillName;
  eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
  std::optional<std::string> BodyAnimName;
};
