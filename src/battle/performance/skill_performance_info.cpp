/*
 * Checks which raw numbers are valid enum values and builds the context that steps copy.
 */
#include "battle/performance/skill_performance_info.h"

#include <utility>

#include "engine/core/game_object.h"

// The valid values have gaps: 0 and 5 to 9 are refused.
bool IsSkillEffectPosType(std::int32_t _value) {
  return _value == -1 || (_value >= 1 && _value <= 4) || (_value >= 10 && _value <= 12);
}

bool IsSkillEffectPos(std::int32_t _value) { return _value >= 0 && _value <= 9; }

bool IsSkillPetAnimateType(std::int32_t _value) { return _value == 1 || _value == 2; }

// A null target list is replaced by a new empty one, because PickPetObjects dereferences the list
// without a check.
SkillPerformanceInfo::SkillPerformanceInfo(FightRoom* _fightRoom, engine::GameObject* _casterPetObject, bool _isOurPerformance,
                                           SharedObjectList _targetPetObjectList)
    : fightRoom(_fightRoom),
      casterPetObject(_casterPetObject),
      isOurPerformance(_isOurPerformance),
      targetPetObjectList(_targetPetObjectList ? std::move(_targetPetObjectList)
                                               : std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>()) {}
