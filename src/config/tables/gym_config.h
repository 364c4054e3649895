#pragma once
// The challenge modes in the world: gyms (one row per gym and difficulty), the hunting zone's
// areas and the pets of each of its areas by weekday, the quick-catch cost per pet rank, the gold
// zone, the evolve-stone zone and the entries of the challenge list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/tables/own_config_mgr.h"
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class GymConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Every NPC of Npc that is not a boss, groups and ids in order; an id listed twice comes twice.
  std::vector<uint32_t> GetNoBossNpcIdList() const;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  engine::Vector3 Position;
  // Shared by the rows of one gym, one row per difficulty.
  uint32_t GymIndex = 0;
  uint32_t BadgeAtlasId = 0;
  std::optional<std::string> Title;
  std::optional<std::string> Content;
  std::vector<uint32_t> BossNpc;
  // The gym's NPCs in groups: "1,2;3" is [[1, 2], [3]].
  std::vector<std::vector<uint32_t>> Npc;
  uint32_t Difficulty = 0;
  std::vector<ePetAttributeType> RecommendAttribute;
  uint32_t DayMaxCnt = 0;
  uint32_t PassMinutes = 0;
  uint32_t CostPower = 0;
  uint32_t GetExp = 0;
  uint32_t GetGold = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  uint32_t FirstExp = 0;
  uint32_t FirstGold = 0;
  uint32_t FirstDiamond = 0;
  uint32_t FirstRune = 0;
  std::vector<uint32_t> FirstItems;
  std::vector<uint32_t> FirstItemNumber;
};

class HuntingAreaConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  std::optional<std::string> Name;
  engine::Vector3 Position;
  std::vector<uint32_t> PetAreaCfgId;
};

class HuntingDayAreaPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  bool IsHavePetAreaPetId(uint32_t _areaPetId) const;

  // 0 Sunday to 6 Saturday.
  uint32_t Day = 0;
  // One "PetArea" cell names either: below 1000 a pet area, from 1000 a fish area times ten.
  uint32_t PetArea = 0;
  uint32_t FishArea = 0;
  std::vector<uint32_t> PetAreaPetId;
};

class HuntingQuickCatchConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(HuntingQuickCatchConfig, GetFirstKeyName);
    return "PetRank";
  }

  ePetRank PetRank = ePetRank::ePR_White;
  uint32_t CostItemId = 0;
  uint32_t CostItemNumber = 0;
};

class GoldZoneConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  uint32_t CostItem = 0;
  uint32_t CostPower = 0;
  std::vector<uint32_t> Npc;
  std::optional<std::string> Desc;
};

class EvolveStoneZoneConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  uint32_t CostItem = 0;
  std::vector<uint32_t> Npc;
  std::vector<uint32_t> NpcGetItem;
  std::vector<uint32_t> MapGetItem;
};

class ChallengeEntryConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // An eFunctionTokenType number.
  int32_t FunctionType = 0;
  std::optional<std::string> SpriteName;
  std::optional<std::string> AtlasName;
};

// Names the template table; its lookup works on the template's own instance.
CONFIG_MGR_TEMPLATE_EXTERN(ePetRank, HuntingQuickCatchConfig);
class HuntingQuickCatchConfigMgr : public ConfigMgrTemplate<ePetRank, HuntingQuickCatchConfig> {
 public:
  // The first rank in table order whose quick catch costs that item, or null.
  static const HuntingQuickCatchConfig* GetConfigByItemId(uint32_t itemId);
};

using GoldZoneConfigMgr = ConfigMgrTemplate<uint32_t, GoldZoneConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, GoldZoneConfig);
using EvolveStoneZoneConfigMgr = ConfigMgrTemplate<uint32_t, EvolveStoneZoneConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, EvolveStoneZoneConfig);
using ChallengeEntryConfigMgr = ConfigMgrTemplate<uint32_t, ChallengeEntryConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ChallengeEntryConfig);

CONFIG_OWN_TABLE_EXTERN(GymConfigMgr, uint32_t, GymConfig);
class GymConfigMgr : public OwnConfigMgr<GymConfigMgr, uint32_t, GymConfig> {
 public:
  void Init() {
    HOTFIX_VOID(GymConfigMgr, Init);
    LoadTable("gym", "gym");
  }
  // The first row in table order of that scene and difficulty, or null.
  const GymConfig* GetGymConfig(uint32_t sceneCfgId, uint32_t difficulty) const;
  std::vector<const GymConfig*> GetGymConfigListBySceneId(uint32_t _sceneCfgId) const;
  std::vector<const GymConfig*> GetGymConfigListByGymIndex(uint32_t _gymIndex) const;
};

CONFIG_OWN_TABLE_EXTERN(HuntingAreaConfigMgr, uint32_t, HuntingAreaConfig);
class HuntingAreaConfigMgr : public OwnConfigMgr<HuntingAreaConfigMgr, uint32_t, HuntingAreaConfig> {
 public:
  void Init() {
    HOTFIX_VOID(HuntingAreaConfigMgr, Init);
    LoadTable("hunting/huntingarea", "huntingarea");
  }
  // The first hunting area in table order that takes in the pet area, or null.
  const HuntingAreaConfig* GetConfigByPetAreaId(uint32_t _petAreaId) const;
};

CONFIG_OWN_TABLE_EXTERN(HuntingDayAreaPetConfigMgr, uint32_t, HuntingDayAreaPetConfig);
class HuntingDayAreaPetConfigMgr
    : public OwnConfigMgr<HuntingDayAreaPetConfigMgr, uint32_t, HuntingDayAreaPetConfig> {
 public:
  void Init() {
    HOTFIX_VOID(HuntingDayAreaPetConfigMgr, Init);
    LoadTable("hunting/huntingdayareapet", "huntingdayareapet");
  }
  // First rows in table order; an area id of 0 never matches.
  const HuntingDayAreaPetConfig* GetConfigByDayAndAreaId(uint32_t _day, uint32_t _petAreaId) const;
  const HuntingDayAreaPetConfig* GetConfigByDayAndFishAreaId(uint32_t _day, uint32_t _fishAreaId) const;
  // The pet area (fish area) whose row lists the pet on that day; 0 when none does.
  uint32_t GetPetAreaConfigByPetAreaPetId(uint32_t _weekDay, uint32_t _petAreaPetId) const;
  uint32_t GetFishAreaConfigByPetAreaPetId(uint32_t _weekDay, uint32_t _petAreaPetId) const;
};
