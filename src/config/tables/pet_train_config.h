#pragma once
// Pet training: levels grouped into degrees and sub-degrees, training items by attribute type and
// rank, and the breakthrough of each degree.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"

class PetTrainConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetTrainConfig, GetFirstKeyName);
    return "TrainLv";
  }

  // The experience of the level for a species' training rank (6 myth, 5 legend, 4 epic).
  uint32_t GetNeedExp(uint32_t trainRank) const;

  uint32_t TrainLv = 0;
  uint32_t Degree = 0;
  uint32_t SubDegree = 0;
  uint32_t NeedExpMyth = 0;
  uint32_t NeedExpLegend = 0;
  uint32_t NeedExpEpic = 0;
  uint32_t NeedExpOther = 0;
  float TotalWeight = 0.0f;
};

class PetTrainItemConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetTrainItemConfig, GetFirstKeyName);
    return "Id";
  }

  uint32_t Id = 0;
  ePetAttributeType PetType = ePetAttributeType::ePAT_Normal;
  ePetRank PetRank = ePetRank::ePR_White;
  // By item rank: position 0 is item rank 1.
  std::vector<uint32_t> ItemId;
};

class PetTrainBreakConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Degree = 0;
  uint32_t SubDegree = 0;
  uint32_t CostGold = 0;
  uint32_t StarLimit = 0;
};

using PetTrainConfigMgr = ConfigMgrTemplate<uint32_t, PetTrainConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetTrainConfig);
using PetTrainItemConfigMgr = ConfigMgrTemplate<uint32_t, PetTrainItemConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetTrainItemConfig);
using PetTrainBreakConfigMgr = ConfigMgrTemplate<uint32_t, PetTrainBreakConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetTrainBreakConfig);

class PetTrainConfigTool {
 public:
  static constexpr uint32_t kNoMinLevel = 4294967295u;

  static const PetTrainConfig* GetByLv(uint32_t _lv);
  static const PetTrainConfig* GetDegreeByCfg(uint32_t degree, uint32_t subDegree);
  static const PetTrainConfig* GetDegreeByCfg(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t degree, uint32_t subDegree);
  // The next sub-degree's row, or the next degree's first one.
  static const PetTrainConfig* GetNextDegree(uint32_t _degree, uint32_t _subDegree);
  // Highest level of the sub-degree, 0 when it has none.
  static uint32_t GetMaxLevel(uint32_t _degree, uint32_t _subDegree);
  // The same rules over a table of the caller's (the local server's copy).
  static uint32_t GetMaxLevel(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t _degree, uint32_t _subDegree);
  static uint32_t GetNextMaxLevel(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t _degree,
                                  uint32_t _subDegree);
  // Lowest level of the sub-degree, kNoMinLevel when it has none.
  static uint32_t GetMinLevel(uint32_t _degree, uint32_t _subDegree);
  // Highest level of the next sub-degree, or else of the next degree's first one; 0 when neither.
  static uint32_t GetNextMaxLevel(uint32_t _degree, uint32_t _subDegree);
};

class PetTrainItemConfigTool {
 public:
  static const PetTrainItemConfig* GetByAttributeAndRank(ePetAttributeType _attributeType, ePetRank _rank);
  static const PetTrainItemConfig* GetByAttributeAndRank(const ConfigTable<uint32_t, PetTrainItemConfig>& _table,
                                                         ePetAttributeType _attributeType, ePetRank _rank);
  // The item of that item rank (from 1) of every row of the pet rank; rows without it add nothing.
  static std::vector<uint32_t> GetItemIds(ePetRank _petRank, int32_t _itemRank);
  // The one training item a pet of the species is exchanged for: the row of its first type and
  // its rank, the item at that rank's place; 0 when there is none. The table is a parameter so the
  // local server decides with the same rule over its own copy.
  static uint32_t GetExchangeItemId(const PetConfig& _species, const ConfigTable<uint32_t, PetTrainItemConfig>& _table);
  static uint32_t GetExchangeItemId(const PetConfig& _species);
};

class PetTrainBreakConfigTool {
 public:
  static const PetTrainBreakConfig* GetByDegree(uint32_t _degree, uint32_t _subDegree);
};
