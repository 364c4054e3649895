/*
 * Reads rows of the pet evolution, intimacy, re-roll cost, characteristic and ability tables into
 * typed records. For evolutions, Init fills config and then has Link derive the forward lists and
 * chainConfig from it, so those two must be rebuilt whenever the rows change. Chain lists are
 * sorted when they are asked for rather than at load, using stat sums from PetConfigMgr, so a pet
 * table loaded later still counts on the next call. The other four tables take their managers from
 * ConfigMgrTemplate.
 */
#include "config/tables/pet_evolution_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/log/log.h"

void PetEvolutionConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetEvolutionConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  FromSpecies = GetUInt("FromSpecies");
  EvolutionChain = GetUInt("EvolutionChain");
  EvolvedType = GetRequiredValue<ePetEvolveType>("EvolvedType");
  NeedLv = GetUInt("NeedLv");
  MinimumHappiness = GetInt("MinimumHappiness");
  DayTime = GetString("DayTime");
  LearnSkill = GetInt("LearnSkill");
  CarryItem = GetInt("CarryItem");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  // Checked before front(), which is undefined on an empty vector; a cell holding only a separator
  // ends up here.
  if (ItemId.empty()) throw ConfigError("column 'ItemId' gives no item (0 for none)");
  // The first entry decides for the whole list: item 0 with number 3 leaves both lists empty, so
  // no count stays behind without its item.
  if (ItemId.front() == 0) {
    ItemId.clear();
    ItemNumber.clear();
  }
}

void PetEvolutionConfigMgr::Init() {
  HOTFIX_VOID(PetEvolutionConfigMgr, Init);
  const std::optional<std::string> text = ConfigUtility::GetTextSource().LoadConfig("petevolution", "petevolution");
  if (!text) return;
  // The links follow whatever rows a failing load leaves behind.
  struct Relink {
    PetEvolutionConfigMgr& mgr;
    // Runs when the fill returns and also when it throws, so chainConfig does not go on listing
    // rows the table has dropped.
    ~Relink() { mgr.Link(); }
  } relink{*this};
  ConfigUtility::FilleConfig<uint32_t, PetEvolutionConfig>(*text, config, "petevolution");
}

void PetEvolutionConfigMgr::Link() {
  chainConfig.clear();
  // The parent each row was linked under; a link that would close a loop is refused, so the
  // forward lists stay a forest (and shared rows never hold each other alive).
  std::unordered_map<uint32_t, uint32_t> parentOf;
  // Climbs from the proposed parent through the links accepted so far; meeting the child means it
  // is already an ancestor. With row 1 from 2 and row 2 from 1, the first link stores parentOf[1]
  // = 2, then the climb for row 2 goes from 1 to 2 and refuses. The climb ends because refused
  // links do not enter parentOf.
  const auto closesLoop = [&parentOf](uint32_t parent, uint32_t child) {
    for (uint32_t at = parent;;) {
      if (at == child) return true;
      const auto up = parentOf.find(at);
      if (up == parentOf.end()) return false;
      at = up->second;
    }
  };
  for (auto& [id, row] : config) {
    if (row->FromSpecies != 0) {
      if (std::shared_ptr<PetEvolutionConfig>* from = config.Find(row->FromSpecies)) {
        if (closesLoop(row->FromSpecies, id)) {
          ELOG_WARN("petevolution: species {} evolving from {} would close a loop; link refused", id,
                    row->FromSpecies);
        } else {
          (*from)->NextPetEvoCfgList.push_back(row);
          parentOf[id] = row->FromSpecies;
        }
      }
    }
    // Outside the parent checks, so a row whose parent is missing or whose link was refused still
    // belongs to its chain.
    chainConfig[row->EvolutionChain].push_back(row);
  }
}

const PetEvolutionConfig* PetEvolutionConfigMgr::GetConfig(uint32_t key, bool _isShowErr) const {
  HOTFIX_RET(PetEvolutionConfigMgr, GetConfig, key, _isShowErr);
  (void)_isShowErr;
  const std::shared_ptr<PetEvolutionConfig>* row = config.Find(key);
  return row == nullptr ? nullptr : row->get();
}

const PetEvolutionConfigList& PetEvolutionConfigMgr::GetChainPetEvoCfgList(uint32_t _evoChain) {
  static const PetEvolutionConfigList empty;
  const auto it = chainConfig.find(_evoChain);
  if (it == chainConfig.end()) return empty;
  const PetConfigMgr& pets = PetConfigMgr::Instance();
  // A stable sort on one number per row: equal sums keep file order, and species without a row
  // (or ids beyond the species keys) go last instead of comparing equal to everything.
  const auto sum = [&pets](const PetEvolutionConfig& row) -> uint64_t {
    const PetConfig* pet =
        std::in_range<int32_t>(row.ID) ? pets.GetConfig(static_cast<int32_t>(row.ID)) : nullptr;
    return pet == nullptr ? std::numeric_limits<uint64_t>::max() : pet->GetSumValue(ePetType::ePT_Normal);
  };
  // Reorders the stored list, so iterators or positions kept from an earlier call may point at
  // other rows. Sums 318, 405, 525 and 405 for species 1 to 4 give 1, 2, 4, 3.
  std::stable_sort(it->second.begin(), it->second.end(),
                   [&sum](const auto& a, const auto& b) { return sum(*a) < sum(*b); });
  return it->second;
}

const PetEvolutionConfigList& PetEvolutionConfigMgr::GetChainPetEvoCfgListByPetCfgId(uint32_t _petCfgId) {
  static const PetEvolutionConfigList empty;
  // A species without an evolution row has no chain to look up and gets an empty list.
  const PetEvolutionConfig* row = GetConfig(_petCfgId);
  return row == nullptr ? empty : GetChainPetEvoCfgList(row->EvolutionChain);
}

void PetIntimacyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetIntimacyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  IntimacyLv = GetUInt("IntimacyLv");
  MinValue = GetUInt("MinValue");
  MaxValue = GetUInt("MaxValue");
  ConvertCostDiamond = GetUInt("ConvertCostDiamond");
  LockCostItem = GetList<uint32_t>("LockCostItem");
  LockItemNumber = GetList<uint32_t>("LockItemNumber");
  CostGold = GetUInt("CostGold");
  NeedItem = GetList<uint32_t>("NeedItem");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  TotalWeight = GetRequiredValue<float>("TotalWeight");
}

void PetWashCharacterConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetWashCharacterConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Rank = GetRequiredValue<ePetRank>("Rank");
  CostGold = GetUInt("CostGold");
  NeedRankPet = GetRequiredValue<ePetRank>("NeedRankPet");
}

void CharacteristicsConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CharacteristicsConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Name = GetLangString("Name");
  AddValueType = GetInt("AddValueType");
  DelValueType = GetInt("DelValueType");
}

void PetAbilityConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAbilityConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetRequiredValue<ePetAbilityType>("ID");
  Name = GetLangString("Name");
  Describe = GetLangString("Describe");
  FightPower = GetUInt("FightPower");
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetIntimacyConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(ePetRank, PetWashCharacterConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, CharacteristicsConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(ePetAbilityType, PetAbilityConfig);
