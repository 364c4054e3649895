/*
 * Loads the grade, reward, arena and guild technology rows and finds rows by mode, grade, stars or
 * level. Each LoadByLine copies one line into fields, and three row classes also keep a class-wide
 * number that depends on the rows seen so far. Most lookups scan the table and return the first
 * match, while the grade lists are filtered and sorted anew on each call. The results are plain
 * pointers to rows the tables own, and null or an empty list means that nothing matched.
 */
#include "config/tables/pvp_grade_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "engine/core/instance_registry.h"

namespace {

// A class-wide value set by row loads; the first change records its reset, so each test run of
// the registry starts from 0 again.
void StoreClassWide(uint32_t& field, uint32_t value, bool& resetRecorded) {
  // The flag keeps one reset per run, however many rows change the field. Both references are
  // captured for a callback that runs after this call has returned, so callers must pass variables
  // of static lifetime.
  if (!resetRecorded) {
    resetRecorded = true;
    engine::InstanceRegistry::Record([&field, &resetRecorded] {
      field = 0;
      // Without this the first change of the next run would record no reset.
      resetRecorded = false;
    });
  }
  field = value;
}

// One flag for each class-wide field; sharing one would leave the second field without a reset.
bool maxGradeRecorded = false;
bool maxRankRewardRecorded = false;
bool maxIdRecorded = false;

// Collects the rows that pass the test, then orders them by grade. The pointers are borrowed from
// the table's shared pointers, so use them only while the table still holds those rows.
template <class Row, class Pred>
std::vector<const Row*> SortedByGrade(const ConfigTable<uint32_t, Row>& table, Pred pred) {
  std::vector<const Row*> list;
  for (const auto& [key, row] : table) {
    if (pred(*row)) list.push_back(row.get());
  }
  // A stable sort keeps rows of equal grade in table order, which decides ties in the callers that
  // take the first fit.
  std::stable_sort(list.begin(), list.end(), [](const Row* a, const Row* b) { return a->Grade < b->Grade; });
  return list;
}

}  // namespace

void PvpGradeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PvpGradeConfig, LoadByLine, _value);
  // The getters below take only a column name, so the base class must be given the line first.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  LeagueType = GetRequiredValue<eGradeLeagueType>("LeagueType");
  Grade = GetUInt("Grade");
  GradeName = GetLangString("GradeName");
  GradePoint = GetUInt("GradePoint");
  LeagueRank = GetUInt("LeagueRank");
  AtlasName = GetString("AtlasName");
  SpriteName = GetString("SpriteName");
}

void PvpGradeRwdConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PvpGradeRwdConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  LeagueType = GetRequiredValue<eGradeLeagueType>("LeagueType");
  RwdType = GetRequiredValue<eGradeRwdType>("RwdType");
  Grade = GetUInt("Grade");
  // The reward columns are read through this row, so this too has to follow the base call.
  rewardConfigMgr.Load(*this);
}

void PvpLeagueGradeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PvpLeagueGradeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  GradeName = GetLangString("GradeName");
  Grade = GetUInt("Grade");
  // Only a higher grade is stored: grades 1, 3, 2 leave 3. Loading a smaller table later does not
  // lower it.
  if (Grade > MAX_GRADE) StoreClassWide(MAX_GRADE, Grade, maxGradeRecorded);
  SubGradeName = GetLangString("SubGradeName");
  SubGrade = GetUInt("SubGrade");
  UpStar = GetUInt("UpStar");
  TotalStar = GetUInt("TotalStar");
}

void PvpLeagueRankRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PvpLeagueRankRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  RankRange = GetList<uint32_t>("RankRange");
  // The last range wins, not the largest. Ranges 1;10 and then 11;50 store 10 and then 50; an
  // empty range or a single value such as 60 leaves the number alone, and the size test also
  // guards the access to the second element.
  if (RankRange.size() == 2) StoreClassWide(MAX_RANK_REWARD, RankRange[1], maxRankRewardRecorded);
  Grade = GetUInt("Grade");
  Diamond = GetUInt("Diamond");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  TitleType = GetUInt("TitleType");
  StoreCredit = GetUInt("StoreCredit");
}

void ArenaGradeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ArenaGradeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Grade = GetUInt("Grade");
  TitleType = GetUInt("TitleType");
  Pet = GetUInt("Pet");
  Diamond = GetUInt("Diamond");
  Gold = GetUInt("Gold");
  StoreCredit = GetUInt("StoreCredit");
  ArenaPoints = GetUInt("ArenaPoints");
  RankCondition = GetUInt("RankCondition");
  GloryPoints = GetUInt("GloryPoints");
  RuneNumber = GetUInt("RuneNumber");
  RuneGiftBagIcon = GetString("RuneGiftBagIcon");
  RuneGiftBagDesc = GetString("RuneGiftBagDesc");
  // Stored for every row without a comparison, so ids 9, 3, 5 leave 5. Row order in the table
  // therefore matters.
  StoreClassWide(MaxID, ID, maxIdRecorded);
}

void ConsortiaSciTechConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ConsortiaSciTechConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  AttrType = GetInt("AttrType");
  SciTechLv = GetUInt("SciTechLv");
  AddPercent = GetRequiredValue<float>("AddPercent");
  NeedConsortiaLv = GetUInt("NeedConsortiaLv");
  CostGold = GetUInt("CostGold");
  CostSciTechPoint = GetUInt("CostSciTechPoint");
  CostItem = GetUInt("CostItem");
  CostItemNumber = GetUInt("CostItemNumber");
}

const PvpGradeConfig* PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType _leagueType, uint32_t _grade) {
  HOTFIX_STATIC_RET(PvpGradeConfigMgr, GetGradeConfig, _leagueType, _grade);
  for (const auto& [key, row] : Instance().config) {
    if (row->LeagueType == _leagueType && row->Grade == _grade) return row.get();
  }
  return nullptr;
}

std::vector<const PvpGradeConfig*> PvpGradeConfigMgr::GetGradeConfigList(eGradeLeagueType _leagueType) {
  HOTFIX_STATIC_RET(PvpGradeConfigMgr, GetGradeConfigList, _leagueType);
  return SortedByGrade(Instance().config, [&](const PvpGradeConfig& r) { return r.LeagueType == _leagueType; });
}

// Walks the grades upwards and stops at the first that needs more points than given. With grades
// at 0, 100 and 300 points, 99 gives the second grade, 100 already gives the third, and 300 gives
// null.
const PvpGradeConfig* PvpGradeConfigMgr::GetNextGradeConfig(eGradeLeagueType _leagueType, uint32_t _point) {
  HOTFIX_STATIC_RET(PvpGradeConfigMgr, GetNextGradeConfig, _leagueType, _point);
  for (const PvpGradeConfig* row : GetGradeConfigList(_leagueType)) {
    if (row->GradePoint > _point) return row;
  }
  return nullptr;
}

const PvpGradeConfig* PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType _leagueType) {
  HOTFIX_STATIC_RET(PvpGradeConfigMgr, GetMaxGradeConfig, _leagueType);
  const PvpGradeConfig* best = nullptr;
  uint32_t bestPoint = 0;
  for (const PvpGradeConfig* row : GetGradeConfigList(_leagueType)) {
    // Starting from 0 with a strict comparison has two effects: a grade without points is never
    // chosen, and of equal points the lower grade stays.
    if (row->GradePoint > bestPoint) {
      best = row;
      bestPoint = row->GradePoint;
    }
  }
  return best;
}

const PvpGradeRwdConfig* PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType leagueType,
                                                                 eGradeRwdType _rwdType, uint32_t _grade) {
  // The two overloads share one name, so the hook names carry the suffixes _0 and _1 to tell them
  // apart.
  HOTFIX_STATIC_RET(PvpGradeRwdConfigMgr, GetGradeRwdConfig_0, leagueType, _rwdType, _grade);
  for (const auto& [key, row] : Instance().config) {
    if (row->LeagueType == leagueType && row->RwdType == _rwdType && row->Grade == _grade) return row.get();
  }
  return nullptr;
}

std::vector<const PvpGradeRwdConfig*> PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType leagueType,
                                                                              eGradeRwdType _rwdType) {
  HOTFIX_STATIC_RET(PvpGradeRwdConfigMgr, GetGradeRwdConfig_1, leagueType, _rwdType);
  return SortedByGrade(Instance().config, [&](const PvpGradeRwdConfig& r) {
    return r.LeagueType == leagueType && r.RwdType == _rwdType;
  });
}

const PvpLeagueGradeConfig* PvpLeagueGradeConfigMgr::GetConfigByGrade(uint32_t _grade, uint32_t _subGrade) const {
  HOTFIX_RET(PvpLeagueGradeConfigMgr, GetConfigByGrade, _grade, _subGrade);
  for (const auto& [key, row] : config) {
    if (row->Grade == _grade && row->SubGrade == _subGrade) return row.get();
  }
  return nullptr;
}

const PvpLeagueGradeConfig* PvpLeagueGradeConfigMgr::ReachedByStars(const ConfigTable<uint32_t, PvpLeagueGradeConfig>& _table,
                                                                   uint32_t _totalStar) {
  std::vector<uint32_t> keys = _table.Keys();
  // Keys are sorted because the answer depends on key order, not on table order.
  std::sort(keys.begin(), keys.end());
  const PvpLeagueGradeConfig* reached = nullptr;
  for (const uint32_t key : keys) {
    const std::shared_ptr<PvpLeagueGradeConfig>* row = _table.Find(key);
    if (row == nullptr || !*row) return nullptr;
    // The loop does not stop at the first total out of reach, so the highest key that fits wins,
    // not the highest total. If keys 1 to 4 have totals 0, 9, 6 and 3, then 5 stars give key 4,
    // and so do 10.
    if ((*row)->TotalStar <= _totalStar) reached = row->get();
  }
  return reached;
}

const ConsortiaSciTechConfig* ConsortiaSciTechConfigTool::Get(ePetAttributeType _attrType, uint32_t _techLv) {
  HOTFIX_STATIC_RET(ConsortiaSciTechConfigTool, Get, _attrType, _techLv);
  // The row keeps the attribute type as a plain number, so the enum is converted once before the
  // scan.
  const int32_t attr = static_cast<int32_t>(_attrType);
  for (const auto& [key, row] : ConsortiaSciTechConfigMgr::Instance().config) {
    if (row->AttrType == attr && row->SciTechLv == _techLv) return row.get();
  }
  return nullptr;
}

const ConsortiaSciTechConfig* ConsortiaSciTechConfigTool::GetNext(ePetAttributeType _attrType, uint32_t _techLv) {
  HOTFIX_STATIC_RET(ConsortiaSciTechConfigTool, GetNext, _attrType, _techLv);
  // With levels 1 and 2 in the table, level 0 gives row 1, level 1 gives row 2, and level 2 finds
  // no 3 and gives its own row. Level 5 finds neither 6 nor 5 and gives null.
  if (const ConsortiaSciTechConfig* next = Get(_attrType, _techLv + 1u)) return next;
  return Get(_attrType, _techLv);
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PvpLeagueRankRewardConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ArenaGradeConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ConsortiaSciTechConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PvpGradeConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PvpGradeRwdConfig);
// This manager derives from OwnConfigMgr instead of the shared template, so its macro takes the
// manager class as well.
CONFIG_OWN_TABLE_INSTANCE(PvpLeagueGradeConfigMgr, uint32_t, PvpLeagueGradeConfig);
