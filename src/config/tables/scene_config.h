#pragma once
// The walkable scenes: one row per scene (asset, sound, battle scene, mini map, bounds), the pets
// standing in scenes, named positions that automatic walking targets, and the conveys between
// scenes. Every scene row gathers its scene's conveys, NPCs, pet areas and fish areas while it
// loads, so those tables load before the scene table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/tables/npc_config.h"
#include "config/tables/own_config_mgr.h"
#include "config/tables/world_map_config.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class FishAreaConfig;

enum class eRegionLogicType : int32_t {
  eRLT_None = -1,
  eRLT_Normal = 0,
  eRLT_Repetiton = 1,
  eRLT_Gym = 2,
  eRLT_Room = 3,
};

template <>
struct EnumNames<eRegionLogicType> {
  using E = eRegionLogicType;
  static constexpr EnumEntry<E> entries[] = {
      {"eRLT_None", E::eRLT_None}, {"eRLT_Normal", E::eRLT_Normal}, {"eRLT_Repetiton", E::eRLT_Repetiton},
      {"eRLT_Gym", E::eRLT_Gym},   {"eRLT_Room", E::eRLT_Room},
  };
};

class ConveyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(ConveyConfig, GetFirstKeyName);
    return "ID";
  }

  int32_t ID = 0;
  int32_t SceneId = 0;
  int32_t ToScene = 0;
  engine::Vector3 ToPosition;
  engine::Vector3 BackPosition;
  engine::Vector3 CenterPosition;
  // Spanned by two opposite corners given in any order.
  engine::Rect ConveyRect;
};

// A scene's conveys by id; the scene row fills it.
class ConveyConfigDict {
 public:
  const ConveyConfig* GetConfig(int32_t key) const {
    HOTFIX_RET(ConveyConfigDict, GetConfig, key);
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<int32_t, std::shared_ptr<const ConveyConfig>> config;
};

// A scene's fish areas grouped by area id, rows in table order; the scene row fills it.
class FishAreaConfigDict {
 public:
  using List = std::vector<std::shared_ptr<const FishAreaConfig>>;
  // The area's list, or a new empty one.
  List GetConfig(uint32_t key) const {
    HOTFIX_RET(FishAreaConfigDict, GetConfig, key);
    const List* list = config.Find(key);
    return list == nullptr ? List() : *list;
  }
  SlotDictionary<uint32_t, List> config;
};

class SceneConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(SceneConfig, GetFirstKeyName);
    return "ID";
  }

  bool IsConveyToSceneId(int32_t _sceneId) const;
  // The hunting zone's scene.
  bool IsHuntingScene() const {
    HOTFIX_RET(SceneConfig, IsHuntingScene);
    return ID == 210;
  }

  int32_t ID = 0;
  std::optional<std::string> Name;
  std::optional<std::string> ShowName;
  std::optional<std::string> Scene;
  bool IsElite = false;
  int32_t EnterEffectId = 0;
  std::optional<std::string> FightSceneResource;
  eRegionLogicType RegionType = eRegionLogicType::eRLT_Normal;
  std::optional<std::string> SceneSound;
  bool IsMiniMap = false;
  engine::Vector3 BoundSize;
  engine::Vector3 BoundCenter;
  ConveyConfigDict ConveyCfgMgr;
  NpcConfigDict NpcCfgMgr;
  PetAreaConfigDict PetAreaCfgMgr;
  FishAreaConfigDict FishAreaCfgMgr;
  engine::Vector3 FlyPosition;

 private:
  // Takes the rows of the scene from the tables loaded before; false when the scene's pet areas
  // repeat an area id, which ends the row's load there.
  bool GatherIndexes(uint32_t lineNumber);
  void GatherFishAreas();
};

class ScenePetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  int32_t SceneId = 0;
  uint32_t PetId = 0;
  engine::Vector3 Position;
  engine::Vector3 Rotation;
  engine::Vector3 Scale;
  float WalkSpeed = 0.0f;
  float WalkRange = 0.0f;
  float TalkRange = 0.0f;
  std::vector<std::string> Talk;
  uint32_t FightPlayerLevelLimit = 0;
  uint32_t GymIdLimit = 0;
  bool IsFight = false;
  bool IsRotation = false;
};

class ScenePositionConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(ScenePositionConfig, GetFirstKeyName);
    return "ID";
  }

  uint32_t ID = 0;
  int32_t SceneId = 0;
  engine::Vector3 Position;
};

CONFIG_OWN_TABLE_EXTERN(SceneConfigMgr, int32_t, SceneConfig);
class SceneConfigMgr : public OwnConfigMgr<SceneConfigMgr, int32_t, SceneConfig> {
 public:
  // Unlike the other tables, a missing asset leaves no rows.
  void Init() {
    HOTFIX_VOID(SceneConfigMgr, Init);
    ClearTable();
    LoadTable("scene/scene", "scene");
  }
  // The first row in table order whose scene asset is the name (case counts).
  const SceneConfig* GetConfigByName(std::string_view _sceneName) const;
};

CONFIG_OWN_TABLE_EXTERN(ScenePetConfigMgr, uint32_t, ScenePetConfig);
class ScenePetConfigMgr : public OwnConfigMgr<ScenePetConfigMgr, uint32_t, ScenePetConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ScenePetConfigMgr, Init);
    LoadTable("scene/scenepet", "scenepet");
  }
  // The pets of the scene in table order.
  std::vector<const ScenePetConfig*> GetScenePetConfigList(uint32_t _sceneId) const;
};

CONFIG_OWN_TABLE_EXTERN(ConveyConfigMgr, int32_t, ConveyConfig);
class ConveyConfigMgr : public OwnConfigMgr<ConveyConfigMgr, int32_t, ConveyConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ConveyConfigMgr, Init);
    LoadTable("scene/convey", "convey");
  }
};

using ScenePositionConfigMgr = ConfigMgrTemplate<uint32_t, ScenePositionConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ScenePositionConfig);
