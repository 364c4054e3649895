#pragma once
// Berry plots and fishing waters: the soft-soil plots where berries are planted, the model of the
// ripe berries of each berry, and the fish areas of the scenes with their ground outline, the
// point faced while fishing, battle settings and the pets that can be caught there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/tables/own_config_mgr.h"
#include "config/tables/world_map_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class BerrySoftSoilConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  engine::Vector3 Position;
  engine::Vector3 Rotation;
  // Reach of the plot, also its talk range.
  float TriggerRange = 0.0f;
};

class BerryPlantConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // Spawned for each ripe berry; none spawns nothing.
  std::optional<std::string> Model;
};

class FishAreaConfig : public ConfigBase {
 public:
  // Gathers the area's pets from the pet-area pet table, so that table loads first.
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  // The area number within the scene; scenes and the hunting zone name fish areas by it.
  uint32_t AreaId = 0;
  engine::Vector3 TargetPoint;
  // The outline on the ground: world x and z of each "x,y,z" point.
  Polygon2D Polygon;
  int32_t EnterEffectId = 0;
  // "-1" keeps the scene's own battle scene.
  std::optional<std::string> FightSceneResource;
  std::optional<std::string> ScenePetMap;
  // The pet-area pet rows of this scene and area, as they were when the row loaded.
  PetAreaPetConfigDict PetAreaPetCfgMgr;
};

using BerryPlantConfigMgr = ConfigMgrTemplate<uint32_t, BerryPlantConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, BerryPlantConfig);

CONFIG_OWN_TABLE_EXTERN(FishAreaConfigMgr, uint32_t, FishAreaConfig);
class FishAreaConfigMgr : public OwnConfigMgr<FishAreaConfigMgr, uint32_t, FishAreaConfig> {
 public:
  void Init() {
    HOTFIX_VOID(FishAreaConfigMgr, Init);
    LoadTable("scene/fisharea", "fisharea");
  }
};

CONFIG_OWN_TABLE_EXTERN(BerrySoftSoilConfigMgr, uint32_t, BerrySoftSoilConfig);
class BerrySoftSoilConfigMgr : public OwnConfigMgr<BerrySoftSoilConfigMgr, uint32_t, BerrySoftSoilConfig> {
 public:
  void Init() {
    HOTFIX_VOID(BerrySoftSoilConfigMgr, Init);
    LoadTable("scene/berrysoftsoil", "berrysoftsoil");
  }
};
