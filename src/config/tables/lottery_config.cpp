/*
 * Fills the lottery rows from their table lines and turns single cells of an owning row into
 * partner rewards. Each partner part works in two steps: Load parses its cell into a list, and
 * GetRewardItem later picks the entry at the first pet's place among the starters. Both lookups
 * return nothing for a pet that is no starter or whose place lies past the end of the list.
 */
#include "config/tables/lottery_config.h"
#include "core/util/hotfix_hook.h"

#include <string>

#include "config/framework/config_error.h"
#include "config/tables/starter_pet.h"

void LotteryEggCategoryConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LotteryEggCategoryConfig, LoadByLine, _value);
  // The base call comes first because the getters take only a column name and read from the line
  // it was given.
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  LotteryEggType = GetUInt("LotteryEggType");
  Category = GetList<uint32_t>("Category");
  CategoryWeight = GetList<uint32_t>("CategoryWeight");
}

void LotteryLineRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(LotteryLineRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Weight = GetUInt("Weight");
  rwdCfgMgr.Load(*this);
}

std::optional<std::size_t> MirasoFirstPetIndex(uint32_t firstPetCfgId) { return StarterPetPlace(firstPetCfgId); }

void MirasoItemConfig::Load(const ConfigBase* cfgBase) {
  HOTFIX_VOID(MirasoItemConfig, Load, cfgBase);
  if (cfgBase == nullptr || !cfgBase->IsContainKey("MirasoItem")) return;
  const std::vector<std::string> pairs = cfgBase->GetList<std::string>("MirasoItem");
  // A lone pair is no per-pet list at all.
  if (pairs.size() < 2) return;
  for (const std::string& pair : pairs) {
    const std::vector<uint32_t> numbers = StringTool::GetList<uint32_t>(pair, ',');
    // Numbers after the second are ignored, so "501,2,9" gives item 501 with count 2, while "502"
    // alone throws.
    if (numbers.size() < 2) StringTool::ThrowNotA("partner item pair \"id,count\"", pair);
    mirasoItemInfoList.push_back(MirasoItemInfo{numbers[0], numbers[1]});
  }
}

std::optional<RewardItem> MirasoItemConfig::GetRewardItem(uint32_t firstPetCfgId) const {
  const std::optional<std::size_t> index = MirasoFirstPetIndex(firstPetCfgId);
  if (!index || *index >= mirasoItemInfoList.size()) return std::nullopt;
  const MirasoItemInfo& info = mirasoItemInfoList[*index];
  return RewardItem(eRewardItemType::eRTT_Item, info.ItemId, info.ItemNumber, 0);
}

void MirasoPetConfig::Load(const ConfigBase* cfgBase) {
  HOTFIX_VOID(MirasoPetConfig, Load, cfgBase);
  if (cfgBase == nullptr || !cfgBase->IsContainKey("MirasoPet")) return;
  const std::optional<std::string> cell = cfgBase->GetString("MirasoPet");
  // A missing column just means no pets, but an existing column with an empty cell is an error.
  if (!cell) StringTool::ThrowNotA("partner pet list", "");
  petIdList = cfgBase->GetList<uint32_t>("MirasoPet");
  // A leading 0 switches off the whole list: "0;25;30" leaves no pet even for the second and third
  // starter.
  if (!petIdList.empty() && petIdList.front() == 0) petIdList.clear();
}

std::optional<RewardItem> MirasoPetConfig::GetRewardItem(uint32_t firstPetCfgId) const {
  const std::optional<std::size_t> index = MirasoFirstPetIndex(firstPetCfgId);
  if (!index || *index >= petIdList.size()) return std::nullopt;
  return RewardItem(eRewardItemType::eRTT_Pet, petIdList[*index], 1, 0);
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, LotteryEggCategoryConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, LotteryLineRewardConfig);
