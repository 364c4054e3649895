/*
 * Reads NPC fight rows and battle-pet rows from config lines and works out the distinct items of a
 * fight's sweep rewards and the species a pet id stands for. A row first hands its line to
 * ConfigBase, then fills its fields by column name and passes itself to its nested groups, which
 * read further columns of the same row. Pet ids are stored as written and resolved against the
 * first pet on each GetPetId call, so a change of that pet needs no reload.
 */
#include "config/tables/npc_fight_config.h"
#include "config/tables/starter_pet.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

namespace {

// A column read only when the table has it; present, it must hold a number.
template <class T>
void ReadOptional(const ConfigBase& row, std::string_view key, T& field) {
  // A missing column leaves the field as it was, which on a new row is the default from its
  // declaration.
  if (row.IsContainKey(key)) field = row.GetRequiredValue<T>(key);
}

template <class T>
void ReadOptionalList(const ConfigBase& row, std::string_view key, std::optional<std::vector<T>>& field) {
  // Assigning even an empty list engages the optional, so a present but empty cell stays distinct
  // from a missing column.
  if (row.IsContainKey(key)) field = row.GetList<T>(key);
}

}  // namespace

// Appends without clearing, so loading the same object twice would add the entries up.
void NpcFightSweepRewardCfgMgr::Load(const ConfigBase& _cfgBase, std::string_view _columnName) {
  HOTFIX_VOID(NpcFightSweepRewardCfgMgr, Load, _cfgBase, _columnName);
  if (!_cfgBase.IsContainKey(_columnName)) return;
  const std::vector<std::string> entries = _cfgBase.GetList<std::string>(_columnName);
  // A single entry is not a reward list.
  if (entries.size() < 2) return;
  for (const std::string& entry : entries) {
    const std::vector<uint32_t> numbers = StringTool::GetList<uint32_t>(entry, ',');
    // Guards the indexing below: "3001,50" next to a second entry throws. Numbers past the third
    // are ignored.
    if (numbers.size() < 3) throw ConfigError("sweep reward " + ConfigErrorQuote(entry) + " needs three numbers");
    sweepRwdInfoPtrList.push_back(NpcFightSweepRwdCfg{numbers[0], numbers[1], numbers[2]});
  }
}

void NpcFightConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcFightConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  FinishQuestCanFight = GetUInt("FinishQuestCanFight");
  FinishQuestTargetCanFight = GetUInt("FinishQuestTargetCanFight");
  Difficulty = GetUInt("Difficulty");
  CostPower = GetUInt("CostPower");
  GetExp = GetUInt("GetExp");
  GetGold = GetUInt("GetGold");
  NpcHeadImage = GetString("NpcHeadImage");
  SweepReward.Load(*this, "SweepReward");
  BuyFightCntCostDiamond = GetList<uint32_t>("BuyFightCntCostDiamond");
  RoundNumber = GetUInt("RoundNumber");
  ShowOrder = GetInt("ShowOrder");
  PetNumberType = GetValue<uint32_t>("PetNumberType").value_or(1);
}

// Compares each entry with the list built so far, so items 3001, 3002, 3001 give 3001, 3002. An
// entry with item 0 is dropped after 3001 but kept when it comes first, as the list is still empty
// then.
std::vector<RewardItem> NpcFightConfig::GetSweepRwdItemList() const {
  HOTFIX_RET(NpcFightConfig, GetSweepRwdItemList);
  std::vector<RewardItem> list;
  for (const NpcFightSweepRwdCfg& entry : SweepReward.sweepRwdInfoPtrList) {
    // An item id of 0 matches any item reward already in the list.
    const bool held = std::any_of(list.begin(), list.end(), [&](const RewardItem& r) {
      return r.rwdType == eRewardItemType::eRTT_Item && (entry.itemId == 0 || r.id == entry.itemId);
    });
    if (!held) list.emplace_back(eRewardItemType::eRTT_Item, entry.itemId, 1u, 0u);
  }
  return list;
}

void NpcPetAddValueConfig::Load(const ConfigBase& _cfgBase) {
  HOTFIX_VOID(NpcPetAddValueConfig, Load, _cfgBase);
  ReadOptional(_cfgBase, "IncreaseHP", IncreaseHP);
  ReadOptional(_cfgBase, "IncreaseAtk", IncreaseAtk);
  ReadOptional(_cfgBase, "IncreaseDef", IncreaseDef);
  ReadOptional(_cfgBase, "IncreaseSpAtk", IncreaseSpAtk);
  ReadOptional(_cfgBase, "IncreaseSpDef", IncreaseSpDef);
  ReadOptional(_cfgBase, "IncreaseSpd", IncreaseSpd);
}

void NpcPetFightInfoConfig::Load(const ConfigBase& _cfgBase) {
  HOTFIX_VOID(NpcPetFightInfoConfig, Load, _cfgBase);
  ReadOptional(_cfgBase, "PetId", petId);
  ReadOptional(_cfgBase, "Level", Level);
  ReadOptional(_cfgBase, "SexType", SexType);
  ReadOptional(_cfgBase, "Star", Star);
  ReadOptional(_cfgBase, "Degree", Degree);
  ReadOptional(_cfgBase, "Train", Train);
  ReadOptional(_cfgBase, "Intimacy", Intimacy);
  ReadOptionalList(_cfgBase, "Ability", Ability);
  ReadOptionalList(_cfgBase, "SkillId", SkillId);
  ReadOptional(_cfgBase, "CarryItemId", CarryItemId);
  PetAddValueCfg.Load(_cfgBase);
}

uint32_t RelativeNpcPetId(uint32_t firstPetCfgId, uint32_t petId) {
  if (petId < 10000u) return petId;
  // The first pets 1, 4 and 7 each head a line of three; relative ids wrap round those nine. A
  // starter stands at the slot of its place among the three.
  const std::optional<std::size_t> place = StarterPetPlace(firstPetCfgId);
  // Places count from 0, so the second starter has place 1 and slot 4. A first pet that is no
  // starter is used as the slot itself.
  const uint32_t slot = place ? static_cast<uint32_t>(*place) * 3u + 1u : firstPetCfgId;
  // First pet 4 and id 10002 give v = 12 and the result 3. First pet 1 and id 10002 give v = 9,
  // which the remainder alone would turn into 0.
  const uint32_t v = slot + petId - 9994u;
  return v == 9u ? 9u : v % 9u;
}

uint32_t NpcPetFightInfoConfig::GetPetId() const {
  HOTFIX_RET(NpcPetFightInfoConfig, GetPetId);
  return RelativeNpcPetId(FirstPetCfgIdQuery::Instance().Get(), petId);
}

void NpcPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  Difficulty = GetUInt("Difficulty");
  NpcPetFightInfoCfg.Load(*this);
}

// The loaders of this file's tables, compiled here once.
CONFIG_OWN_TABLE_INSTANCE(NpcFightConfigMgr, uint32_t, NpcFightConfig);
CONFIG_OWN_TABLE_INSTANCE(NpcPetConfigMgr, uint32_t, NpcPetConfig);
