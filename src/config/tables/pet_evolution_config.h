#pragma once
// Pet evolution (linked into next evolutions and chains), intimacy levels, the cost of re-rolling
// a characteristic, the characteristics themselves and the abilities.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/tables/pet_config.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

enum class ePetEvolveType : int32_t {
  ePT_LevelUp = 1,
  ePT_Trade = 2,
  ePT_UseItem = 3,
};

template <>
struct EnumNames<ePetEvolveType> {
  using E = ePetEvolveType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePT_LevelUp", E::ePT_LevelUp}, {"ePT_Trade", E::ePT_Trade}, {"ePT_UseItem", E::ePT_UseItem}};
};

class PetEvolutionConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t FromSpecies = 0;
  uint32_t EvolutionChain = 0;
  ePetEvolveType EvolvedType = ePetEvolveType::ePT_LevelUp;
  uint32_t NeedLv = 0;
  int32_t MinimumHappiness = 0;
  std::optional<std::string> DayTime;
  int32_t LearnSkill = 0;
  int32_t CarryItem = 0;
  // Both empty when the evolution needs no item (an "ItemId" of 0).
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  // The rows that evolve from this one, in file order; filled when the table loads.
  std::vector<std::shared_ptr<const PetEvolutionConfig>> NextPetEvoCfgList;
};

using PetEvolutionConfigList = std::vector<std::shared_ptr<const PetEvolutionConfig>>;

class PetEvolutionConfigMgr : public Singleton<PetEvolutionConfigMgr> {
 public:
  // Loads "petevolution" and links the rows; a missing text keeps rows and links.
  void Init();

  const PetEvolutionConfig* GetConfig(uint32_t key, bool _isShowErr = false) const;
  // The chain's rows ordered by the normal base-stat sum of their species (the stored list itself,
  // kept in that order); rows of unknown species go last. Empty for an unknown chain.
  const PetEvolutionConfigList& GetChainPetEvoCfgList(uint32_t _evoChain);
  const PetEvolutionConfigList& GetChainPetEvoCfgListByPetCfgId(uint32_t _petCfgId);

  ConfigTable<uint32_t, PetEvolutionConfig> config;
  std::unordered_map<uint32_t, PetEvolutionConfigList> chainConfig;

 private:
  void Link();
};

class PetIntimacyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetIntimacyConfig, GetFirstKeyName);
    return "IntimacyLv";
  }

  uint32_t IntimacyLv = 0;
  uint32_t MinValue = 0;
  uint32_t MaxValue = 0;
  uint32_t ConvertCostDiamond = 0;
  std::vector<uint32_t> LockCostItem;
  std::vector<uint32_t> LockItemNumber;
  uint32_t CostGold = 0;
  std::vector<uint32_t> NeedItem;
  std::vector<uint32_t> ItemNumber;
  float TotalWeight = 0.0f;
};

class PetWashCharacterConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PetWashCharacterConfig, GetFirstKeyName);
    return "Rank";
  }

  ePetRank Rank = ePetRank::ePR_White;
  uint32_t CostGold = 0;
  ePetRank NeedRankPet = ePetRank::ePR_White;
};

class CharacteristicsConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  std::optional<std::string> Name;
  // ePetValueType numbers of the raised and the lowered stat.
  int32_t AddValueType = 0;
  int32_t DelValueType = 0;
};

class PetAbilityConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  ePetAbilityType ID = ePetAbilityType::ePAT_None;
  std::optional<std::string> Name = std::string();
  std::optional<std::string> Describe = std::string();
  uint32_t FightPower = 0;
};

using PetIntimacyConfigMgr = ConfigMgrTemplate<uint32_t, PetIntimacyConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetIntimacyConfig);
using PetWashCharacterConfigMgr = ConfigMgrTemplate<ePetRank, PetWashCharacterConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(ePetRank, PetWashCharacterConfig);
using CharacteristicsConfigMgr = ConfigMgrTemplate<uint32_t, CharacteristicsConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, CharacteristicsConfig);
using PetAbilityConfigMgr = ConfigMgrTemplate<ePetAbilityType, PetAbilityConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(ePetAbilityType, PetAbilityConfig);
