/*
 * Fills scene, convey, scene pet and scene position rows from table lines and answers lookups over
 * the loaded rows. While a scene row loads, it copies shared pointers to the conveys, NPCs, pet
 * areas and fish areas of its own scene into its dictionaries, so later lookups such as
 * IsConveyToSceneId need not search the global tables. Those dictionaries are a snapshot: rows
 * loaded into the other tables afterwards do not reach a scene that is already loaded.
 */
#include "config/tables/scene_config.h"
#include "core/util/hotfix_hook.h"

#include <cmath>
#include <utility>

#include "config/tables/fish_area_config.h"
#include "engine/log/log.h"

void ConveyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConveyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  SceneId = GetInt("SceneId");
  ToScene = GetInt("ToScene");
  ToPosition = GetVector3("ToPosition");
  BackPosition = GetVector3("BackPosition");
  CenterPosition = GetVector3("CenterPosition");
  const std::vector<float> a = GetList<float>("ConveyRect");
  // Guards the four reads below; extra numbers are accepted and ignored.
  if (a.size() < 4) throw ConfigError("column 'ConveyRect' needs four numbers");
  // The smaller x and y become the origin and the absolute differences the size, so the corner
  // order does not matter: 10;20;4;8 gives origin 4, 8 and size 6 by 12.
  ConveyRect = engine::Rect(std::min(a[0], a[2]), std::min(a[1], a[3]), std::fabs(a[0] - a[2]), std::fabs(a[1] - a[3]));
}

void SceneConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(SceneConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  // Must be set before GatherIndexes, which matches the rows of the other tables against it.
  ID = GetInt("ID");
  Name = GetLangString("Name");
  ShowName = GetLangString("ShowName");
  Scene = GetString("Scene");
  IsElite = GetInt("IsElite") != 0;
  EnterEffectId = GetInt("EnterEffectId");
  FightSceneResource = GetString("FightSceneResource");
  RegionType = GetRequiredValue<eRegionLogicType>("RegionType");
  SceneSound = GetString("SceneSound");
  IsMiniMap = GetInt("IsMiniMap") != 0;
  BoundSize = GetVector3("BoundSize");
  BoundCenter = GetVector3("BoundCenter");
  // Stopping here is not an error for the loader: the row stays in the table with FlyPosition at
  // its default and no fish areas.
  if (!GatherIndexes(_value.LineNumber())) return;
  FlyPosition = GetVector3("FlyPosition");
}

bool SceneConfig::GatherIndexes(uint32_t lineNumber) {
  for (const auto& [id, convey] : ConveyConfigMgr::Instance().config) {
    if (convey->SceneId == ID) ConveyCfgMgr.config.Add(id, convey);
  }
  for (const auto& [id, npc] : NpcConfigMgr::Instance().config) {
    if (npc->SceneId == ID) NpcCfgMgr.config.Add(id, npc);
  }
  for (const auto& [id, area] : PetAreaConfigMgr::Instance().config) {
    if (!std::cmp_equal(area->SceneId, ID)) continue;
    // The key is the area id, not the row id, and Add refuses a key already present, so the first
    // row in table order stays.
    if (!PetAreaCfgMgr.config.Add(area->AreaId, area)) {
      ELOG_WARN("table scene line {}: pet area {} repeats area id {} of scene {}; the scene row stops loading there",
                lineNumber, id, area->AreaId, ID);
      return false;
    }
  }
  GatherFishAreas();
  return true;
}

void SceneConfig::GatherFishAreas() {
  for (const auto& [id, area] : FishAreaConfigMgr::Instance().config) {
    // Compares by value across signed and unsigned types, so a negative scene id never matches a
    // large unsigned one.
    if (!std::cmp_equal(area->SceneId, ID)) continue;
    FishAreaConfigDict::List* list = FishAreaCfgMgr.config.Find(area->AreaId);
    // Set hands back the stored list, so the push below fills the dictionary's own copy.
    if (list == nullptr) list = &FishAreaCfgMgr.config.Set(area->AreaId, FishAreaConfigDict::List());
    list->push_back(area);
  }
}

bool SceneConfig::IsConveyToSceneId(int32_t _sceneId) const {
  HOTFIX_RET(SceneConfig, IsConveyToSceneId, _sceneId);
  for (const auto& [id, convey] : ConveyCfgMgr.config) {
    if (convey->ToScene == _sceneId) return true;
  }
  return false;
}

void ScenePetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ScenePetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetInt("SceneId");
  PetId = GetUInt("PetId");
  Position = GetVector3("Position");
  Rotation = GetVector3("Rotation");
  Scale = GetVector3("Scale");
  WalkSpeed = GetRequiredValue<float>("WalkSpeed");
  WalkRange = GetRequiredValue<float>("WalkRange");
  TalkRange = GetRequiredValue<float>("TalkRange");
  Talk = GetLangStrList("Talk");
  FightPlayerLevelLimit = GetUInt("FightPlayerLevelLimit");
  GymIdLimit = GetUInt("GymIdLimit");
  IsFight = GetUInt("IsFight") != 0;
  IsRotation = GetUInt("IsRotation") != 0;
}

void ScenePositionConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ScenePositionConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetInt("SceneId");
  Position = GetVector3("Position");
}

const SceneConfig* SceneConfigMgr::GetConfigByName(std::string_view _sceneName) const {
  HOTFIX_RET(SceneConfigMgr, GetConfigByName, _sceneName);
  for (const auto& [id, row] : config) {
    // A row whose asset is null equals no name, not even an empty one. The table keeps ownership
    // of the returned row.
    if (row->Scene == _sceneName) return row.get();
  }
  return nullptr;
}

std::vector<const ScenePetConfig*> ScenePetConfigMgr::GetScenePetConfigList(uint32_t _sceneId) const {
  HOTFIX_RET(ScenePetConfigMgr, GetScenePetConfigList, _sceneId);
  std::vector<const ScenePetConfig*> list;
  for (const auto& [id, row] : config) {
    if (std::cmp_equal(row->SceneId, _sceneId)) list.push_back(row.get());
  }
  return list;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ScenePositionConfig);
CONFIG_OWN_TABLE_INSTANCE(SceneConfigMgr, int32_t, SceneConfig);
CONFIG_OWN_TABLE_INSTANCE(ScenePetConfigMgr, uint32_t, ScenePetConfig);
CONFIG_OWN_TABLE_INSTANCE(ConveyConfigMgr, int32_t, ConveyConfig);
