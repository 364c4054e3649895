/*
 * Loads the pet table and answers lookups on it by id, tie id, dex number, name, model name and
 * special form. PetConfigMgr owns the rows and, after each load, takes a new load version and
 * regroups the rows by tie id. PetDexConfigMgr keeps a derived index, sorted by dex number and
 * then id, which is tied to that load version; its searches walk this order, so the first match is
 * the lowest in it. Preview rows are separate and fall back to a fixed default when a pet has
 * none.
 */
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <utility>

#include "engine/core/instance_registry.h"

namespace {

// A skill list of one element below 1 ("0", "-1") stands for no skills.
std::vector<int32_t> SkillList(std::vector<int32_t> list) {
  // Only a lone element counts as the marker: {0} becomes empty, while {0, 5} and {12} stay as
  // they are.
  if (list.size() == 1 && list.front() < 1) list.clear();
  return list;
}

// A form list whose first id is 0 stands for no forms.
std::optional<std::vector<uint32_t>> FormList(std::vector<uint32_t> list) {
  // The first id decides for the whole list, so {0, 12} is dropped as well.
  if (list.empty() || list.front() == 0) return std::nullopt;
  return list;
}

bool HoldsId(const std::optional<std::vector<uint32_t>>& list, int32_t id) {
  // The sign check has to come before the cast, because -1 would turn into 4294967295 and could
  // match a stored id.
  if (!list || id < 0) return false;
  return std::find(list->begin(), list->end(), static_cast<uint32_t>(id)) != list->end();
}

// Turns form ids into shared rows in list order. No list gives nullopt, but ids without a row are
// skipped, so a list of unknown ids gives an empty result rather than nullopt.
std::optional<PetConfigList> RowsOf(const std::optional<std::vector<uint32_t>>& ids) {
  if (!ids || ids->empty()) return std::nullopt;
  const PetConfigMgr& pets = PetConfigMgr::Instance();
  PetConfigList rows;
  for (uint32_t id : *ids) {
    // Ids above 2147483647 cannot be keys of the signed pet table, and casting them could hit a
    // negative id.
    if (!std::in_range<int32_t>(id)) continue;
    if (auto row = pets.GetSharedConfig(static_cast<int32_t>(id))) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void PetConfig::RaiseMaxPetDexNumber(uint32_t petDex) {
  // Dex numbers above 499 do not count towards the maximum: 25, 700, 151 leave it at 151. A dex
  // number of 0 also stops here, so the reset below is recorded only when the value really leaves
  // 0.
  if (petDex > 499 || petDex <= MaxPetDexNumber) return;
  // The value lives for the run; tests go back to the start value with every other instance.
  if (MaxPetDexNumber == 0) engine::InstanceRegistry::Record([] { MaxPetDexNumber = 0; });
  MaxPetDexNumber = petDex;
}

// The base call must come first, since the getters after it read the columns of the line it takes
// in.
void PetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  PetDex = GetUInt("PetDex");
  IsVeyra = GetUInt("IsVeyra") != 0;
  IsSurge = GetUInt("IsSurge") != 0;
  Name = GetLangString("Name");
  OriginName = GetString("OriginName");
  ResourceName = GetString("ResourceName");
  JLType = GetLangString("JLType");
  Rank = GetRequiredValue<ePetRank>("Rank");
  TrainRank = GetUInt("TrainRank");
  Type = GetList<ePetAttributeType>("Type");
  EggGroup = GetList<ePetEggGroupType>("EggGroup");
  HatchStep = GetUInt("HatchStep");
  Ability = GetList<ePetAbilityType>("Ability");
  HiddenAbility = GetInt("HiddenAbility");
  HP = GetUInt("HP");
  Attack = GetUInt("Attack");
  Defense = GetUInt("Defense");
  SpecialAttack = GetUInt("SpecialAttack");
  SpecialDefense = GetUInt("SpecialDefense");
  Speed = GetUInt("Speed");
  SumValue = GetUInt("SumValue");
  LevelingRate = GetUInt("LevelingRate");
  Height = GetRequiredValue<float>("Height");
  Weight = GetRequiredValue<float>("Weight");
  PetDexIntro = GetLangString("PetDexIntro");
  IsHaveShiny = GetUInt("IsHaveShiny") != 0;
  // Both form lists go through FormList, so the form lookups can take an engaged list as one with
  // at least one id.
  SurgeID = FormList(GetList<uint32_t>("SurgeID"));
  VeyraID = FormList(GetList<uint32_t>("VeyraID"));
  FollowNeedHappiness = GetUInt("FollowNeedHappiness");
  FollowType = GetInt("FollowType");
  FollowSpeed = GetRequiredValue<float>("FollowSpeed");
  FollowScale = GetVector3("FollowScale");
  FollowOffset = GetRequiredValue<float>("FollowOffset");
  IsWalking = GetUInt("IsWalking") != 0;
  FollowIdleOffset = GetRequiredValue<float>("FollowIdleOffset");
  FollowRunOffset = GetRequiredValue<float>("FollowRunOffset");
  PetStar = GetUInt("PetStar");
  AtlasName = GetString("AtlasName");
  Generation = GetUInt("Generation");
  PetCry = GetString("PetCry");
  PetMusic = GetString("PetMusic");
  HPShiny = GetUInt("HPShiny");
  AttackShiny = GetUInt("AttackShiny");
  DefenseShiny = GetUInt("DefenseShiny");
  SpecialAttackShiny = GetUInt("SpecialAttackShiny");
  SpecialDefenseShiny = GetUInt("SpecialDefenseShiny");
  SpeedShiny = GetUInt("SpeedShiny");
  SumValueShiny = GetUInt("SumValueShiny");
  InitSkill = SkillList(GetList<int32_t>("InitSkill"));
  HatchSkill = SkillList(GetList<int32_t>("HatchSkill"));
  // Levels and skill ids pair up by position in GetCurCanLearnSkillIdList. Each list is cleaned on
  // its own, so a level cell of "0" becomes empty and its skills then need no level.
  LearnSkillLv = SkillList(GetList<int32_t>("LearnSkillLv"));
  LearnSkillId = SkillList(GetList<int32_t>("LearnSkillId"));
  TMSkill = SkillList(GetList<int32_t>("TMSkill"));
  TutorSkill = SkillList(GetList<int32_t>("TutorSkill"));
  TieId = GetUInt("TieId");
  // Comes last, so a row that throws on a column above does not raise the maximum.
  RaiseMaxPetDexNumber(PetDex);
}

// Only ePT_Shiny selects the shiny columns; other pet types get the normal ones. A value type
// without a case gives 0.
uint32_t PetConfig::GetPetValue(ePetValueType _ePVT, ePetType _ePT) const {
  HOTFIX_RET(PetConfig, GetPetValue, _ePVT, _ePT);
  const bool shiny = _ePT == ePetType::ePT_Shiny;
  switch (_ePVT) {
    case ePetValueType::ePVT_Hp:
      return shiny ? HPShiny : HP;
    case ePetValueType::ePVT_Attack:
      return shiny ? AttackShiny : Attack;
    case ePetValueType::ePVT_Defense:
      return shiny ? DefenseShiny : Defense;
    case ePetValueType::ePVT_SpeficAttack:
      return shiny ? SpecialAttackShiny : SpecialAttack;
    case ePetValueType::ePVT_SpeficDefense:
      return shiny ? SpecialDefenseShiny : SpecialDefense;
    case ePetValueType::ePVT_Speed:
      return shiny ? SpeedShiny : Speed;
  }
  return 0;
}

// With levels {1, 10, 20} and ids {33, 45, 52}, level 10 gives {33, 45}. The order of the ids is
// kept and duplicates are not removed.
std::vector<int32_t> PetConfig::GetCurCanLearnSkillIdList(int32_t _level) const {
  HOTFIX_RET(PetConfig, GetCurCanLearnSkillIdList, _level);
  std::vector<int32_t> skills;
  for (std::size_t i = 0; i < LearnSkillId.size(); ++i) {
    // The bound check comes first because the level list may be shorter. An id without a level
    // passes at any level.
    if (i < LearnSkillLv.size() && _level < LearnSkillLv[i]) continue;
    skills.push_back(LearnSkillId[i]);
  }
  return skills;
}

void PetConfigMgr::Init() {
  HOTFIX_VOID(PetConfigMgr, Init);
  const std::optional<std::string> text = ConfigUtility::GetTextSource().LoadConfig("pet", "pet");
  // Returns before the guard below exists, so a missing asset leaves rows, load version and tie
  // index untouched.
  if (!text) return;
  // The index follows whatever rows a failing load leaves behind.
  struct Rebuild {
    PetConfigMgr& mgr;
    // Runs on a normal return and also when the fill below throws. The new stamp marks anything
    // derived from the earlier rows as out of date.
    ~Rebuild() {
      mgr.loadVersion_ = engine::NextChangeStamp();
      mgr.BuildTieIndex();
    }
  } rebuild{*this};
  ConfigUtility::FilleConfig<int32_t, PetConfig>(*text, config, "pet");
}

// Starts from an empty index so that rows no longer in the table drop out. Rows with TieId 0 form
// a group like any other.
void PetConfigMgr::BuildTieIndex() {
  tieIdPetconfigDict.clear();
  for (const auto& [id, row] : config) tieIdPetconfigDict[row->TieId].push_back(row);
}

// The pointer is borrowed from the table. Code that keeps a row beyond a reload should take
// GetSharedConfig, whose result shares ownership.
const PetConfig* PetConfigMgr::GetConfig(int32_t key, bool isLog) const {
  HOTFIX_RET(PetConfigMgr, GetConfig, key, isLog);
  (void)isLog;
  const std::shared_ptr<PetConfig>* row = config.Find(key);
  return row == nullptr ? nullptr : row->get();
}

std::shared_ptr<const PetConfig> PetConfigMgr::GetSharedConfig(int32_t key) const {
  HOTFIX_RET(PetConfigMgr, GetSharedConfig, key);
  const std::shared_ptr<PetConfig>* row = config.Find(key);
  return row == nullptr ? nullptr : *row;
}

// An unknown tie id gives a reference to one static empty list, so the caller needs no null check.
// A reference to a real group lasts only until BuildTieIndex clears the index.
const PetConfigList& PetConfigMgr::GetPetCfgByTieId(uint32_t _tieId) const {
  static const PetConfigList empty;
  const auto it = tieIdPetconfigDict.find(_tieId);
  return it == tieIdPetconfigDict.end() ? empty : it->second;
}

PetConfigList PetConfigMgr::GetPetCfgByPetDex(uint32_t _petDex) const {
  HOTFIX_RET(PetConfigMgr, GetPetCfgByPetDex, _petDex);
  PetConfigList rows;
  for (const auto& [id, row] : config) {
    if (row->PetDex == _petDex) rows.push_back(row);
  }
  return rows;
}

// The loop does not stop at a hit, so among rows with the same ResourceName the last one in table
// order wins.
const PetConfig* PetConfigMgr::GetConfigByModelName(std::string_view _modelName) const {
  HOTFIX_RET(PetConfigMgr, GetConfigByModelName, _modelName);
  const PetConfig* found = nullptr;
  for (const auto& [id, row] : config) {
    if (row->ResourceName && *row->ResourceName == _modelName) found = row.get();
  }
  return found;
}

// Builds the index up front. Later calls go through Index too, so rows loaded after this are still
// picked up.
void PetDexConfigMgr::Init() {
  HOTFIX_VOID(PetDexConfigMgr, Init);
  Index();
}

const PetDexConfigMgr::DexIndex& PetDexConfigMgr::Index() const {
  return index_.Get(PetConfigMgr::Instance().GetLoadVersion(), [] { return Build(); });
}

// Sorts by PetDex * 100000 + ID: dex 6 with ids 6 and 10006 gives 600006 and 610006, both before
// dex 7 at 700000 and up. Ids of 100000 or more would reach into the next dex number's range. The
// product wraps from dex 42950, where it becomes 32704.
PetDexConfigMgr::DexIndex PetDexConfigMgr::Build() {
  const auto& rows = PetConfigMgr::Instance().config;
  // The product wraps like the 32-bit unsigned value it is; the id is added signed. Keys are worked
  // out once per row, not per comparison.
  std::vector<std::pair<int64_t, std::shared_ptr<const PetConfig>>> keyed;
  keyed.reserve(rows.Count());
  for (const auto& [id, row] : rows) {
    keyed.emplace_back(static_cast<int64_t>(static_cast<uint32_t>(row->PetDex * 100000u)) + static_cast<int64_t>(row->ID), row);
  }
  // The stable sort keeps rows with equal keys in table order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  DexIndex index;
  index.order.reserve(keyed.size());
  for (auto& [key, row] : keyed) index.order.push_back(std::move(row));

  // Groups keep dex order; only dex numbers with several rows get a shared list. Rows of one dex
  // number are found as runs of (dex number, position) pairs, without a map per dex number.
  std::vector<std::pair<uint32_t, uint32_t>> byDex;
  byDex.reserve(index.order.size());
  for (std::size_t i = 0; i < index.order.size(); ++i) byDex.emplace_back(index.order[i]->PetDex, static_cast<uint32_t>(i));
  // Pairs sort by dex number and then by position, which keeps each group in the order built
  // above.
  std::sort(byDex.begin(), byDex.end());
  // For (3,0), (6,1), (6,2), (7,3) the runs are [0,1), [1,3) and [3,4), and only the middle one
  // becomes a group.
  for (std::size_t begin = 0, end = 0; begin < byDex.size(); begin = end) {
    while (end < byDex.size() && byDex[end].first == byDex[begin].first) ++end;
    if (end - begin < 2) continue;
    PetConfigList group;
    group.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) group.push_back(index.order[byDex[i].second]);
    auto shared = std::make_shared<const PetConfigList>(std::move(group));
    // Each member's id points to the same list, which includes that member itself.
    for (const auto& row : *shared) index.sameDex[static_cast<uint32_t>(row->ID)] = shared;
  }
  return index;
}

// Several rows may share a dex number; the position returned is that of the first, the one with
// the lowest sort key. An unknown number gives -1.
int32_t PetDexConfigMgr::GetIndexByPetDex(uint32_t _petDex) const {
  HOTFIX_RET(PetDexConfigMgr, GetIndexByPetDex, _petDex);
  const PetConfigList& order = PetDexOrderList();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->PetDex == _petDex) return static_cast<int32_t>(i);
  }
  return -1;
}

const PetConfig* PetDexConfigMgr::GetFirstPetConfigByPetDex(uint32_t _petDex) const {
  HOTFIX_RET(PetDexConfigMgr, GetFirstPetConfigByPetDex, _petDex);
  const int32_t index = GetIndexByPetDex(_petDex);
  return index < 0 ? nullptr : PetDexOrderList()[static_cast<std::size_t>(index)].get();
}

const PetConfig* PetDexConfigMgr::GetPetCfgByPetName(std::string_view _petName) const {
  HOTFIX_RET(PetDexConfigMgr, GetPetCfgByPetName, _petName);
  // Without this check an empty search would match a row whose name is present but empty.
  if (_petName.empty()) return nullptr;
  for (const auto& row : PetDexOrderList()) {
    if (row->Name && *row->Name == _petName) return row.get();
  }
  return nullptr;
}

std::optional<PetConfigList> PetDexConfigMgr::GetPetCfgsByContainName(std::string_view _name) const {
  // An empty string is found in every name, so it would return all named rows. A search that finds
  // nothing gives an empty list, not nullopt.
  if (_name.empty()) return std::nullopt;
  PetConfigList rows;
  for (const auto& row : PetDexOrderList()) {
    if (row->Name && row->Name->find(_name) != std::string::npos) rows.push_back(row);
  }
  return rows;
}

// A pet that is neither surge nor veyra is its own base. For a form, the first row in dex order
// that lists the id is the base, and each flag is checked only against its own list. Null means an
// unknown id or a form that no row lists.
const PetConfig* PetDexConfigMgr::GetBasePetCfgBySuperPetId(int32_t _petId) const {
  HOTFIX_RET(PetDexConfigMgr, GetBasePetCfgBySuperPetId, _petId);
  const PetConfig* form = PetConfigMgr::Instance().GetConfig(_petId);
  if (form == nullptr) return nullptr;
  if (!form->IsSurge && !form->IsVeyra) return form;
  for (const auto& row : PetDexOrderList()) {
    if ((form->IsSurge && HoldsId(row->SurgeID, _petId)) || (form->IsVeyra && HoldsId(row->VeyraID, _petId))) {
      return row.get();
    }
  }
  return nullptr;
}

// Goes the opposite way to GetBasePetCfgBySuperPetId, from a pet to its surge forms. An unknown
// pet and a pet without such forms both give nullopt.
std::optional<PetConfigList> PetDexConfigMgr::GetMagePetCfgByPetId(int32_t _petId) const {
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(_petId);
  return row == nullptr ? std::nullopt : RowsOf(row->SurgeID);
}

std::optional<PetConfigList> PetDexConfigMgr::GetVeyraPetCfgByPetId(int32_t _petId) const {
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(_petId);
  return row == nullptr ? std::nullopt : RowsOf(row->VeyraID);
}

// Null also covers a known pet that is alone on its dex number, because Build stores no list for
// it. The list belongs to the index, so the pointer should not be kept across a pet table reload.
const PetConfigList* PetDexConfigMgr::GetSameDexPetListByPetCfgId(uint32_t _petCfgId) const {
  HOTFIX_RET(PetDexConfigMgr, GetSameDexPetListByPetCfgId, _petCfgId);
  const auto& sameDex = sameDexPetListDict();
  const auto it = sameDex.find(_petCfgId);
  return it == sameDex.end() ? nullptr : it->second.get();
}

void PetPreviewConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetPreviewConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Position = GetVector3("Position");
  Euler = GetVector3("Euler");
  Scale = GetRequiredValue<float>("Scale");
  PlayerPosition = GetVector3("PlayerPosition");
  PlayerEuler = GetVector3("PlayerEuler");
  PlayerScale = GetRequiredValue<float>("PlayerScale");
  PositionInPlayerAndPet = GetVector3("PositionInPlayerAndPet");
  EulerInPlayerAndPet = GetVector3("EulerInPlayerAndPet");
  ScaleInPlayerAndPet = GetRequiredValue<float>("ScaleInPlayerAndPet");
}

// Built once, on the first call, and shared from then on, so the reference stays valid while the
// program runs.
const PetPreviewConfig& PetPreviewConfigTool::defaultCfg() {
  static const PetPreviewConfig cfg = [] {
    PetPreviewConfig c;
    c.ID = 0;
    c.Position = engine::Vector3(0.0f, 0.0f, 0.0f);
    c.Euler = engine::Vector3(0.0f, -155.0f, 0.0f);
    c.Scale = 1.0f;
    c.PlayerPosition = engine::Vector3(-0.5f, -0.13f, -1.0f);
    c.PlayerEuler = engine::Vector3(0.0f, 180.0f, 0.0f);
    c.PlayerScale = 1.0f;
    c.PositionInPlayerAndPet = engine::Vector3(0.5f, 0.0f, 0.0f);
    c.EulerInPlayerAndPet = engine::Vector3(0.0f, -155.0f, 0.0f);
    c.ScaleInPlayerAndPet = 0.67f;
    return c;
  }();
  return cfg;
}

float PetPreviewConfigTool::GetScale(uint32_t _petCfgId) {
  HOTFIX_STATIC_RET(PetPreviewConfigTool, GetScale, _petCfgId);
  const PetPreviewConfig* row = PetPreviewConfigMgr::Instance().GetConfig(_petCfgId);
  // The fallback equals the Scale of defaultCfg; the two have to change together.
  return row == nullptr ? 1.0f : row->Scale;
}

// Always returns a usable row, but for a pet without one its ID is 0 rather than the id asked for.
const PetPreviewConfig& PetPreviewConfigTool::SafeGet(uint32_t _petCfgId) {
  const PetPreviewConfig* row = PetPreviewConfigMgr::Instance().GetConfig(_petCfgId);
  return row == nullptr ? defaultCfg() : *row;
}

void PetMythConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetMythConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetPreviewConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetMythConfig);
