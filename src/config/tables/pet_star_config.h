#pragma once
// Pet stars (star and sub-star grades, what raising a pet to a grade needs) and advancement (levels
// per attribute type, their promotion degrees, and how advancement items are composed).
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"

class PetStarConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t Star = 0;
  uint32_t SubStar = 0;
  float TotalWeight = 0.0f;
};

class PetUpStarLvConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  bool IsHavePetType(ePetAttributeType _ePAT) const;

  std::vector<ePetAttributeType> PetType;
  uint32_t Star = 0;
  uint32_t SubStar = 0;
  uint32_t LvLimit = 0;
  uint32_t CostGold = 0;
  uint32_t NeedPetNumber = 0;
  std::vector<uint32_t> NeedItem;
  std::vector<uint32_t> ItemNumber;
};

class PetAdvancedConfig : public ConfigBase {
 public:
  static constexpr int32_t kItemColumns = 6;

  void LoadByLine(const ConfigLine& _value) override;

  bool IsHavePetType(ePetAttributeType _ePAT) const;

  // The highest advancement level of the rows loaded.
  static inline uint32_t MAX_ADVANCED_LEVEL = 0;

  uint32_t ID = 0;
  std::vector<ePetAttributeType> PetType;
  uint32_t AdvancedLevel = 0;
  uint32_t LevelLimit = 0;
  uint32_t StarLimit = 0;
  uint32_t Quality = 0;
  uint32_t SubLevel = 0;
  uint32_t CostGold = 0;
  // The non-zero ones of "Item1".."Item6", in column order.
  std::vector<uint32_t> ItemId;

 private:
  static void RaiseMaxAdvancedLevel(uint32_t level);
};

class PetAdvancedPromotionConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetAdvancedPromotionConfig, GetFirstKeyName);
    return "AdvancedLevel";
  }

  uint32_t AdvancedLevel = 0;
  uint32_t LastPromotionDegree = 0;
  uint32_t NextPromotionDegree = 0;
  float TotalWeight = 0.0f;
};

class PetAdvancedCompositeConfig : public ConfigBase {
 public:
  static constexpr int32_t kMaterialColumns = 5;

  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t CompositeItem = 0;
  uint32_t CostGold = 0;
  // Materials ("NeedItem1".."NeedItem5" that are not 0) and their counts, same positions.
  std::vector<uint32_t> NeedItem;
  std::vector<uint32_t> NeedItemNumber;
};

using PetStarConfigMgr = ConfigMgrTemplate<uint32_t, PetStarConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetStarConfig);
using PetUpStarLvConfigMgr = ConfigMgrTemplate<uint32_t, PetUpStarLvConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetUpStarLvConfig);
using PetAdvancedConfigMgr = ConfigMgrTemplate<uint32_t, PetAdvancedConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetAdvancedConfig);
using PetAdvancedPromotionConfigMgr = ConfigMgrTemplate<uint32_t, PetAdvancedPromotionConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetAdvancedPromotionConfig);
using PetAdvancedCompositeConfigMgr = ConfigMgrTemplate<uint32_t, PetAdvancedCompositeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetAdvancedCompositeConfig);

class PetStarConfigTool {
 public:
  static const PetStarConfig* GetStarByCfg(uint32_t star, uint32_t subStar);
  // The next sub-star's row, or the next star's first one.
  static const PetStarConfig* GetNextStarByCfg(uint32_t _star, uint32_t _subStar);
  // The same over a table of the caller's (the local server's copy).
  static const PetStarConfig* GetNextStarByCfg(const ConfigTable<uint32_t, PetStarConfig>& _table, uint32_t _star,
                                               uint32_t _subStar);
};

class PetUpStarLvConfigTool {
 public:
  static const PetUpStarLvConfig* GetStarByCfg(ePetAttributeType _ePAT, uint32_t star, uint32_t subStar);
  static const PetUpStarLvConfig* GetStarByCfg(const ConfigTable<uint32_t, PetUpStarLvConfig>& _table,
                                               ePetAttributeType _ePAT, uint32_t star, uint32_t subStar);
  static const PetUpStarLvConfig* GetNextStarCfg(ePetAttributeType _ePAT, uint32_t star, uint32_t subStar);
  // Highest sub-star of the star for the attribute type; 0 when no row serves it.
  static uint32_t GetMaxSubStar(ePetAttributeType _ePAT, uint32_t _star);
};

// The effect parameters of an item that the advancement bonus reads. The item table lives with the
// item tables; whoever loads it installs the lookup (PetAdvancedConfigTool::SetItemParamLookup).
struct PetAdvancedItemParams {
  float Param1 = 0.0f;
  float Param2 = 0.0f;
};
using PetAdvancedItemParamLookup = std::function<std::optional<PetAdvancedItemParams>(uint32_t _itemId)>;

class PetAdvancedConfigTool {
 public:
  // Items the lookup does not know add nothing; without a lookup no item is known.
  static void SetItemParamLookup(PetAdvancedItemParamLookup _lookup);
  static const PetAdvancedConfig* GetPetAdvancedConfig(ePetAttributeType petAttrType, uint32_t _degree);
  // What the level's items add to one stat: the items whose first parameter names the stat add
  // their second parameter (both truncated to whole numbers).
  static uint32_t GetPetAdvancedCfgAddPetTypeValue(const PetAdvancedConfig* _petAdvancedCfg, ePetValueType _ePVT);
};

class PetAdvancedPromotionConfigTool {
 public:
  static const PetAdvancedPromotionConfig* GetPetAdvancedPromotionCfgPtr(uint32_t unPetDegree);
};

class PetAdvancedCompositeConfigTool {
 public:
  static const PetAdvancedCompositeConfig* GetConfigByComposeCfg(uint32_t _itemId);
};
