/*
 * Turns the text rows of the gym, hunting, gold zone, evolve-stone and challenge tables into typed
 * objects and answers searches over them. Each LoadByLine hands the line to ConfigBase and then
 * reads its cells by column name. The manager lookups are linear scans over the loaded rows
 * through FirstWhere or RowsWhere, so a table must be loaded before they can find anything. The
 * pointers they return refer to rows the manager holds, and callers must not delete them.
 */
#include "config/tables/gym_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

namespace {

bool ListHas(const std::vector<uint32_t>& list, uint32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// "1,2;3" into [[1, 2], [3]]: groups are list elements, ids inside a group must all be numbers.
std::vector<std::vector<uint32_t>> ReadNpcGroups(const std::vector<std::string>& groups) {
  // Groups keep their order and so do the ids inside them. An empty list of groups gives an empty
  // result, but an empty string as a group fails, because its single piece is no number.
  std::vector<std::vector<uint32_t>> result;
  result.reserve(groups.size());
  for (const std::string& group : groups) {
    // This reference stays valid through the inner loop, since result grows only when the next
    // group starts.
    std::vector<uint32_t>& ids = result.emplace_back();
    std::string_view rest = group;
    while (true) {
      // Without a comma this is npos, and substr(0, npos) then takes all that is left as the last
      // piece.
      const std::size_t comma = rest.find(',');
      const std::string_view piece = StringTool::Trim(rest.substr(0, comma));
      const std::optional<uint32_t> id = StringTool::TryParseDecimal<uint32_t>(piece);
      // The dereference below relies on this call not returning. Blanks around a number are
      // trimmed first, so "7 , 8" is fine, while "1,,2" fails on its empty middle piece.
      if (!id) StringTool::ThrowNotA("NPC id", piece);
      ids.push_back(*id);
      // The check comes after the push so that the last piece is stored too. A trailing comma as
      // in "1," leads to one more round with an empty piece, which fails.
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return result;
}

template <class Mgr, class Pred>
std::vector<const typename Mgr::RowType*> RowsWhere(const Mgr& mgr, Pred pred) {
  std::vector<const typename Mgr::RowType*> list;
  for (const auto& [key, row] : mgr.config) {
    // Gives out a plain pointer while the table keeps the row. The list follows the iteration
    // order of config and is empty when nothing matches.
    if (pred(*row)) list.push_back(row.get());
  }
  return list;
}

template <class Mgr, class Pred>
const typename Mgr::RowType* FirstWhere(const Mgr& mgr, Pred pred) {
  for (const auto& [key, row] : mgr.config) {
    // The scan stops at the first match, so with several matching rows the table order decides.
    if (pred(*row)) return row.get();
  }
  return nullptr;
}

}  // namespace

void GymConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(GymConfig, LoadByLine, _value);
  // The getters below take just a column name, so the base call that receives the line has to come
  // before them.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  Position = GetVector3("Position");
  GymIndex = GetUInt("GymIndex");
  BadgeAtlasId = GetUInt("BadgeAtlasId");
  Title = GetString("Title");
  Content = GetString("Content");
  BossNpc = GetList<uint32_t>("BossNpc");
  // The list reader splits at the semicolons and ReadNpcGroups splits each element at the commas.
  // A bad id in one group makes the load of the table fail.
  Npc = ReadNpcGroups(GetList<std::string>("Npc"));
  Difficulty = GetUInt("Difficulty");
  RecommendAttribute = GetList<ePetAttributeType>("RecommendAttribute");
  DayMaxCnt = GetUInt("DayMaxCnt");
  PassMinutes = GetUInt("PassMinutes");
  CostPower = GetUInt("CostPower");
  GetExp = GetUInt("GetExp");
  GetGold = GetUInt("GetGold");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  FirstExp = GetUInt("FirstExp");
  FirstGold = GetUInt("FirstGold");
  FirstDiamond = GetUInt("FirstDiamond");
  FirstRune = GetUInt("FirstRune");
  FirstItems = GetList<uint32_t>("FirstItems");
  FirstItemNumber = GetList<uint32_t>("FirstItemNumber");
}

std::vector<uint32_t> GymConfig::GetNoBossNpcIdList() const {
  HOTFIX_RET(GymConfig, GetNoBossNpcIdList);
  std::vector<uint32_t> list;
  for (const std::vector<uint32_t>& group : Npc) {
    for (uint32_t id : group) {
      // With Npc [[1, 2], [3]] and BossNpc [2] the result is [1, 3]. The groups are flattened, and
      // an empty BossNpc lets all ids through.
      if (!ListHas(BossNpc, id)) list.push_back(id);
    }
  }
  return list;
}

void HuntingAreaConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(HuntingAreaConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // The text is chosen for the language in force while the table loads and stored as a plain
  // string, so the language must be set before Init.
  Name = GetLangString("Name");
  Position = GetVector3("Position");
  PetAreaCfgId = GetList<uint32_t>("PetAreaCfgId");
}

void HuntingDayAreaPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(HuntingDayAreaPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Day = GetUInt("Day");
  const uint32_t area = GetUInt("PetArea");
  // Splits one cell into two fields of which at least one is 0: 999 gives PetArea 999, and 1000
  // gives FishArea 100. A cell of 0 leaves both at 0, which the lookups treat as no area.
  if (area < 1000) {
    PetArea = area;
    FishArea = 0;
  } else {
    PetArea = 0;
    // Integer division drops the last digit, so 10010 and 10019 both name fish area 1001.
    FishArea = area / 10;
  }
  PetAreaPetId = GetList<uint32_t>("PetAreaPetId");
}

bool HuntingDayAreaPetConfig::IsHavePetAreaPetId(uint32_t _areaPetId) const {
  HOTFIX_RET(HuntingDayAreaPetConfig, IsHavePetAreaPetId, _areaPetId);
  return ListHas(PetAreaPetId, _areaPetId);
}

void HuntingQuickCatchConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(HuntingQuickCatchConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  // The key of this table. The cell may hold the name of a rank or its number.
  PetRank = GetRequiredValue<ePetRank>("PetRank");
  CostItemId = GetUInt("CostItemId");
  CostItemNumber = GetUInt("CostItemNumber");
}

void GoldZoneConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(GoldZoneConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  CostItem = GetUInt("CostItem");
  CostPower = GetUInt("CostPower");
  Npc = GetList<uint32_t>("Npc");
  Desc = GetLangString("Desc");
}

void EvolveStoneZoneConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(EvolveStoneZoneConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  CostItem = GetUInt("CostItem");
  Npc = GetList<uint32_t>("Npc");
  NpcGetItem = GetList<uint32_t>("NpcGetItem");
  MapGetItem = GetList<uint32_t>("MapGetItem");
}

void ChallengeEntryConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ChallengeEntryConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  FunctionType = GetInt("FunctionType");
  SpriteName = GetString("SpriteName");
  AtlasName = GetString("AtlasName");
}

const HuntingQuickCatchConfig* HuntingQuickCatchConfigMgr::GetConfigByItemId(uint32_t itemId) {
  HOTFIX_STATIC_RET(HuntingQuickCatchConfigMgr, GetConfigByItemId, itemId);
  // Ranks may share a cost item; the row that comes first in the table then wins.
  return FirstWhere(Instance(), [&](const HuntingQuickCatchConfig& r) { return r.CostItemId == itemId; });
}

const GymConfig* GymConfigMgr::GetGymConfig(uint32_t sceneCfgId, uint32_t difficulty) const {
  HOTFIX_RET(GymConfigMgr, GetGymConfig, sceneCfgId, difficulty);
  // Two gyms can have the same scene and difficulty, and this returns only the first of them.
  // GymIndex is not looked at.
  return FirstWhere(*this, [&](const GymConfig& r) { return r.SceneId == sceneCfgId && r.Difficulty == difficulty; });
}

std::vector<const GymConfig*> GymConfigMgr::GetGymConfigListBySceneId(uint32_t _sceneCfgId) const {
  HOTFIX_RET(GymConfigMgr, GetGymConfigListBySceneId, _sceneCfgId);
  return RowsWhere(*this, [&](const GymConfig& r) { return r.SceneId == _sceneCfgId; });
}

std::vector<const GymConfig*> GymConfigMgr::GetGymConfigListByGymIndex(uint32_t _gymIndex) const {
  HOTFIX_RET(GymConfigMgr, GetGymConfigListByGymIndex, _gymIndex);
  // Matches on the gym alone, so the list can hold rows of different scenes.
  return RowsWhere(*this, [&](const GymConfig& r) { return r.GymIndex == _gymIndex; });
}

const HuntingAreaConfig* HuntingAreaConfigMgr::GetConfigByPetAreaId(uint32_t _petAreaId) const {
  HOTFIX_RET(HuntingAreaConfigMgr, GetConfigByPetAreaId, _petAreaId);
  return FirstWhere(*this, [&](const HuntingAreaConfig& r) { return ListHas(r.PetAreaCfgId, _petAreaId); });
}

const HuntingDayAreaPetConfig* HuntingDayAreaPetConfigMgr::GetConfigByDayAndAreaId(uint32_t _day,
                                                                                   uint32_t _petAreaId) const {
  HOTFIX_RET(HuntingDayAreaPetConfigMgr, GetConfigByDayAndAreaId, _day, _petAreaId);
  return FirstWhere(*this, [&](const HuntingDayAreaPetConfig& r) {
    // A fish area row has PetArea 0. Without the test for 0, asking for area 0 would return such a
    // row.
    return r.Day == _day && r.PetArea != 0 && r.PetArea == _petAreaId;
  });
}

const HuntingDayAreaPetConfig* HuntingDayAreaPetConfigMgr::GetConfigByDayAndFishAreaId(uint32_t _day,
                                                                                       uint32_t _fishAreaId) const {
  HOTFIX_RET(HuntingDayAreaPetConfigMgr, GetConfigByDayAndFishAreaId, _day, _fishAreaId);
  return FirstWhere(*this, [&](const HuntingDayAreaPetConfig& r) {
    return r.Day == _day && r.FishArea != 0 && r.FishArea == _fishAreaId;
  });
}

uint32_t HuntingDayAreaPetConfigMgr::GetPetAreaConfigByPetAreaPetId(uint32_t _weekDay, uint32_t _petAreaPetId) const {
  HOTFIX_RET(HuntingDayAreaPetConfigMgr, GetPetAreaConfigByPetAreaPetId, _weekDay, _petAreaPetId);
  const HuntingDayAreaPetConfig* row = FirstWhere(*this, [&](const HuntingDayAreaPetConfig& r) {
    // Rows of fish areas are passed over even when they list the pet. A pet found on that day only
    // in fish area 1001 therefore gives 0 here.
    return r.Day == _weekDay && r.PetArea != 0 && r.IsHavePetAreaPetId(_petAreaPetId);
  });
  // 0 can stand for "not found" because the search accepts only rows with a nonzero PetArea.
  return row == nullptr ? 0u : row->PetArea;
}

uint32_t HuntingDayAreaPetConfigMgr::GetFishAreaConfigByPetAreaPetId(uint32_t _weekDay, uint32_t _petAreaPetId) const {
  HOTFIX_RET(HuntingDayAreaPetConfigMgr, GetFishAreaConfigByPetAreaPetId, _weekDay, _petAreaPetId);
  const HuntingDayAreaPetConfig* row = FirstWhere(*this, [&](const HuntingDayAreaPetConfig& r) {
    // The mirror of the pet area search: here rows with FishArea 0 are passed over. A pet listed
    // in both kinds of area is found by both methods, each with its own area.
    return r.Day == _weekDay && r.FishArea != 0 && r.IsHavePetAreaPetId(_petAreaPetId);
  });
  return row == nullptr ? 0u : row->FishArea;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, GoldZoneConfig);
// Each of these lines has a matching EXTERN line in the header with the same key and row type. A
// new table needs both.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, EvolveStoneZoneConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ChallengeEntryConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(ePetRank, HuntingQuickCatchConfig);
// Tables whose manager is a class of its own over OwnConfigMgr name that manager first, before the
// key and row types.
CONFIG_OWN_TABLE_INSTANCE(GymConfigMgr, uint32_t, GymConfig);
CONFIG_OWN_TABLE_INSTANCE(HuntingAreaConfigMgr, uint32_t, HuntingAreaConfig);
CONFIG_OWN_TABLE_INSTANCE(HuntingDayAreaPetConfigMgr, uint32_t, HuntingDayAreaPetConfig);
