#pragma once
// The context of one skill performance, and the enumerations its records use. One copy per step:
// the step's own start time sits in its copy, the target list is shared by every step of one
// performance (a target selection may shorten it for all).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "pet/tools/pet_tool.h"

class FightRoom;
class FightingResrouceMono;
namespace engine {
class GameObject;
}

enum class eSkillEffectPosType : std::int32_t {
  eSEPT_None = -1,
  eSEPT_Caster = 1,
  eSEPT_Targeter = 2,
  eSEPT_CasterCamp = 3,
  eSEPT_TargeterCamp = 4,
  eSEPT_SceneMiddle = 10,
  eSEPT_SceneSelf = 11,
  eSEPT_SceneEnemy = 12,
};

// eSkillEffectPos (eSEP_Origin 0 .. eSEP_Surge 9) is the pet tool's body-point enumeration.

enum class eSkillPerformanceState : std::int32_t {
  eSPS_UnPerformance = 0,
  eSPS_InPerformancing = 1,
  eSPS_Finished = 2,
};

enum class eSkillPetAnimateType : std::int32_t {
  eSPAT_Model = 1,
  eSPAT_Body = 2,
};

// Whether the number names a member (authored records arrive as numbers).
bool IsSkillEffectPosType(std::int32_t _value);
bool IsSkillEffectPos(std::int32_t _value);
bool IsSkillPetAnimateType(std::int32_t _value);

using SharedObjectList = std::shared_ptr<std::vector<engine::ObjectRef<engine::GameObject>>>;

class SkillPerformanceInfo {
 public:
  SkillPerformanceInfo() = default;
  // An absent target list becomes a new empty one.
  SkillPerformanceInfo(FightRoom* _fightRoom, engine::GameObject* _casterPetObject, bool _isOurPerformance,
                       SharedObjectList _targetPetObjectList);

  FightRoom* fightRoom = nullptr;
  engine::ObjectRef<engine::GameObject> casterPetObject;
  bool isOurPerformance = false;
  SharedObjectList targetPetObjectList;
  float performanTime = 0.0f;
  FightingResrouceMono* fightingResMono = nullptr;
  engine::ObjectRef<engine::GameObject> performanceGO;
};
