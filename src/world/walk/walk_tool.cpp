#include "world/walk/walk_tool.h"

#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_hosts.h"

SceneObject* WalkTool::GetPlayerNearstSceneObject(eGameObjectType _type, engine::Vector3 _pos) {
  const auto* objects = SceneObjectMgr::Instance().GetAllObjects(_type);
  if (objects == nullptr) return nullptr;
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  for (const auto& [id, object] : *objects) {
    if (object == nullptr || object->GetGameObject() == nullptr) continue;
    const std::optional<float> reach = object->GetNearestReach();
    if (!reach) continue;
    const engine::Vector3 o = object->GetPosition();
    const float dx = _pos.x - o.x;
    const float dz = _pos.z - o.z;
    const float sq = dx * dx + dz * dz;
    if (sq > *reach * *reach) continue;
    if (best == nullptr || sq < bestSq) {
      best = object.get();
      bestSq = sq;
    }
  }
  return best;
}

std::uint32_t WalkTool::GetPetAreaId(const SceneConfig* _scene, engine::Vector3 _pos) {
  if (_scene == nullptr) return 0;
  for (const auto& [areaId, row] : _scene->PetAreaCfgMgr.config) {
    if (row->Polygon.Contains({_pos.x, _pos.z})) return row->AreaId;
  }
  return 0;
}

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
