/*
 * Answers where a position lies and how to get from one place to another: the nearest object in
 * reach, the pet or fishing area under a point, and routes between scenes or large areas. Nothing
 * is kept between calls; answers come from the config tables, the object manager and the current
 * scene host. The shorter area queries fill in the current scene or the player's position and pass
 * on to the full ones. Both route searches share one depth-first template and differ only in how
 * edges are read.
 */
#include "world/walk/walk_tool.h"

#include <algorithm>
#include <optional>

#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/transform.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_hosts.h"

// The result is a plain pointer still owned by the object manager, or null when nothing is in
// reach.
SceneObject* WalkTool::GetPlayerNearstSceneObject(eGameObjectType _type, engine::Vector3 _pos) {
  // Drops are many and still: the manager keeps their positions side by side.
  if (_type == eGOT_DropItem) return SceneObjectMgr::Instance().GetNearestDropInReach(_pos);
  const auto* objects = SceneObjectMgr::Instance().GetAllObjects(_type);
  if (objects == nullptr) return nullptr;
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  for (const auto& [id, object] : *objects) {
    if (object == nullptr) continue;
    const engine::GameObject* go = object->GetGameObject();
    if (go == nullptr) continue;
    const std::optional<float> reach = object->GetNearestReach();
    if (!reach) continue;
    // Uses the node's world position, so an object under a moved parent is measured where it
    // really stands. Height is ignored.
    const engine::Vector3 o = go->transform()->position();
    const float dx = _pos.x - o.x;
    const float dz = _pos.z - o.z;
    const float sq = dx * dx + dz * dz;
    // Squares are compared, so no root is needed, and an object exactly at its reach still counts:
    // 2.5 units away with reach 2.5 gives 6.25 against 6.25.
    if (sq > *reach * *reach) continue;
    if (best == nullptr || sq < bestSq) {
      best = object.get();
      bestSq = sq;
    }
  }
  return best;
}

// World x and z are the polygon's two axes. Where areas overlap, the first in table order wins; 0
// stands for no area as well as no scene.
std::uint32_t WalkTool::GetPetAreaId(const SceneConfig* _scene, engine::Vector3 _pos) {
  if (_scene == nullptr) return 0;
  for (const auto& [areaId, row] : _scene->PetAreaCfgMgr.config) {
    if (row->Polygon.Contains({_pos.x, _pos.z})) return row->AreaId;
  }
  return 0;
}

// An area can hold several rows, each with its own polygon, and the matching row's ID is returned,
// not the area's.
std::uint32_t WalkTool::GetFishCfgId(const SceneConfig* _scene, engine::Vector3 _pos) {
  if (_scene == nullptr) return 0;
  for (const auto& [areaId, rows] : _scene->FishAreaCfgMgr.config) {
    for (const auto& row : rows) {
      if (row->Polygon.Contains({_pos.x, _pos.z})) return row->ID;
    }
  }
  return 0;
}

std::uint32_t WalkTool::GetPosPetAreaId(engine::Vector3 _pos) {
  return GetPetAreaId(CurrentSceneHost::Instance().GetSceneConfig(), _pos);
}

std::uint32_t WalkTool::GetCurPetAreaId() {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  return player == nullptr ? 0 : GetPosPetAreaId(player->GetPosition());
}

std::uint32_t WalkTool::GetPosFishCfgId(engine::Vector3 _pos) {
  return GetFishCfgId(CurrentSceneHost::Instance().GetSceneConfig(), _pos);
}

std::uint32_t WalkTool::GetCurFishCfgId() {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  return player == nullptr ? 0 : GetPosFishCfgId(player->GetPosition());
}

namespace {

// Depth first over each node's edges in table order. `edgesOf` gives a node's edge list (none for
// a node without a row); `idOf` and `toOf` read an edge's id and the node it leads to.
template <class Id, class EdgesOf, class IdOf, class ToOf>
bool SearchRoute(Id _node, Id _target, std::vector<Id>& _route, Id _previous, const EdgesOf& edgesOf, const IdOf& idOf,
                 const ToOf& toOf) {
  const auto edges = edgesOf(_node);
  if (!edges) return false;
  // Only the outermost call, with no route and no previous node, looks for a direct edge first.
  // Deeper levels follow table order even when a direct edge comes later.
  if (_route.empty() && _previous == Id{}) {
    for (const auto& e : *edges) {
      if (toOf(e) == _target && toOf(e) != _node) {
        _route.push_back(idOf(e));
        return true;
      }
    }
  }
  for (const auto& e : *edges) {
    const Id to = toOf(e);
    if (to == _node || to == _previous) continue;
    const Id id = idOf(e);
    // Nodes may be visited again but an edge may not repeat within a route. Each level adds a new
    // edge, so rings such as 1, 2, 3, 1 come to an end.
    if (std::find(_route.begin(), _route.end(), id) != _route.end()) continue;
    _route.push_back(id);
    if (to == _target || SearchRoute(to, _target, _route, _node, edgesOf, idOf, toOf)) return true;
    // Takes the failed edge off again, so a search without result gives the route back as it was.
    _route.pop_back();
  }
  return false;
}

}  // namespace

bool WalkTool::CaculateScenePath(std::int32_t _sceneId, std::int32_t _targetSceneId, std::vector<std::int32_t>& _conveyIds,
                                 std::int32_t _lastSceneId) {
  // A scene without a row yields null, which the search takes as a dead end.
  const auto edgesOf = [](std::int32_t scene) {
    const SceneConfig* row = SceneConfigMgr::Instance().GetConfig(scene);
    return row != nullptr ? &row->ConveyCfgMgr.config : nullptr;
  };
  const auto idOf = [](const auto& e) { return e.second->ID; };
  const auto toOf = [](const auto& e) { return e.second->ToScene; };
  return SearchRoute(_sceneId, _targetSceneId, _conveyIds, _lastSceneId, edgesOf, idOf, toOf);
}

bool WalkTool::CaculateLargeAreaConveyPath(std::uint32_t _fromLargeAreaId, std::uint32_t _toLargeAreaId,
                                           std::vector<std::uint32_t>& _conveyIds, std::uint32_t _lastLargeAreaId) {
  const auto edgesOf = [](std::uint32_t area) {
    return std::optional(LargeAreaConveyConfigMgr::Instance().GetAllLargeAreaConveyCfg(area));
  };
  const auto idOf = [](const LargeAreaConveyConfig* e) { return e->ID; };
  const auto toOf = [](const LargeAreaConveyConfig* e) { return e->ToLargeAreaId; };
  return SearchRoute(_fromLargeAreaId, _toLargeAreaId, _conveyIds, _lastLargeAreaId, edgesOf, idOf, toOf);
}
