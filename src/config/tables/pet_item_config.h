#pragma once
// Items tied to pets: pet and egg items, a pet's exclusive gift bag, the skill machines each pet can
// use, and the items that convert one pet into another.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

class PetItemConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  bool IsEgg = false;
  uint32_t PetId = 0;
  bool IsShiny = false;
};

class PetExclusiveItemConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t PetID = 0;
  uint32_t TotalValue = 0;
  std::vector<uint32_t> ItemId;  // column "Item"
  std::vector<uint32_t> ItemNumber;
  uint32_t Price = 0;
};

class PetExclusiveItemConfigMgr : public Singleton<PetExclusiveItemConfigMgr> {
 public:
  // Loads "petexclusiveitem"; a missing text keeps the rows.
  void Init();
  const PetExclusiveItemConfig* GetConfig(int32_t key) const;
  // The first bag, in file order, that belongs to the species.
  const PetExclusiveItemConfig* GetConfigByPetId(uint32_t _petId) const;

  ConfigTable<int32_t, PetExclusiveItemConfig> config;
};

class PetMoveMachineConfig : public ConfigBase {
 public:
  // Machine item ids, one column each: 600001..600100, then 601001..601140.
  static constexpr uint32_t kFirstRangeStart = 600001;
  static constexpr uint32_t kFirstRangeCount = 100;
  static constexpr uint32_t kSecondRangeStart = 601001;
  static constexpr uint32_t kSecondRangeCount = 140;
  static constexpr uint32_t kMachineCount = kFirstRangeCount + kSecondRangeCount;

  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetMoveMachineConfig, GetFirstKeyName);
    return "PetID";
  }

  // Whether the pet can use the skill machine.
  bool IsContain(uint32_t _itemId) const;

  uint32_t PetID = 0;
  // Usable machine ids in column order.
  std::vector<uint32_t> TMList;
};

class PetConvertConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t PetId = 0;
  uint32_t ConvertPetId = 0;
  uint32_t ConverItemId = 0;
};

using PetItemConfigMgr = ConfigMgrTemplate<uint32_t, PetItemConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetItemConfig);
using PetMoveMachineConfigMgr = ConfigMgrTemplate<uint32_t, PetMoveMachineConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetMoveMachineConfig);
using PetConvertConfigMgr = ConfigMgrTemplate<uint32_t, PetConvertConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetConvertConfig);

class PetConvertConfigTool {
 public:
  // The first conversion, in file order, of that pet by that item.
  static const PetConvertConfig* GetCfgByPetIdAndItemId(uint32_t petCfgId, uint32_t convertItemId);
};
