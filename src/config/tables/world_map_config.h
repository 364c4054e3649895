#pragma once
// The world's larger structure and its wild pets: world-map entries with their rewards, large
// areas and the ways between them, pet areas (ground polygons where wild pets are met) with the
// pets of each area, and the bikes.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_item.h"
#include "config/tables/own_config_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class PetConfig;

// A simple polygon in the ground plane.
class Polygon2D {
 public:
  Polygon2D() = default;
  explicit Polygon2D(std::vector<engine::Vector2> _vertices);

  const std::vector<engine::Vector2>& Vertices() const { return vertices; }
  // The mean of the vertices (zero for an empty polygon).
  engine::Vector2 Center() const;
  // Even-odd rule; a polygon of fewer than three vertices contains nothing.
  bool Contains(engine::Vector2 _point) const;

 private:
  std::vector<engine::Vector2> vertices;
  // The vertices' band on y: a point outside it crosses no edge, so the walk's many area tests
  // of a step mostly end here.
  float minY = -std::numeric_limits<float>::infinity();
  float maxY = std::numeric_limits<float>::infinity();
};

// The points "x,y,z" of a "PolygonPoint" cell as ground vertices (x, z). A point of other than
// three parts is skipped; one whose parts are not all numbers is skipped with a line naming the
// table and row, and the rest of the polygon is kept.
Polygon2D ReadPolygonPoints(const std::vector<std::string>& points, std::string_view table, uint32_t rowId);

enum class eMapBuildingType : int32_t {
  eMBT_Home = 1,
  eMBT_JLCenter = 2,
  eMBT_ItemStore = 3,
  eMBT_Gym = 4,
  eMBT_ClothingShop = 5,
  eMBT_BarberShop = 6,
  eMBT_TMStore = 7,
  eMBT_HuntingField = 8,
  eMBT_StreamShip = 9,
  eMBT_Cave = 10,
  eMBT_AreaLeague = 11,
  eMBT_PvpLeague = 12,
  eMBT_EggHatch = 13,
  eMBT_BikeStore = 14,
};

class WorldMapConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Position of the scene in SceneId counted from 0, or -1.
  int32_t GetSceneIdIndex(uint32_t _sceneCfgId) const;
  // Gold, diamonds, then the items; throws ConfigError when a count is missing.
  std::vector<RewardItem> GetRewardItemList() const;

  uint32_t ID = 0;
  std::optional<std::string> SceneName = std::string();
  int32_t ShowOrder = 0;
  bool IsOpen = false;
  std::vector<uint32_t> SceneId;
  bool IsCanFly = false;
  std::optional<std::string> SceneDesc;
  uint32_t FlySceneId = 0;
  engine::Vector3 FlyPosition;
  std::vector<int32_t> BuildingType;
  std::vector<uint32_t> NpcStar;
  std::vector<uint32_t> NpcGetGold;
  std::vector<uint32_t> NpcGetDiamond;
  std::vector<std::vector<uint32_t>> NpcItem;
  std::vector<std::vector<uint32_t>> NpcItemNumber;
  uint32_t GetGold = 0;
  uint32_t GetDiamond = 0;
  std::vector<uint32_t> GetItem;
  std::vector<uint32_t> ItemNumber;
};

class LargeAreaConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override { return "LargeAreaId"; }

  uint32_t LargeAreaId = 0;
  std::vector<uint32_t> SceneId;
};

class LargeAreaConveyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t FromLargeAreaId = 0;
  uint32_t ToLargeAreaId = 0;
  uint32_t SceneId = 0;
  engine::Vector3 Position;
};

class PetAreaPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The species row of PetId, or null.
  const PetConfig* GetPetConfig() const;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  uint32_t Area = 0;
  int32_t Weight = 0;
  uint32_t PetId = 0;
  uint32_t RodParam = 0;
  // What the pet leaves to the player who beats it (0: nothing); read by the game server.
  uint32_t DropItem = 0;
  uint32_t DropNumber = 0;
};

// An index of pet-area pets by their row id; the pet-area (or fish-area) row that owns it fills it.
class PetAreaPetConfigDict {
 public:
  const PetAreaPetConfig* GetConfig(uint32_t key) const {
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<uint32_t, std::shared_ptr<const PetAreaPetConfig>> config;
  bool isFishArea = false;
};

class PetAreaConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  uint32_t AreaId = 0;
  Polygon2D Polygon;
  int32_t EnterEffectId = 0;
  std::optional<std::string> FightSceneResource;
  std::optional<std::string> ScenePetMap;
  // The pets of the pet-area pet table standing in this area, gathered while the row loads.
  PetAreaPetConfigDict PetAreaPetCfgMgr;
};

// A scene's pet areas by their area id; the scene row fills it.
class PetAreaConfigDict {
 public:
  const PetAreaConfig* GetConfig(uint32_t key) const {
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<uint32_t, std::shared_ptr<const PetAreaConfig>> config;
};

enum class eRideType : uint32_t {
  eRT_Bike = 1,
  eRT_SkateBoard = 2,
};

enum class eItemRank : int32_t {
  eIR_White = 1,
  eIR_Green = 2,
  eIR_Blue = 3,
  eIR_Purple = 4,
  eIR_Orange = 5,
};

template <>
struct EnumNames<eItemRank> {
  using E = eItemRank;
  static constexpr EnumEntry<E> entries[] = {
      {"eIR_White", E::eIR_White}, {"eIR_Green", E::eIR_Green},   {"eIR_Blue", E::eIR_Blue},
      {"eIR_Purple", E::eIR_Purple}, {"eIR_Orange", E::eIR_Orange},
  };
};

class BikeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  std::optional<std::string> Name;
  eRideType RideType = eRideType::eRT_Bike;
  eItemRank Rank{};
  std::optional<std::string> Model;
  uint32_t CostDiamond = 0;
  uint32_t SaleNumber = 0;
  int32_t Atlas = 0;
  std::optional<std::string> Description;
  bool IsSell = false;
  uint32_t AtyTypeOpen = 0;
  uint32_t AtyNumberOpen = 0;
};

CONFIG_OWN_TABLE_EXTERN(WorldMapConfigMgr, uint32_t, WorldMapConfig);
class WorldMapConfigMgr : public OwnConfigMgr<WorldMapConfigMgr, uint32_t, WorldMapConfig> {
 public:
  void Init() { LoadTable("worldmap", "worldmap"); }
  // The first row in table order that lists the scene.
  const WorldMapConfig* GetConfigBySceneId(uint32_t _sceneId) const;
  uint32_t GetIDBySceneId(uint32_t _sceneId) const;
};

CONFIG_OWN_TABLE_EXTERN(LargeAreaConfigMgr, uint32_t, LargeAreaConfig);
class LargeAreaConfigMgr : public OwnConfigMgr<LargeAreaConfigMgr, uint32_t, LargeAreaConfig> {
 public:
  void Init() { LoadTable("scene/largearea", "largearea"); }
  const LargeAreaConfig* GetCfgBySceneId(uint32_t _sceneId) const;
};

CONFIG_OWN_TABLE_EXTERN(LargeAreaConveyConfigMgr, uint32_t, LargeAreaConveyConfig);
class LargeAreaConveyConfigMgr : public OwnConfigMgr<LargeAreaConveyConfigMgr, uint32_t, LargeAreaConveyConfig> {
 public:
  void Init() { LoadTable("scene/largeareaconvey", "largeareaconvey"); }
  const LargeAreaConveyConfig* GetCfgByFromAndToLargeAreaId(uint32_t _fromLargeAreaId, uint32_t _toLargeAreaId) const;
  // Every way out of the large area, in table order.
  std::vector<const LargeAreaConveyConfig*> GetAllLargeAreaConveyCfg(uint32_t _largeAreaId) const;
};

CONFIG_OWN_TABLE_EXTERN(PetAreaPetConfigMgr, uint32_t, PetAreaPetConfig);
class PetAreaPetConfigMgr : public OwnConfigMgr<PetAreaPetConfigMgr, uint32_t, PetAreaPetConfig> {
 public:
  void Init() { LoadTable("scene/petareapet", "petareapet"); }
  // The scenes the pet stands in, each once, in order of first appearance.
  std::vector<uint32_t> GetSceneIdListByPetId(uint32_t _petId) const;
};

CONFIG_OWN_TABLE_EXTERN(PetAreaConfigMgr, uint32_t, PetAreaConfig);
class PetAreaConfigMgr : public OwnConfigMgr<PetAreaConfigMgr, uint32_t, PetAreaConfig> {
 public:
  void Init() { LoadTable("scene/petarea", "petarea"); }
};

using BikeConfigMgr = ConfigMgrTemplate<uint32_t, BikeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, BikeConfig);
