/*
 * Fills the quest target, reward and quest rows from table lines and builds a reward list on
 * demand. A quest row looks up its target and reward ids in the managers of those tables while it
 * loads, so both must be filled first. It shares the target rows and gives each a weak link back.
 */
#include "config/tables/quest_config.h"
#include "core/util/hotfix_hook.h"

#include "config/tables/npc_fight_config.h"

void QuestTargetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(QuestTargetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  TargetType = GetRequiredValue<eQuestTargetType>("TargetType");
  TargetSceneId = GetInt("TargetSceneId");
  TargetPos = GetVector3("TargetPos");
  TargetCount = GetUInt("TargetCount");
  Param1 = GetUInt("Param1");
  Param2 = GetUInt("Param2");
  Param3 = GetUInt("Param3");
  FightMovieId = GetInt("FightMovieId");
  CompleteMovieId = GetInt("CompleteMovieId");
  ConsortiaGetRwdCnt = GetUInt("ConsortiaGetRwdCnt");
}

namespace {

// A list that must hold at least one number; a first 0 means none.
std::vector<uint32_t> NoneOrList(const ConfigBase& row, std::string_view key) {
  std::vector<uint32_t> list = row.GetList<uint32_t>(key);
  if (list.empty()) throw ConfigError("column '" + std::string(key) + "' needs a number (0 for none)");
  // Only the first number is tested: "0;25" becomes an empty list, while "25;0" keeps both
  // numbers. The empty check comes first because front() on an empty vector is undefined.
  if (list.front() == 0) list.clear();
  return list;
}

}  // namespace

void QuestRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(QuestRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Exp = GetUInt("Exp");
  Gold = GetUInt("Gold");
  Diamond = GetUInt("Diamond");
  RuneId = GetUInt("RuneId");
  PetId = NoneOrList(*this, "PetId");
  PetItemId = NoneOrList(*this, "PetItemId");
  PetEgg = GetUInt("PetEgg");
  QuestHonor = GetUInt("QuestHonor");
  ItemId = GetList<uint32_t>("Item");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  mirasoItemCfg.Load(this);
  mirasoPetCfg.Load(this);
}

std::vector<RewardItem> QuestRewardConfig::GetRewardItemList() const {
  HOTFIX_RET(QuestRewardConfig, GetRewardItemList);
  std::vector<RewardItem> list;
  if (Exp != 0) list.emplace_back(eRewardItemType::eRTT_Exp, 0u, Exp, 0u);
  if (Diamond != 0) list.emplace_back(eRewardItemType::eRTT_Diamond, 0u, Diamond, 0u);
  if (Gold != 0) list.emplace_back(eRewardItemType::eRTT_Gold, 0u, Gold, 0u);
  for (std::size_t i = 0; i < ItemId.size(); ++i) {
    // The index still advances past a zero item, so items and counts stay paired: items 0;2001
    // with counts 5;3 give three of 2001. A zero item needs no count.
    if (ItemId[i] == 0) continue;
    if (i >= ItemNumber.size()) {
      throw ConfigError("quest reward " + std::to_string(ID) + " has no count for item " + std::to_string(ItemId[i]));
    }
    list.emplace_back(eRewardItemType::eRTT_Item, ItemId[i], ItemNumber[i], 0u);
  }
  for (uint32_t pet : PetId) list.emplace_back(eRewardItemType::eRTT_Pet, pet, 0u, 0u);
  for (uint32_t item : PetItemId) list.emplace_back(eRewardItemType::eRTT_PetItem, item, 0u, 0u);
  if (PetEgg != 0) list.emplace_back(eRewardItemType::eRTT_Egg, PetEgg, 0u, 0u);
  if (RuneId != 0) list.emplace_back(eRewardItemType::eRTT_RuneId, RuneId, 0u, 0u);
  // The first pet is asked for at each call, so one row can give different lists over time.
  const uint32_t firstPet = FirstPetCfgIdQuery::Instance().Get();
  if (auto item = mirasoItemCfg.GetRewardItem(firstPet)) list.push_back(*item);
  if (auto pet = mirasoPetCfg.GetRewardItem(firstPet)) list.push_back(*pet);
  return list;
}

void QuestConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(QuestConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  QuestType = GetRequiredValue<eQuestType>("QuestType");
  auto& targets = QuestTargetConfigMgr::Instance().config;
  for (uint32_t id : GetList<uint32_t>("QuestTarget")) {
    std::shared_ptr<QuestTargetConfig>* target = targets.Find(id);
    // Zero does not mean none here: it is looked up like any other id. A quest without targets has
    // an empty cell.
    if (target == nullptr) throw ConfigError("quest target " + std::to_string(id) + " is not in the target table");
    (*target)->QuestCfg = weak_from_this();
    // Shared ownership keeps this row alive for the quest even after the target table is loaded
    // again.
    QuestTarget.push_back(*target);
  }
  if (const uint32_t reward = GetUInt("QuestReward"); reward != 0) {
    // An id without a row leaves QuestReward null and raises no error, so readers must check it.
    QuestReward = QuestRewardConfigMgr::Instance().GetSharedConfig(reward);
  }
  AcceptMovieId = GetInt("AcceptMovieId");
  CompleteMovieId = GetInt("CompleteMovieId");
  Title = GetLangString("Title");
  AvailableContent = GetLangString("AvailableContent");
  Content = GetLangString("Content");
  IsFly = GetUInt("IsFly") != 0;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, QuestTargetConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, QuestRewardConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, QuestConfig);
