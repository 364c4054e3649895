/*
 * Each builder fills one row and adds it to the global table of its config manager, so the code
 * under test finds it by its usual lookups. Order matters: a scene and the AreaPet rows come
 * first, then the areas that link them, since PetArea and FishArea look the rows up at once.
 * Caught and MapInfo instead build a protobuf message and pass it to ReceiveRecord, so player
 * state arrives as a server record.
 */
#pragma once
// Small map tables built in code for the map tests: scenes with pet areas and fish areas and
// their pets, world maps over them, species rows, and the pet dex and map records the server
// would push.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "proto/pet_dex.pb.h"
#include "world/walk/walk_test_support.h"

namespace map_test {

inline void Species(std::int32_t id, ePetRank rank, std::uint32_t sum, std::vector<ePetAttributeType> types = {ePetAttributeType::ePAT_Normal}) {
  auto row = std::make_shared<PetConfig>();
  row->ID = id;
  row->Rank = rank;
  row->SumValue = sum;
  row->Type = std::move(types);
  row->Name = "Species" + std::to_string(id);
  PetConfigMgr::Instance().config.Add(id, row);
}

// The returned row is the one held by the table, so areas added to it later show up in lookups by
// id. Without an asset name, id 102 gets "Scene_102".
inline std::shared_ptr<SceneConfig> Scene(std::int32_t id, bool miniMap = true, std::string asset = "") {
  auto scene = std::make_shared<SceneConfig>();
  scene->ID = id;
  scene->IsMiniMap = miniMap;
  scene->Scene = asset.empty() ? "Scene_" + std::to_string(id) : asset;
  scene->BoundSize = engine::Vector3(100.0f, 10.0f, 100.0f);
  scene->BoundCenter = engine::Vector3(50.0f, 0.0f, 50.0f);
  scene->FlyPosition = engine::Vector3(0.0f, 2.0f, 0.0f);
  SceneConfigMgr::Instance().config.Add(id, scene);
  return scene;
}

// Rows are keyed by row id, so one pet may have several, such as rows 2 and 3 both for pet 14. The
// scene and area numbers alone link nothing: the row joins an area once PetArea or FishArea lists
// it.
inline std::shared_ptr<PetAreaPetConfig> AreaPet(std::uint32_t rowId, std::uint32_t scene, std::uint32_t area, std::uint32_t pet) {
  auto row = std::make_shared<PetAreaPetConfig>();
  row->ID = rowId;
  row->SceneId = scene;
  row->Area = area;
  row->PetId = pet;
  PetAreaPetConfigMgr::Instance().config.Add(rowId, row);
  return row;
}

// The corners run round the edge in x and z: Square(20, 0, 10) gives (20, 0), (30, 0), (30, 10),
// (20, 10).
inline Polygon2D Square(float x0, float z0, float size) {
  return Polygon2D({{x0, z0}, {x0 + size, z0}, {x0 + size, z0 + size}, {x0, z0 + size}});
}

// A pet area of the scene holding the pet rows given (ids of AreaPet rows made before).
inline std::shared_ptr<PetAreaConfig> PetArea(SceneConfig& scene, std::uint32_t rowId, std::uint32_t areaId, Polygon2D polygon,
                                              const std::vector<std::uint32_t>& petRows) {
  auto area = std::make_shared<PetAreaConfig>();
  area->ID = rowId;
  area->SceneId = static_cast<std::uint32_t>(scene.ID);
  area->AreaId = areaId;
  area->Polygon = std::move(polygon);
  for (std::uint32_t id : petRows) area->PetAreaPetCfgMgr.config.Add(id, PetAreaPetConfigMgr::Instance().GetSharedConfig(id));
  // The scene files the area under its area id, the global table under its row id. Area ids may
  // repeat between scenes, so row ids have to be unique across them.
  scene.PetAreaCfgMgr.config.Add(areaId, area);
  PetAreaConfigMgr::Instance().config.Add(rowId, area);
  return area;
}

inline std::shared_ptr<FishAreaConfig> FishArea(SceneConfig& scene, std::uint32_t rowId, std::uint32_t areaId, Polygon2D polygon,
                                                const std::vector<std::uint32_t>& petRows) {
  auto fish = std::make_shared<FishAreaConfig>();
  fish->ID = rowId;
  fish->SceneId = static_cast<std::uint32_t>(scene.ID);
  fish->AreaId = areaId;
  fish->Polygon = std::move(polygon);
  for (std::uint32_t id : petRows) fish->PetAreaPetCfgMgr.config.Add(id, PetAreaPetConfigMgr::Instance().GetSharedConfig(id));
  // Fish areas with the same area id share one group: the first call makes it and later ones
  // append. Two calls with area 1001 and rows 1 and 2 leave one group of two areas.
  if (auto* group = scene.FishAreaCfgMgr.config.Find(areaId)) {
    group->push_back(fish);
  } else {
    scene.FishAreaCfgMgr.config.Add(areaId, {fish});
  }
  FishAreaConfigMgr::Instance().config.Add(rowId, fish);
  return fish;
}

// Scene ids are stored unchecked, so a test can list 0 or an id without a row.
inline std::shared_ptr<WorldMapConfig> WorldMap(std::uint32_t id, std::vector<std::uint32_t> scenes,
                                                std::vector<std::int32_t> buildings = {}) {
  auto row = std::make_shared<WorldMapConfig>();
  row->ID = id;
  row->SceneName = "Map" + std::to_string(id);
  row->SceneId = std::move(scenes);
  row->BuildingType = std::move(buildings);
  WorldMapConfigMgr::Instance().config.Add(id, row);
  return row;
}

// Pet rows are kept as plain ids and not looked up here, so a test may name one that doesn't
// exist. Tests pass 0 for whichever of the two areas the row doesn't cover.
inline void HuntingDay(std::uint32_t rowId, std::uint32_t day, std::uint32_t petArea, std::uint32_t fishArea,
                       std::vector<std::uint32_t> petRows) {
  auto row = std::make_shared<HuntingDayAreaPetConfig>();
  row->Day = day;
  row->PetArea = petArea;
  row->FishArea = fishArea;
  row->PetAreaPetId = std::move(petRows);
  HuntingDayAreaPetConfigMgr::Instance().config.Add(rowId, row);
}

// The dex sync the server sends: each species caught.
inline void Caught(const std::vector<std::uint32_t>& species) {
  // Syncs add up in the tests: after {14, 20, 22}, a second call with {11, 18} leaves 14 caught.
  pb::MsgPetDexSync sync;
  for (std::uint32_t id : species) {
    pb::MsgPetDexInfo* info = sync.add_petdex();
    info->set_petid(id);
    info->set_iscatched(true);
    info->set_ismaled(false);
    info->set_isfemaled(false);
    info->set_isshiny(false);
  }
  ReceiveRecord(MSG_PETDEX_SYNC, sync);
}

// One map's entry in the sync. Setting claimed turns MapTool's reward checks false for that map;
// stars are sent in the order given, and an empty list sends none.
struct MapState {
  std::uint32_t id;
  bool open;
  bool claimed;
  std::vector<bool> stars;
};

inline void MapInfo(const std::vector<MapState>& maps) {
  pb::MsgMapItemInfoSync sync;
  for (const MapState& m : maps) {
    pb::MsgMapItemInfo* info = sync.add_iteminfos();
    info->set_mapid(m.id);
    info->set_isopen(m.open);
    info->set_isgetmaprwd(m.claimed);
    for (bool s : m.stars) info->add_isgetnpcstarrwd(s);
  }
  ReceiveRecord(MSG_MAP_ITEMINFO_SYNC, sync);
}

}  // namespace map_test
