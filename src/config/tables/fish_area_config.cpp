#include "config/tables/fish_area_config.h"
#include "core/util/hotfix_hook.h"

namespace {

float PolygonNumber(std::string_view part) {
  const std::string_view text = StringTool::Trim(part);
  const std::optional<float> f = StringTool::TryParseFloat(text);
  if (!f) StringTool::ThrowNotA("polygon coordinate", text);
  return *f;
}

// Points "x,y,z" become ground vertices (x, z); the height is not used, and elements that are not
// three parts are skipped.
Polygon2D ReadGroundPolygon(const std::vector<std::string>& points) {
  std::vector<engine::Vector2> vertices;
  vertices.reserve(points.size());
  for (const std::string& point : points) {
    const std::string_view s = point;
    const std::size_t a = s.find(',');
    if (a == std::string_view::npos) continue;
    const std::size_t b = s.find(',', a + 1);
    if (b == std::string_view::npos || s.find(',', b + 1) != std::string_view::npos) continue;
    const float x = PolygonNumber(s.substr(0, a));
    const float z = PolygonNumber(s.substr(b + 1));
    vertices.emplace_back(x, z);
  }
  return Polygon2D(std::move(vertices));
}

}  // namespace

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
  Polygon = ReadGroundPolygon(GetList<std::string>("PolygonPoint"));
  EnterEffectId = GetInt("EnterEffectId");
  FightSceneResource = GetString("FightSceneResource");
  ScenePetMap = GetString("ScenePetMap");
  // A reload builds the index anew from the pet table as it is now.
  PetAreaPetCfgMgr.config.Clear();
  for (const auto& [id, pet] : PetAreaPetConfigMgr::Instance().config) {
    if (pet->SceneId == SceneId && pet->Area == AreaId) PetAreaPetCfgMgr.config.Add(pet->ID, pet);
  }
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, BerryPlantConfig);
CONFIG_OWN_TABLE_INSTANCE(FishAreaConfigMgr, uint32_t, FishAreaConfig);
CONFIG_OWN_TABLE_INSTANCE(BerrySoftSoilConfigMgr, uint32_t, BerrySoftSoilConfig);
