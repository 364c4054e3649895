/*
 * Fills the berry and fishing rows from table lines and instantiates their table loaders. Each
 * LoadByLine hands the line to the base first and then reads cells by column name; the fish area
 * also gathers matching rows from the pet-area pet table.
 */
#include "config/tables/fish_area_config.h"
#include "core/util/hotfix_hook.h"

void BerrySoftSoilConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(BerrySoftSoilConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  Position = GetVector3("Position");
  Rotation = GetVector3("Rotation");
  TriggerRange = GetRequiredValue<float>("TriggerRange");
}

void BerryPlantConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(BerryPlantConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Model = GetString("Model");
}

void FishAreaConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(FishAreaConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  AreaId = GetUInt("AreaId");
  TargetPoint = GetVector3("TargetPoint");
  // ID goes along so that a log message about a bad point can name its row, hence it is read
  // earlier.
  Polygon = ReadPolygonPoints(GetList<std::string>("PolygonPoint"), "fisharea", ID);
  EnterEffectId = GetInt("EnterEffectId");
  FightSceneResource = GetString("FightSceneResource");
  ScenePetMap = GetString("ScenePetMap");
  // A reload builds the index anew from the pet table as it is now.
  PetAreaPetCfgMgr.config.Clear();
  for (const auto& [id, pet] : PetAreaPetConfigMgr::Instance().config) {
    // Relies on SceneId and AreaId set above. Both must match: a pet of area 1001 in scene 102
    // stays out of area 1001 in scene 101.
    if (pet->SceneId == SceneId && pet->Area == AreaId) PetAreaPetCfgMgr.config.Add(pet->ID, pet);
  }
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, BerryPlantConfig);
CONFIG_OWN_TABLE_INSTANCE(FishAreaConfigMgr, uint32_t, FishAreaConfig);
CONFIG_OWN_TABLE_INSTANCE(BerrySoftSoilConfigMgr, uint32_t, BerrySoftSoilConfig);
