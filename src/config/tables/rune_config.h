#pragma once
// Runes, the equipment pets wear: fixed runes by id, set types and their bonus, main-stat growth
// per star grade, reinforcement costs per level and star grade, sell prices per stat, conversion
// items, and rune capsules (rewards that stand for a rune).
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/tables/own_config_mgr.h"
#include "core/util/hotfix_hook.h"

enum class eRuneTypeDef : int32_t {
  eRDT_None = 0,
  eRDT_Hp = 1,
  eRDT_Attack = 2,
  eRDT_Defense = 3,
  eRDT_SpeficAttack = 4,
  eRDT_SpeficDefense = 5,
  eRDT_Speed = 6,
  eRDT_Cnt = 6,
};

template <>
struct EnumNames<eRuneTypeDef> {
  using E = eRuneTypeDef;
  static constexpr EnumEntry<E> entries[] = {
      {"eRDT_None", E::eRDT_None},
      {"eRDT_Hp", E::eRDT_Hp},
      {"eRDT_Attack", E::eRDT_Attack},
      {"eRDT_Defense", E::eRDT_Defense},
      {"eRDT_SpeficAttack", E::eRDT_SpeficAttack},
      {"eRDT_SpeficDefense", E::eRDT_SpeficDefense},
      {"eRDT_Speed", E::eRDT_Speed},
      {"eRDT_Cnt", E::eRDT_Cnt},
  };
};

enum class eRuneRarityType : int32_t {
  eRRT_None = 0,
  eRRT_Normal = 1,
  eRRT_Rarity = 2,
  eRRT_Unique = 3,
  eRRT_Legendary = 4,
  eRRT_Mythical = 5,
};

template <>
struct EnumNames<eRuneRarityType> {
  using E = eRuneRarityType;
  static constexpr EnumEntry<E> entries[] = {
      {"eRRT_None", E::eRRT_None},       {"eRRT_Normal", E::eRRT_Normal},
      {"eRRT_Rarity", E::eRRT_Rarity},   {"eRRT_Unique", E::eRRT_Unique},
      {"eRRT_Legendary", E::eRRT_Legendary}, {"eRRT_Mythical", E::eRRT_Mythical},
  };
};

enum class eRuneStatsType : int32_t {
  eRST_None = 0,
  eRST_HPValue = 1,
  eRST_AttackValue = 2,
  eRST_DefenseValue = 3,
  eRST_SpeficAttackValue = 4,
  eRST_SpeficDefenseValue = 5,
  eRST_SpeedValue = 6,
  eRST_ValueCnt = 6,
  eRST_HPPercent = 101,
  eRST_AttackPercent = 102,
  eRST_DefensePercent = 103,
  eRST_SpeficAttackPercent = 104,
  eRST_SpeficDefensePercent = 105,
  eRST_SpeedPercent = 106,
  eRST_PercentCnt = 106,
};

template <>
struct EnumNames<eRuneStatsType> {
  using E = eRuneStatsType;
  static constexpr EnumEntry<E> entries[] = {
      {"eRST_None", E::eRST_None},
      {"eRST_HPValue", E::eRST_HPValue},
      {"eRST_AttackValue", E::eRST_AttackValue},
      {"eRST_DefenseValue", E::eRST_DefenseValue},
      {"eRST_SpeficAttackValue", E::eRST_SpeficAttackValue},
      {"eRST_SpeficDefenseValue", E::eRST_SpeficDefenseValue},
      {"eRST_SpeedValue", E::eRST_SpeedValue},
      {"eRST_ValueCnt", E::eRST_ValueCnt},
      {"eRST_HPPercent", E::eRST_HPPercent},
      {"eRST_AttackPercent", E::eRST_AttackPercent},
      {"eRST_DefensePercent", E::eRST_DefensePercent},
      {"eRST_SpeficAttackPercent", E::eRST_SpeficAttackPercent},
      {"eRST_SpeficDefensePercent", E::eRST_SpeficDefensePercent},
      {"eRST_SpeedPercent", E::eRST_SpeedPercent},
      {"eRST_PercentCnt", E::eRST_PercentCnt},
  };
};

class RuneConfig : public ConfigBase {
 public:
  // Inside the editor only the columns up to "RareLevel" are read.
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RuneConfig, GetFirstKeyName);
    return "RuneID";
  }

  uint32_t RuneID = 0;
  eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
  uint32_t Location = 0;
  uint32_t RuneStar = 0;
  eRuneRarityType RareLevel = eRuneRarityType::eRRT_None;
  uint32_t PowerLevel = 0;
  eRuneStatsType PrimaryStats = eRuneStatsType::eRST_None;
  float PrimaryNumber = 0.0f;
  eRuneStatsType SubStats1 = eRuneStatsType::eRST_None;
  float SubStats1Number = 0.0f;
  eRuneStatsType SubStats2 = eRuneStatsType::eRST_None;
  float SubStats2Number = 0.0f;
  eRuneStatsType SubStats3 = eRuneStatsType::eRST_None;
  float SubStats3Number = 0.0f;
  eRuneStatsType SubStats4 = eRuneStatsType::eRST_None;
  float SubStats4Number = 0.0f;
};

class RuneTypeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RuneTypeConfig, GetFirstKeyName);
    return "Type";
  }

  eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
  // Runes of the type that make one set, and the bonus percent of each complete set.
  uint32_t SuitNumber = 0;
  uint32_t SuitPercent = 0;
};

struct RunePrimaryStarConfigInfo {
  float initValue = 0.0f;
  float addValue = 0.0f;
  float maxValue = 0.0f;
};

class RunePrimaryStatsConfig : public ConfigBase {
 public:
  static constexpr uint32_t STAR_COUNT = 6;

  // Reads "Star1" to "Star6"; each needs at least three numbers.
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RunePrimaryStatsConfig, GetFirstKeyName);
    return "StatsType";
  }

  // The values of star grade 1 to 6, or null for any other grade.
  const RunePrimaryStarConfigInfo* GetStarInfo(uint32_t unStar) const;

  // The key cell read as a number (the key reads it as the enumeration).
  uint32_t StatsType = 0;
  // Entry s - 1 for star grade s.
  std::vector<RunePrimaryStarConfigInfo> StarInfoList;
};

class RunePowerUpConfig : public ConfigBase {
 public:
  static constexpr uint32_t STAR_COUNT = 6;
  static constexpr uint32_t OUT_OF_RANGE_COST = 0xFFFFFFFFu;

  // Reads "1Gold" to "6Gold", then "1DustNumber" to "6DustNumber".
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RunePowerUpConfig, GetFirstKeyName);
    return "Lv";
  }

  // The cost of star grade 1 to 6; 4294967295 for any other grade, so no purse ever affords it.
  uint32_t GetStarCost(uint32_t _star) const;
  uint32_t GetDustNumber(uint32_t _star) const;

  // The row of level n costs the step from n - 1 to n.
  uint32_t Lv = 0;
  std::vector<uint32_t> StarGold;
  std::vector<uint32_t> StarDustNumber;
  // 1 means 100 percent.
  float Rate = 0.0f;
};

class RuneSaleConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RuneSaleConfig, GetFirstKeyName);
    return "StatsType";
  }

  // The key cell read as a number (the key reads it as the enumeration).
  int32_t StatsType = 0;
  float UnitPrice = 0.0f;
};

class RuneConvertConfig : public ConfigBase {
 public:
  // Pairs whose item is 0 are skipped, number column and all.
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t RuneStar = 0;
  uint32_t Rare = 0;
  // Lowest and highest level, both included.
  std::vector<uint32_t> Power;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

class RuneCapsuleConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
  uint32_t Location = 0;
  uint32_t RuneStar = 0;
  // An eRuneRarityType number.
  uint32_t Rare = 0;
};

using RuneConfigMgr = ConfigMgrTemplate<uint32_t, RuneConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, RuneConfig);
using RuneTypeConfigMgr = ConfigMgrTemplate<eRuneTypeDef, RuneTypeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(eRuneTypeDef, RuneTypeConfig);
using RunePrimaryStatsConfigMgr = ConfigMgrTemplate<eRuneStatsType, RunePrimaryStatsConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(eRuneStatsType, RunePrimaryStatsConfig);
using RunePowerUpConfigMgr = ConfigMgrTemplate<uint32_t, RunePowerUpConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, RunePowerUpConfig);
using RuneSaleConfigMgr = ConfigMgrTemplate<eRuneStatsType, RuneSaleConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(eRuneStatsType, RuneSaleConfig);
using RuneConvertConfigMgr = ConfigMgrTemplate<uint32_t, RuneConvertConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, RuneConvertConfig);

class RuneConvertConfigTool {
 public:
  // The first conversion row in table order of that star grade and rarity whose level range holds
  // the level, or null. A row without a two-value range matches nothing.
  static const RuneConvertConfig* GetRuneConvertCfg(uint32_t _star, uint32_t _rare, uint32_t _lv);
  // The same lookup in a given table (the local server holds its own).
  static const RuneConvertConfig* FindIn(const ConfigTable<uint32_t, RuneConvertConfig>& _table, uint32_t _star,
                                         uint32_t _rare, uint32_t _lv);
  // The constant-value key of the highest reinforce level of a star grade 1 to 6; none for others.
  static const char* MaxPowerUpKey(uint32_t _star);
};

// Not in the start-up list: capsules are found only once something has called Init.
CONFIG_OWN_TABLE_EXTERN(RuneCapsuleConfigMgr, uint32_t, RuneCapsuleConfig);
class RuneCapsuleConfigMgr : public OwnConfigMgr<RuneCapsuleConfigMgr, uint32_t, RuneCapsuleConfig> {
 public:
  // Empties the table first, so a missing file leaves it empty.
  void Init() {
    HOTFIX_VOID(RuneCapsuleConfigMgr, Init);
    loadTried = true;
    ClearTable();
    LoadTable("lottery/runecapsule", "runecapsule");
  }
  // The row under the id, the table loaded on the first such lookup: the start-up loads leave it
  // out, and a screen that shows a capsule needs it.
  const RuneCapsuleConfig* GetLoadedConfig(uint32_t _id) {
    if (!loadTried) Init();
    return GetConfig(_id);
  }

 private:
  bool loadTried = false;
};
