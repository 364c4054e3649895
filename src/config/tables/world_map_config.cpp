/*
 * Fills the rows of the world-map, large-area, pet-area and bike tables from their text lines and
 * answers lookups over the loaded rows. The pet-area pet table has to be loaded before the
 * pet-area table, because an area row gathers its pets while it loads. Lookups by something other
 * than the row id walk the table in order. They return raw pointers into rows that the table holds
 * by shared pointer, so a caller that keeps one depends on the row staying alive.
 */
#include "config/tables/world_map_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/tables/pet_config.h"
#include "engine/log/log.h"

// The band is worked out once, here. It stays true because the class hands out its vertices by
// const reference only. The checks read the member, since the parameter has been moved from.
Polygon2D::Polygon2D(std::vector<engine::Vector2> _vertices) : vertices(std::move(_vertices)) {
  // No band when a y is not a number: its comparisons all fail, so nothing may be ruled out early.
  if (vertices.empty() || std::any_of(vertices.begin(), vertices.end(), [](const engine::Vector2& v) { return std::isnan(v.y); })) {
    // The band keeps its infinite defaults, so Contains goes on to test the edges.
    return;
  }
  // minmax_element needs a consistent ordering, which NaN would break, and its results are
  // dereferenced below, so both cases had to leave earlier.
  const auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                               [](const engine::Vector2& a, const engine::Vector2& b) { return a.y < b.y; });
  minY = low->y;
  maxY = high->y;
}

// This is the mean of the corners, not the centroid of the area: corners crowded on one side pull
// it that way, and for a concave outline it may lie outside.
engine::Vector2 Polygon2D::Center() const {
  HOTFIX_RET(Polygon2D, Center);
  // Without this the division below would be by zero.
  if (vertices.empty()) return engine::Vector2::zero();
  engine::Vector2 sum;
  for (const engine::Vector2& v : vertices) sum += v;
  return sum / static_cast<float>(vertices.size());
}

// Casts a ray from the point towards greater x and flips the answer at each edge it crosses. Take
// the L with corners (0,0), (4,0), (4,2), (2,2), (2,4), (0,4). From (1,1) the ray crosses only the
// edge at x = 4, so the point is inside. From (3,3) the edges at that height lie at x = 2 and x =
// 0, both behind it, so it is outside. A NaN coordinate gives false, because no crossing is
// counted.
bool Polygon2D::Contains(engine::Vector2 _point) const {
  HOTFIX_RET(Polygon2D, Contains, _point);
  if (vertices.size() < 3) return false;
  // Every edge's half-open test (a.y > y) != (b.y > y) fails at or above the top and below the bottom.
  if (_point.y >= maxY || _point.y < minY) return false;
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the closing edge from last to first is
  // tested too.
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    const engine::Vector2& a = vertices[i];
    const engine::Vector2& b = vertices[j];
    // Half-open on y, so a ray through a vertex counts the crossing once.
    if ((a.y > _point.y) != (b.y > _point.y)) {
      // The two ends lie on different sides of the point's y, so b.y - a.y cannot be zero.
      const float x = a.x + (_point.y - a.y) * (b.x - a.x) / (b.y - a.y);
      // Strictly less: at height 1 in the L above, a point on the left side x = 0 is inside and
      // one on the right side x = 4 is outside.
      if (_point.x < x) inside = !inside;
    }
  }
  return inside;
}

void WorldMapConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(WorldMapConfig, LoadByLine, _value);
  // The getters below take only a column name, so the base must be given the line before the first
  // of them runs. The other loaders here keep the same order.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneName = GetLangString("SceneName");
  ShowOrder = GetInt("ShowOrder");
  IsOpen = GetUInt("IsOpen") != 0;
  SceneId = GetList<uint32_t>("SceneId");
  IsCanFly = GetUInt("IsCanFly") != 0;
  SceneDesc = GetLangString("SceneDesc");
  FlySceneId = GetUInt("FlySceneId");
  FlyPosition = GetVector3("FlyPosition");
  BuildingType = GetList<int32_t>("BuildingType");
  NpcStar = GetList<uint32_t>("NpcStar");
  NpcGetGold = GetList<uint32_t>("NpcGetGold");
  NpcGetDiamond = GetList<uint32_t>("NpcGetDiamond");
  // A cell "1,2" becomes one inner list {1, 2}. An empty cell fails the load, whereas an empty
  // GetItem cell is just an empty list.
  NpcItem = GetListList<uint32_t>("NpcItem");
  NpcItemNumber = GetListList<uint32_t>("NpcItemNumber");
  GetGold = GetUInt("GetGold");
  GetDiamond = GetUInt("GetDiamond");
  // GetItem and ItemNumber belong together by position. Their lengths are not compared while
  // loading, only in GetRewardItemList.
  GetItem = GetList<uint32_t>("GetItem");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

// A scene listed twice gives its first position: with "5;7;5", scene 5 is at 0.
int32_t WorldMapConfig::GetSceneIdIndex(uint32_t _sceneCfgId) const {
  HOTFIX_RET(WorldMapConfig, GetSceneIdIndex, _sceneCfgId);
  const auto it = std::find(SceneId.begin(), SceneId.end(), _sceneCfgId);
  return it == SceneId.end() ? -1 : static_cast<int32_t>(it - SceneId.begin());
}

// Zero gold or diamonds add no entry. Items are paired with counts by index: items 3001;3002 with
// counts 2;1 give two of 3001 and one of 3002. Surplus counts are ignored.
std::vector<RewardItem> WorldMapConfig::GetRewardItemList() const {
  HOTFIX_RET(WorldMapConfig, GetRewardItemList);
  std::vector<RewardItem> list;
  if (GetGold != 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0u, GetGold, 0u);
  if (GetDiamond != 0) list.emplace_back(eRewardItemType::eRTT_Diamond, 0u, GetDiamond, 0u);
  for (std::size_t i = 0; i < GetItem.size(); ++i) {
    // Items 3001;3002 with the single count 1 throw at i = 1, and the entries built so far are
    // lost with the list.
    if (i >= ItemNumber.size()) {
      throw ConfigError("world map " + std::to_string(ID) + " has no count for item " + std::to_string(GetItem[i]));
    }
    list.emplace_back(eRewardItemType::eRTT_Item, GetItem[i], ItemNumber[i], 0u);
  }
  return list;
}

void LargeAreaConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LargeAreaConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  LargeAreaId = GetUInt("LargeAreaId");
  SceneId = GetList<uint32_t>("SceneId");
}

void LargeAreaConveyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LargeAreaConveyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  FromLargeAreaId = GetUInt("FromLargeAreaId");
  ToLargeAreaId = GetUInt("ToLargeAreaId");
  SceneId = GetUInt("SceneId");
  Position = GetVector3("Position");
}

void PetAreaPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAreaPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  Area = GetUInt("Area");
  Weight = GetInt("Weight");
  PetId = GetUInt("PetId");
  RodParam = GetUInt("RodParam");
  // A table without the DropItem and DropNumber columns still loads, with 0 for both.
  DropItem = GetValue<uint32_t>("DropItem").value_or(0);
  DropNumber = GetValue<uint32_t>("DropNumber").value_or(0);
}

const PetConfig* PetAreaPetConfig::GetPetConfig() const {
  HOTFIX_RET(PetAreaPetConfig, GetPetConfig);
  // The pet table is keyed by signed ids.
  if (!std::in_range<int32_t>(PetId)) return nullptr;
  // Looked up anew at each call, so the result depends on the pet table being loaded by then. The
  // range check above matters for the cast: 3000000000 would otherwise turn into a negative id.
  return PetConfigMgr::Instance().GetConfig(static_cast<int32_t>(PetId));
}

Polygon2D ReadPolygonPoints(const std::vector<std::string>& points, std::string_view table, uint32_t rowId) {
  std::vector<engine::Vector2> vertices;
  vertices.reserve(points.size());
  for (const std::string& point : points) {
    const std::string_view s = point;
    const std::size_t a = s.find(',');
    if (a == std::string_view::npos) continue;
    const std::size_t b = s.find(',', a + 1);
    // Exactly two commas are accepted: "1,2" has one and "1,0,2,9" has three, and both are dropped
    // without a log line.
    if (b == std::string_view::npos || s.find(',', b + 1) != std::string_view::npos) continue;
    const std::optional<float> x = StringTool::TryParseFloat(StringTool::Trim(s.substr(0, a)));
    // The middle part lies between the commas: in "3,0,4" a is 1 and b is 3, so one character is
    // taken from position 2. The height is dropped later but still has to read as a number.
    const std::optional<float> y = StringTool::TryParseFloat(StringTool::Trim(s.substr(a + 1, b - a - 1)));
    const std::optional<float> z = StringTool::TryParseFloat(StringTool::Trim(s.substr(b + 1)));
    if (!x || !y || !z) {
      ELOG_WARN("table {} row {}: polygon point '{}' is not three numbers; skipped", table, rowId, point);
      continue;
    }
    vertices.emplace_back(*x, *z);
  }
  // Skipped points may leave fewer than three vertices, and such an area contains no point.
  return Polygon2D(std::move(vertices));
}

void PetAreaConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAreaConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  AreaId = GetUInt("AreaId");
  // ID is read before this, as the warning about an unreadable point names the row.
  Polygon = ReadPolygonPoints(GetList<std::string>("PolygonPoint"), "petarea", ID);
  EnterEffectId = GetInt("EnterEffectId");
  FightSceneResource = GetString("FightSceneResource");
  ScenePetMap = GetString("ScenePetMap");
  // Needs SceneId and AreaId from above. The area shares the pet rows instead of copying them, and
  // takes the pet table as it stands now: pets loaded afterwards do not appear here until the area
  // is loaded again.
  for (const auto& [id, pet] : PetAreaPetConfigMgr::Instance().config) {
    if (pet->SceneId == SceneId && pet->Area == AreaId) PetAreaPetCfgMgr.config.Add(id, pet);
  }
}

void BikeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(BikeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Name = GetLangString("Name");
  // The number is cast as it is, so 2 becomes eRT_SkateBoard. Rank below goes through the enum's
  // entries and takes a name or a number.
  RideType = static_cast<eRideType>(GetUInt("RideType"));
  Rank = GetRequiredValue<eItemRank>("Rank");
  Model = GetString("Model");
  CostDiamond = GetUInt("CostDiamond");
  SaleNumber = GetUInt("SaleNumber");
  Atlas = GetInt("Atlas");
  Description = GetLangString("Description");
  IsSell = GetInt("IsSell") != 0;
  AtyTypeOpen = GetUInt("AtyTypeOpen");
  AtyNumberOpen = GetUInt("AtyNumberOpen");
}

// If rows 2 and 3 both list scene 12, the answer is row 2, so the order of rows in the table
// matters.
const WorldMapConfig* WorldMapConfigMgr::GetConfigBySceneId(uint32_t _sceneId) const {
  HOTFIX_RET(WorldMapConfigMgr, GetConfigBySceneId, _sceneId);
  for (const auto& [id, row] : config) {
    if (row->GetSceneIdIndex(_sceneId) >= 0) return row.get();
  }
  return nullptr;
}

// 0 stands for no row, so a row with ID 0 could not be told apart from a miss.
uint32_t WorldMapConfigMgr::GetIDBySceneId(uint32_t _sceneId) const {
  HOTFIX_RET(WorldMapConfigMgr, GetIDBySceneId, _sceneId);
  const WorldMapConfig* row = GetConfigBySceneId(_sceneId);
  return row == nullptr ? 0u : row->ID;
}

const LargeAreaConfig* LargeAreaConfigMgr::GetCfgBySceneId(uint32_t _sceneId) const {
  HOTFIX_RET(LargeAreaConfigMgr, GetCfgBySceneId, _sceneId);
  for (const auto& [id, row] : config) {
    if (std::find(row->SceneId.begin(), row->SceneId.end(), _sceneId) != row->SceneId.end()) return row.get();
  }
  return nullptr;
}

// Direction counts: a way from 1 to 2 does not answer for 2 to 1. Of several rows with the same
// pair, the first is returned.
const LargeAreaConveyConfig* LargeAreaConveyConfigMgr::GetCfgByFromAndToLargeAreaId(uint32_t _fromLargeAreaId,
                                                                                    uint32_t _toLargeAreaId) const {
  HOTFIX_RET(LargeAreaConveyConfigMgr, GetCfgByFromAndToLargeAreaId, _fromLargeAreaId, _toLargeAreaId);
  for (const auto& [id, row] : config) {
    if (row->FromLargeAreaId == _fromLargeAreaId && row->ToLargeAreaId == _toLargeAreaId) return row.get();
  }
  return nullptr;
}

std::vector<const LargeAreaConveyConfig*> LargeAreaConveyConfigMgr::GetAllLargeAreaConveyCfg(uint32_t _largeAreaId) const {
  HOTFIX_RET(LargeAreaConveyConfigMgr, GetAllLargeAreaConveyCfg, _largeAreaId);
  std::vector<const LargeAreaConveyConfig*> list;
  for (const auto& [id, row] : config) {
    if (row->FromLargeAreaId == _largeAreaId) list.push_back(row.get());
  }
  return list;
}

// The search through the short result list drops repeats while keeping table order: a pet in
// scenes 3, 1 and 3 gives {3, 1}.
std::vector<uint32_t> PetAreaPetConfigMgr::GetSceneIdListByPetId(uint32_t _petId) const {
  HOTFIX_RET(PetAreaPetConfigMgr, GetSceneIdListByPetId, _petId);
  std::vector<uint32_t> scenes;
  for (const auto& [id, row] : config) {
    if (row->PetId == _petId && std::find(scenes.begin(), scenes.end(), row->SceneId) == scenes.end()) {
      scenes.push_back(row->SceneId);
    }
  }
  return scenes;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, BikeConfig);
// These lines pair with the CONFIG_OWN_TABLE_EXTERN lines in the header, with the same manager,
// key and row types.
CONFIG_OWN_TABLE_INSTANCE(WorldMapConfigMgr, uint32_t, WorldMapConfig);
CONFIG_OWN_TABLE_INSTANCE(LargeAreaConfigMgr, uint32_t, LargeAreaConfig);
CONFIG_OWN_TABLE_INSTANCE(LargeAreaConveyConfigMgr, uint32_t, LargeAreaConveyConfig);
CONFIG_OWN_TABLE_INSTANCE(PetAreaPetConfigMgr, uint32_t, PetAreaPetConfig);
CONFIG_OWN_TABLE_INSTANCE(PetAreaConfigMgr, uint32_t, PetAreaConfig);
