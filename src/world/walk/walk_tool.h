#pragma once
// Stateless questions about the local player's surroundings: the scene object of a kind within
// reach of a point, and the pet area and fish row a point lies in (current scene only).
#include <cstdint>

#include "engine/core/math.h"
#include "world/objects/e_game_object_type.h"

class SceneObject;
class SceneConfig;

class WalkTool {
 public:
  // The nearest object of the kind within its reach of the position (horizontal distance, the
  // reach circle included); of equal distances the first in the manager's order. Null for none.
  static SceneObject* GetPlayerNearstSceneObject(eGameObjectType _type, engine::Vector3 _pos);
  // `AreaId` of the first pet area row of the current scene containing the position, or 0.
  static std::uint32_t GetPosPetAreaId(engine::Vector3 _pos);
  static std::uint32_t GetCurPetAreaId();
  // `ID` of the first fish area row (areas in table order, rows in list order) containing it, or 0.
  static std::uint32_t GetPosFishCfgId(engine::Vector3 _pos);
  static std::uint32_t GetCurFishCfgId();

  // The same lookups over a given scene row (null gives 0).
  static std::uint32_t GetPetAreaId(const SceneConfig* _scene, engine::Vector3 _pos);
  static std::uint32_t GetFishCfgId(const SceneConfig* _scene, engine::Vector3 _pos);
};
