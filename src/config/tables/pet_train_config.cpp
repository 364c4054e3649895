/*
 * Loads the pet training tables and answers lookups on them by scanning the rows. Each LoadByLine
 * fills one row object from one line, and the tool classes then walk a whole table, either
 * returning the first matching row or folding the matches into a level or a list. Several lookups
 * come as a pair: one takes the table as a parameter and holds the rule, the other passes in the
 * singleton manager's table. Returned row pointers are borrowed from the table, which keeps
 * ownership, and are null when nothing matches.
 */
#include "config/tables/pet_train_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

// The getters receive only a column name, so the base class has to take the line before the first
// of them runs.
void PetTrainConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetTrainConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  TrainLv = GetUInt("TrainLv");
  Degree = GetUInt("Degree");
  SubDegree = GetUInt("SubDegree");
  NeedExpMyth = GetUInt("NeedExpMyth");
  NeedExpLegend = GetUInt("NeedExpLegend");
  NeedExpEpic = GetUInt("NeedExpEpic");
  NeedExpOther = GetUInt("NeedExpOther");
  TotalWeight = GetRequiredValue<float>("TotalWeight");
}

// Ranks outside 4 to 6 are not an error but share NeedExpOther. With costs 60, 50, 40 and 30 for
// myth, legend, epic and other, rank 5 gives 50, while ranks 0, 3 and 7 all give 30.
uint32_t PetTrainConfig::GetNeedExp(uint32_t trainRank) const {
  HOTFIX_RET(PetTrainConfig, GetNeedExp, trainRank);
  switch (trainRank) {
    case 4:
      return NeedExpEpic;
    case 5:
      return NeedExpLegend;
    case 6:
      return NeedExpMyth;
    default:
      return NeedExpOther;
  }
}

void PetTrainItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetTrainItemConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  PetType = GetRequiredValue<ePetAttributeType>("PetType");
  PetRank = GetRequiredValue<ePetRank>("PetRank");
  // The length of this list may differ from row to row, so the readers below check a position
  // against its size first.
  ItemId = GetList<uint32_t>("ItemId");
}

void PetTrainBreakConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetTrainBreakConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Degree = GetUInt("Degree");
  SubDegree = GetUInt("SubDegree");
  CostGold = GetUInt("CostGold");
  StarLimit = GetUInt("StarLimit");
}

// Returns null for a level without a row, for example one past the last level, so callers must
// check before reading it.
const PetTrainConfig* PetTrainConfigTool::GetByLv(uint32_t _lv) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetByLv, _lv);
  for (const auto& [key, row] : PetTrainConfigMgr::Instance().config) {
    if (row->TrainLv == _lv) return row.get();
  }
  return nullptr;
}

const PetTrainConfig* PetTrainConfigTool::GetDegreeByCfg(uint32_t degree, uint32_t subDegree) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetDegreeByCfg, degree, subDegree);
  return GetDegreeByCfg(PetTrainConfigMgr::Instance().config, degree, subDegree);
}

// Several levels share one degree and sub-degree, and the first in table order wins, not the
// lowest. If the file lists level 2 before level 1, both in (0, 0), the row of level 2 is
// returned.
const PetTrainConfig* PetTrainConfigTool::GetDegreeByCfg(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t degree,
                                                         uint32_t subDegree) {
  for (const auto& [key, row] : _table) {
    if (row->Degree == degree && row->SubDegree == subDegree) return row.get();
  }
  return nullptr;
}

// Relies on sub-degrees being numbered from 0 without gaps. A degree with rows for 0 and 2 but not
// 1 would go from 0 straight to the next degree, and a next degree without a sub-degree 0 gives
// null.
const PetTrainConfig* PetTrainConfigTool::GetNextDegree(uint32_t _degree, uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetNextDegree, _degree, _subDegree);
  if (const PetTrainConfig* next = GetDegreeByCfg(_degree, _subDegree + 1)) return next;
  return GetDegreeByCfg(_degree + 1, 0);
}

uint32_t PetTrainConfigTool::GetMaxLevel(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t _degree,
                                         uint32_t _subDegree) {
  // Levels are compared, not taken in table order, so the rows of a sub-degree may stand in any
  // order. The starting 0 is also the answer when no row matches.
  uint32_t level = 0;
  for (const auto& [key, row] : _table) {
    if (row->Degree == _degree && row->SubDegree == _subDegree) level = std::max(level, row->TrainLv);
  }
  return level;
}

uint32_t PetTrainConfigTool::GetMaxLevel(uint32_t _degree, uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetMaxLevel, _degree, _subDegree);
  return GetMaxLevel(PetTrainConfigMgr::Instance().config, _degree, _subDegree);
}

uint32_t PetTrainConfigTool::GetMinLevel(uint32_t _degree, uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetMinLevel, _degree, _subDegree);
  // Starts at the largest uint32_t value, so the first matching row always replaces it or equals
  // it. A caller must test for kNoMinLevel before treating the result as a level.
  uint32_t level = kNoMinLevel;
  for (const auto& [key, row] : PetTrainConfigMgr::Instance().config) {
    if (row->Degree == _degree && row->SubDegree == _subDegree) level = std::min(level, row->TrainLv);
  }
  return level;
}

// Collects both candidates in one pass, since the rows of the next sub-degree and of the next
// degree may come in any order.
uint32_t PetTrainConfigTool::GetNextMaxLevel(const ConfigTable<uint32_t, PetTrainConfig>& _table, uint32_t _degree,
                                             uint32_t _subDegree) {
  uint32_t nextSub = 0;
  uint32_t nextDegree = 0;
  for (const auto& [key, row] : _table) {
    if (row->Degree == _degree && row->SubDegree == _subDegree + 1) nextSub = std::max(nextSub, row->TrainLv);
    if (row->Degree == _degree + 1 && row->SubDegree == 0) nextDegree = std::max(nextDegree, row->TrainLv);
  }
  // A 0 means that no row was found, so the next sub-degree wins whenever it has a level above 0.
  // With levels 3 and 4 in (0, 1) and 5 in (1, 0), asking from (0, 0) gives 4, and asking from (0,
  // 1) gives 5.
  return nextSub != 0 ? nextSub : nextDegree;
}

uint32_t PetTrainConfigTool::GetNextMaxLevel(uint32_t _degree, uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainConfigTool, GetNextMaxLevel, _degree, _subDegree);
  return GetNextMaxLevel(PetTrainConfigMgr::Instance().config, _degree, _subDegree);
}

// If two rows have the same type and rank, the earlier one in the table is returned.
const PetTrainItemConfig* PetTrainItemConfigTool::GetByAttributeAndRank(
    const ConfigTable<uint32_t, PetTrainItemConfig>& _table, ePetAttributeType _attributeType, ePetRank _rank) {
  for (const auto& [key, row] : _table) {
    if (row->PetType == _attributeType && row->PetRank == _rank) return row.get();
  }
  return nullptr;
}

const PetTrainItemConfig* PetTrainItemConfigTool::GetByAttributeAndRank(ePetAttributeType _attributeType,
                                                                        ePetRank _rank) {
  HOTFIX_STATIC_RET(PetTrainItemConfigTool, GetByAttributeAndRank, _attributeType, _rank);
  return GetByAttributeAndRank(PetTrainItemConfigMgr::Instance().config, _attributeType, _rank);
}

// The species' rank is used twice, to choose the row and to choose the place in its list. A rank
// of value 2 with the list 11;12;13 gives 12.
uint32_t PetTrainItemConfigTool::GetExchangeItemId(const PetConfig& _species,
                                                   const ConfigTable<uint32_t, PetTrainItemConfig>& _table) {
  // The loop reads Type[0], which needs at least one type.
  if (_species.Type.empty()) return 0;
  const auto rank = static_cast<int32_t>(_species.Rank);
  for (const auto& [key, row] : _table) {
    if (row->PetType != _species.Type[0] || row->PetRank != _species.Rank) continue;
    // Returns on the first matching row even when its list is too short, so a later row of the
    // same pair is never tried. The lower bound is tested before the cast, as a negative rank
    // would turn into a huge size, and rank 0 would index before the list.
    return rank >= 1 && static_cast<std::size_t>(rank) <= row->ItemId.size() ? row->ItemId[rank - 1] : 0;
  }
  return 0;
}

uint32_t PetTrainItemConfigTool::GetExchangeItemId(const PetConfig& _species) {
  HOTFIX_STATIC_RET(PetTrainItemConfigTool, GetExchangeItemId, &_species);
  return GetExchangeItemId(_species, PetTrainItemConfigMgr::Instance().config);
}

// Gathers over all attribute types of the pet rank, in table order. Repeated ids are kept.
std::vector<uint32_t> PetTrainItemConfigTool::GetItemIds(ePetRank _petRank, int32_t _itemRank) {
  HOTFIX_STATIC_RET(PetTrainItemConfigTool, GetItemIds, _petRank, _itemRank);
  std::vector<uint32_t> ids;
  // Item ranks count from 1; leaving here keeps the position below from being built from a
  // negative number.
  if (_itemRank < 1) return ids;
  const auto position = static_cast<std::size_t>(_itemRank - 1);
  for (const auto& [key, row] : PetTrainItemConfigMgr::Instance().config) {
    if (row->PetRank == _petRank && position < row->ItemId.size()) ids.push_back(row->ItemId[position]);
  }
  return ids;
}

// With two rows for one degree and sub-degree, only the first in table order takes effect.
const PetTrainBreakConfig* PetTrainBreakConfigTool::GetByDegree(uint32_t _degree, uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainBreakConfigTool, GetByDegree, _degree, _subDegree);
  for (const auto& [key, row] : PetTrainBreakConfigMgr::Instance().config) {
    if (row->Degree == _degree && row->SubDegree == _subDegree) return row.get();
  }
  return nullptr;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetTrainConfig);
// Each of these lines pairs with a CONFIG_MGR_TEMPLATE_EXTERN of the same types in the header, so
// a new table needs both.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetTrainItemConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetTrainBreakConfig);
