/*
 * Reads the star, star-up, advancement, promotion and composite tables of pets and answers
 * questions about them. The static tools scan the tables row by row, because they search by
 * columns such as star and sub-star rather than through the key. Loading advancement rows also
 * raises the shared MAX_ADVANCED_LEVEL, and the stat bonus of such a row needs an item lookup
 * installed beforehand through SetItemParamLookup. Both of these are undone through
 * InstanceRegistry callbacks.
 */
#include "config/tables/pet_star_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/instance_registry.h"

namespace {

bool HoldsType(const std::vector<ePetAttributeType>& types, ePetAttributeType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The float truncated towards zero, or none when no 32-bit integer holds it.
std::optional<int32_t> Truncate(float value) {
  // Done in double because 2147483647 has no exact float form and would round up to 2147483648,
  // letting through a value that does not fit.
  const double t = std::trunc(static_cast<double>(value));
  // Written as a negated range test so that NaN, for which both comparisons are false, also gives
  // none.
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(t);
}

PetAdvancedItemParamLookup& ItemParamLookup() {
  static PetAdvancedItemParamLookup lookup;
  return lookup;
}

}  // namespace

void PetStarConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetStarConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Star = GetUInt("Star");
  SubStar = GetUInt("SubStar");
  TotalWeight = GetRequiredValue<float>("TotalWeight");
}

void PetUpStarLvConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetUpStarLvConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  PetType = GetList<ePetAttributeType>("PetType");
  Star = GetUInt("Star");
  SubStar = GetUInt("SubStar");
  LvLimit = GetUInt("LvLimit");
  CostGold = GetUInt("CostGold");
  NeedPetNumber = GetUInt("NeedPetNumber");
  // Read as signed first, so a first entry of 0 or below can mean no item; the unsigned lists are
  // read after that test and otherwise stay empty.
  const std::vector<int32_t> needItem = GetList<int32_t>("NeedItem");
  if (needItem.empty()) throw ConfigError("column 'NeedItem' gives no item (0 for none)");
  if (needItem.front() < 1) return;
  NeedItem = GetList<uint32_t>("NeedItem");
  ItemNumber = GetList<uint32_t>("ItemNumber");
}

bool PetUpStarLvConfig::IsHavePetType(ePetAttributeType _ePAT) const {
  HOTFIX_RET(PetUpStarLvConfig, IsHavePetType, _ePAT);
  return HoldsType(PetType, _ePAT);
}

void PetAdvancedConfig::RaiseMaxAdvancedLevel(uint32_t level) {
  if (level <= MAX_ADVANCED_LEVEL) return;
  // The value lives for the run; tests go back to the start value with every other instance.
  if (MAX_ADVANCED_LEVEL == 0) engine::InstanceRegistry::Record([] { MAX_ADVANCED_LEVEL = 0; });
  MAX_ADVANCED_LEVEL = level;
}

void PetAdvancedConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAdvancedConfig, LoadByLine, _value);
  static constexpr std::string_view kItemKeys[kItemColumns] = {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PetType = GetList<ePetAttributeType>("PetType");
  AdvancedLevel = GetUInt("AdvancedLevel");
  LevelLimit = GetUInt("LevelLimit");
  StarLimit = GetUInt("StarLimit");
  Quality = GetUInt("Quality");
  SubLevel = GetUInt("SubLevel");
  CostGold = GetUInt("CostGold");
  for (std::string_view key : kItemKeys) {
    const uint32_t item = GetUInt(key);
    // Zero cells are skipped, so a position in ItemId does not tell the column: 11, 0, 12 become
    // 11, 12.
    if (item != 0) ItemId.push_back(item);
  }
  // Comes last, so a row that throws on an earlier column leaves the maximum as it was.
  RaiseMaxAdvancedLevel(AdvancedLevel);
}

bool PetAdvancedConfig::IsHavePetType(ePetAttributeType _ePAT) const {
  HOTFIX_RET(PetAdvancedConfig, IsHavePetType, _ePAT);
  return HoldsType(PetType, _ePAT);
}

void PetAdvancedPromotionConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAdvancedPromotionConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  AdvancedLevel = GetUInt("AdvancedLevel");
  LastPromotionDegree = GetUInt("LastPromotionDegree");
  NextPromotionDegree = GetUInt("NextPromotionDegree");
  TotalWeight = GetRequiredValue<float>("TotalWeight");
}

void PetAdvancedCompositeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetAdvancedCompositeConfig, LoadByLine, _value);
  static constexpr std::string_view kNeedKeys[kMaterialColumns] = {"NeedItem1", "NeedItem2", "NeedItem3", "NeedItem4",
                                                                   "NeedItem5"};
  static constexpr std::string_view kNumberKeys[kMaterialColumns] = {"ItemNumber1", "ItemNumber2", "ItemNumber3",
                                                                     "ItemNumber4", "ItemNumber5"};
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  CompositeItem = GetUInt("CompositeItem");
  CostGold = GetUInt("CostGold");
  // The two lists must stay index-aligned, so the number is read and stored only for a column that
  // names an item. With only NeedItem2 at 0, the third material lands at index 1 in both lists.
  for (int32_t i = 0; i < kMaterialColumns; ++i) {
    const uint32_t item = GetUInt(kNeedKeys[i]);
    if (item == 0) continue;
    NeedItem.push_back(item);
    NeedItemNumber.push_back(GetUInt(kNumberKeys[i]));
  }
}

const PetStarConfig* PetStarConfigTool::GetStarByCfg(uint32_t star, uint32_t subStar) {
  HOTFIX_STATIC_RET(PetStarConfigTool, GetStarByCfg, star, subStar);
  for (const auto& [key, row] : PetStarConfigMgr::Instance().config) {
    if (row->Star == star && row->SubStar == subStar) return row.get();
  }
  return nullptr;
}

const PetStarConfig* PetStarConfigTool::GetNextStarByCfg(uint32_t _star, uint32_t _subStar) {
  HOTFIX_STATIC_RET(PetStarConfigTool, GetNextStarByCfg, _star, _subStar);
  return GetNextStarByCfg(PetStarConfigMgr::Instance().config, _star, _subStar);
}

const PetStarConfig* PetStarConfigTool::GetNextStarByCfg(const ConfigTable<uint32_t, PetStarConfig>& _table,
                                                         uint32_t _star, uint32_t _subStar) {
  const auto find = [&_table](uint32_t star, uint32_t subStar) -> const PetStarConfig* {
    for (const auto& [key, row] : _table) {
      if (row->Star == star && row->SubStar == subStar) return row.get();
    }
    return nullptr;
  };
  // Stays within the star while it has a further sub-star, then moves to sub-star 0 of the next
  // one: from 2/3 it tries 2/4, then 3/0. Null means that neither row exists, as after the last
  // star.
  if (const PetStarConfig* next = find(_star, _subStar + 1)) return next;
  return find(_star + 1, 0);
}

const PetUpStarLvConfig* PetUpStarLvConfigTool::GetStarByCfg(const ConfigTable<uint32_t, PetUpStarLvConfig>& _table,
                                                             ePetAttributeType _ePAT, uint32_t star, uint32_t subStar) {
  for (const auto& [key, row] : _table) {
    // One row can serve several attribute types, so star and sub-star alone do not single out a
    // row.
    if (row->Star == star && row->SubStar == subStar && row->IsHavePetType(_ePAT)) return row.get();
  }
  return nullptr;
}

const PetUpStarLvConfig* PetUpStarLvConfigTool::GetStarByCfg(ePetAttributeType _ePAT, uint32_t star,
                                                             uint32_t subStar) {
  HOTFIX_STATIC_RET(PetUpStarLvConfigTool, GetStarByCfg, _ePAT, star, subStar);
  return GetStarByCfg(PetUpStarLvConfigMgr::Instance().config, _ePAT, star, subStar);
}

const PetUpStarLvConfig* PetUpStarLvConfigTool::GetNextStarCfg(ePetAttributeType _ePAT, uint32_t star,
                                                               uint32_t subStar) {
  HOTFIX_STATIC_RET(PetUpStarLvConfigTool, GetNextStarCfg, _ePAT, star, subStar);
  // Same order of steps as for PetStarConfig, but both tries are limited to rows for this
  // attribute type.
  if (const PetUpStarLvConfig* next = GetStarByCfg(_ePAT, star, subStar + 1)) return next;
  return GetStarByCfg(_ePAT, star + 1, 0);
}

uint32_t PetUpStarLvConfigTool::GetMaxSubStar(ePetAttributeType _ePAT, uint32_t _star) {
  HOTFIX_STATIC_RET(PetUpStarLvConfigTool, GetMaxSubStar, _ePAT, _star);
  // The start value is also the answer for a star without rows, so 0 does not prove that the star
  // exists.
  uint32_t subStar = 0;
  for (const auto& [key, row] : PetUpStarLvConfigMgr::Instance().config) {
    if (row->Star == _star && row->IsHavePetType(_ePAT)) subStar = std::max(subStar, row->SubStar);
  }
  return subStar;
}

const PetAdvancedConfig* PetAdvancedConfigTool::GetPetAdvancedConfig(ePetAttributeType petAttrType, uint32_t _degree) {
  HOTFIX_STATIC_RET(PetAdvancedConfigTool, GetPetAdvancedConfig, petAttrType, _degree);
  for (const auto& [key, row] : PetAdvancedConfigMgr::Instance().config) {
    if (row->AdvancedLevel == _degree && row->IsHavePetType(petAttrType)) return row.get();
  }
  return nullptr;
}

void PetAdvancedConfigTool::SetItemParamLookup(PetAdvancedItemParamLookup _lookup) {
  HOTFIX_STATIC_VOID(PetAdvancedConfigTool, SetItemParamLookup, _lookup);
  static bool recorded = false;
  // Replacing the lookup again must not record a second reset; the callback clears the flag, so
  // the next installation after a reset records anew.
  if (!recorded) {
    recorded = true;
    engine::InstanceRegistry::Record([] {
      ItemParamLookup() = nullptr;
      recorded = false;
    });
  }
  ItemParamLookup() = std::move(_lookup);
}

uint32_t PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(const PetAdvancedConfig* _petAdvancedCfg,
                                                                 ePetValueType _ePVT) {
  HOTFIX_STATIC_RET(PetAdvancedConfigTool, GetPetAdvancedCfgAddPetTypeValue, _petAdvancedCfg, _ePVT);
  if (_petAdvancedCfg == nullptr) return 0;
  const PetAdvancedItemParamLookup& lookup = ItemParamLookup();
  // Without an installed lookup the items cannot be resolved, so the bonus is 0 rather than an
  // error.
  if (!lookup) return 0;
  // Summed in unsigned arithmetic, so negative bonuses wrap the way the result type does.
  uint32_t sum = 0;
  for (uint32_t itemId : _petAdvancedCfg->ItemId) {
    const std::optional<PetAdvancedItemParams> item = lookup(itemId);
    if (!item) continue;
    const std::optional<int32_t> stat = Truncate(item->Param1);
    const std::optional<int32_t> add = Truncate(item->Param2);
    // Param1 names the stat and Param2 the amount, both cut to whole numbers. Amounts 10 and -3
    // for the asked stat give 10 + 4294967293, which wraps to 7; a lone -3 comes back as
    // 4294967293.
    if (stat && add && *stat == static_cast<int32_t>(_ePVT)) sum += static_cast<uint32_t>(*add);
  }
  return sum;
}

const PetAdvancedPromotionConfig* PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(uint32_t unPetDegree) {
  HOTFIX_STATIC_RET(PetAdvancedPromotionConfigTool, GetPetAdvancedPromotionCfgPtr, unPetDegree);
  const PetAdvancedPromotionConfig* found = nullptr;
  for (const auto& [key, row] : PetAdvancedPromotionConfigMgr::Instance().config) {
    // No early return here: with several rows for a degree the last one wins, unlike the
    // first-match searches above.
    if (row->AdvancedLevel == unPetDegree) found = row.get();
  }
  return found;
}

const PetAdvancedCompositeConfig* PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(uint32_t _itemId) {
  HOTFIX_STATIC_RET(PetAdvancedCompositeConfigTool, GetConfigByComposeCfg, _itemId);
  for (const auto& [key, row] : PetAdvancedCompositeConfigMgr::Instance().config) {
    // Goes by the item that is made, not by the row's ID; the first recipe met is returned.
    if (row->CompositeItem == _itemId) return row.get();
  }
  return nullptr;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetStarConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetUpStarLvConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetAdvancedConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetAdvancedPromotionConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetAdvancedCompositeConfig);
