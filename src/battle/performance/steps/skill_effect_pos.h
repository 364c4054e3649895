#pragma once
// Where a performance puts its effects: the body points of the pets a position type selects, or a
// point of the battle scene's "BattleSceneEffectPos" for the scene types, seen from the side whose
// performance it is. Never changes a step's finish count. Main thread only.
#include <vector>

#include "battle/performance/skill_performance_info.h"

namespace engine {
class GameObject;
}

class SkillEffectPos {
 public:
  // A new list; empty when nothing is found (a scene without the named points logs once).
  static std::vector<engine::GameObject*> GetEffectPos(const SkillPerformanceInfo& _info, eSkillEffectPosType _type,
                                                       eSkillEffectPos _pos);
};

// "<pet> <point>" or "scene <side>/<point>" for the replay.
const char* SkillEffectPosName(eSkillEffectPos _pos);
