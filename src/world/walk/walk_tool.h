#pragma once
// Stateless questions about the local player's surroundings: the scene object of a kind within
// reach of a point, and the pet area and fish row a point lies in (current scene only).
#include <cstdint>
#include <vector>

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

  // The conveys to take from the scene to the target scene, in walking order, appended to the list;
  // false for no route. Depth first in table order: the first route found, not the shortest. A
  // convey already on the route, one back to the previous scene and one within the scene are
  // skipped; on the first call (empty list, previous 0) a direct convey anywhere in the table wins.
  static bool CaculateScenePath(std::int32_t _sceneId, std::int32_t _targetSceneId, std::vector<std::int32_t>& _conveyIds,
                                std::int32_t _lastSceneId);
  // The same over the crossings between large areas (their row ids).
  static bool CaculateLargeAreaConveyPath(std::uint32_t _fromLargeAreaId, std::uint32_t _toLargeAreaId,
                                          std::vector<std::uint32_t>& _conveyIds, std::uint32_t _lastLargeAreaId);

  // The same lookups over a given scene row (null gives 0).
  static std::uint32_t GetPetAreaId(const SceneConfig* _scene, engine::Vector3 _pos);
  static std::uint32_t GetFishCfgId(const SceneConfig* _scene, engine::Vector3 _pos);
};
