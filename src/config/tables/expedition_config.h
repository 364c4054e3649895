#pragma once
// The train challenge (expedition): time periods, the NPC opponents of each period and difficulty
// in fighting order, their battle pets, the music and reward of each layer, and the reward boxes
// granted by pass level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_config_mgr.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/own_config_mgr.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

enum class eExpeditionDiffcultyType : int32_t {
  eEDT_None = 0,
  eEDT_Normal = 1,
  eEDT_Hell = 2,
  eEDT_SuperHell = 3,
};

template <>
struct EnumNames<eExpeditionDiffcultyType> {
  using E = eExpeditionDiffcultyType;
  static constexpr EnumEntry<E> entries[] = {
      {"eEDT_None", E::eEDT_None},
      {"eEDT_Normal", E::eEDT_Normal},
      {"eEDT_Hell", E::eEDT_Hell},
      {"eEDT_SuperHell", E::eEDT_SuperHell},
  };
};

class ExpeditionConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(ExpeditionConfig, GetFirstKeyName);
    return "TimePeriod";
  }

  uint32_t TimePeriod = 0;
  std::optional<std::string> StartTime;
  std::optional<std::string> EndTime;
};

class ExpeditionNpcConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t PeriodNumber = 0;
  eExpeditionDiffcultyType Diffculty = eExpeditionDiffcultyType::eEDT_None;
  // From 1; the opponent after pass level n has index n + 1.
  uint32_t NpcIndex = 0;
  std::optional<std::string> NpcName;
  std::optional<std::string> Model;
  engine::Vector3 Location;
  engine::Vector3 Rotation;
  uint32_t FightEffectId = 0;
  uint32_t GetExp = 0;
  uint32_t GetGold = 0;
  uint32_t GetDiamond = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

class ExpeditionNpcPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

class ExpeditionLayerRwdConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(ExpeditionLayerRwdConfig, GetFirstKeyName);
    return "Layer";
  }

  uint32_t Layer = 0;
  std::optional<std::string> BackGroundMusic;
  RewardConfigMgr rwdCfgMgr;
};

class ExpeditionRwdBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // The box applies from this pass level on.
  uint32_t PassLevel = 0;
  std::vector<uint32_t> VIPBuyCostDiamond;
  RewardConfigMgr rwdCfgMgr;
};

using ExpeditionLayerRwdConfigMgr = ConfigMgrTemplate<uint32_t, ExpeditionLayerRwdConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ExpeditionLayerRwdConfig);
using ExpeditionRwdBoxConfigMgr = ConfigMgrTemplate<uint32_t, ExpeditionRwdBoxConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ExpeditionRwdBoxConfig);

CONFIG_OWN_TABLE_EXTERN(ExpeditionConfigMgr, uint32_t, ExpeditionConfig);
class ExpeditionConfigMgr : public OwnConfigMgr<ExpeditionConfigMgr, uint32_t, ExpeditionConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ExpeditionConfigMgr, Init_0);
    Init("expedition/expedition", "expedition");
  }
  void Init(const std::string& _configPath, const std::string& _assetName) {
    HOTFIX_VOID(ExpeditionConfigMgr, Init_1, _configPath, _assetName);
    LoadTable(_configPath, _assetName);
  }
  // The last row of the period in table order (the period is the key, so there is one).
  const ExpeditionConfig* GetConfigByTimePeriod(uint32_t _timePeriod) const;
};

CONFIG_OWN_TABLE_EXTERN(ExpeditionNpcConfigMgr, uint32_t, ExpeditionNpcConfig);
class ExpeditionNpcConfigMgr : public OwnConfigMgr<ExpeditionNpcConfigMgr, uint32_t, ExpeditionNpcConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ExpeditionNpcConfigMgr, Init);
    LoadTable("expedition/expeditionnpc", "expeditionnpc");
  }
  // The opponents of a period and difficulty, in table order.
  std::vector<const ExpeditionNpcConfig*> GetExpeditionNpcCfgs(uint32_t _timePeriod,
                                                               eExpeditionDiffcultyType _eDiffculty) const;
  // The first opponent in table order at that place of the fighting order, or null.
  const ExpeditionNpcConfig* GetExpeditionNpcCfg(uint32_t _timePeriod, eExpeditionDiffcultyType _diffculty,
                                                 uint32_t _npcIndex) const;
};

CONFIG_OWN_TABLE_EXTERN(ExpeditionNpcPetConfigMgr, uint32_t, ExpeditionNpcPetConfig);
class ExpeditionNpcPetConfigMgr : public OwnConfigMgr<ExpeditionNpcPetConfigMgr, uint32_t, ExpeditionNpcPetConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ExpeditionNpcPetConfigMgr, Init);
    LoadTable("expedition/expeditionnpcpet", "expeditionnpcpet");
  }
  // The battle pets of an opponent, in table order.
  std::vector<const ExpeditionNpcPetConfig*> GetExpeditionNpcPet(uint32_t _expectionNpcCfgId) const;
};

// The layer rewards by ascending layer, built at first use and again after the table reloads.
class ExpeditionLayerRwdConfigTool : public Singleton<ExpeditionLayerRwdConfigTool> {
 public:
  using SortedList = std::vector<std::shared_ptr<const ExpeditionLayerRwdConfig>>;

  static const SortedList& GetSortedCfgs();

 private:
  ConfigDerived<SortedList> sortedCfgs;
};

// The reward boxes by ascending pass level, built at first use and again after the table reloads.
class ExpeditionRwdBoxConfigTool : public Singleton<ExpeditionRwdBoxConfigTool> {
 public:
  using SortedList = std::vector<std::shared_ptr<const ExpeditionRwdBoxConfig>>;

  static const SortedList& GetSortedConfigs();
  // The box with the greatest pass level not above the given one, or null.
  static const ExpeditionRwdBoxConfig* GetByPassLevel(uint32_t _passLevel);

 private:
  ConfigDerived<SortedList> sortedCfgs;
};
