/*
 * Reads the reward columns of a config row into plain fields and turns the non-zero ones into a
 * list of reward items. Constant tables pair a column name with a pointer to the field it fills
 * and the reward type it yields, so Load and GetRewardItemList work from the same entries. Load
 * has to run first; listing only reads the fields.
 */
#include "config/framework/reward_config_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <utility>

namespace {

// The cell's value becomes the item's number and the id is 0: GetGold 500 gives {eRTT_Gold, 0,
// 500, 0}.
struct ScalarColumn {
  std::string_view name;
  uint32_t RewardConfigMgr::*field;
  eRewardItemType type;
};

// The scalar columns in reading and listing order.
constexpr ScalarColumn kScalars[] = {
    {"GetExp", &RewardConfigMgr::GetExp, eRewardItemType::eRTT_Exp},
    {"GetPower", &RewardConfigMgr::GetPower, eRewardItemType::eRTT_Power},
    {"GetFatigue", &RewardConfigMgr::GetFatigue, eRewardItemType::eRTT_Fatigue},
    {"GetGold", &RewardConfigMgr::GetGold, eRewardItemType::eRTT_Gold},
    {"GetDiamond", &RewardConfigMgr::GetDiamond, eRewardItemType::eRTT_Diamond},
    {"LotteryEggPoint", &RewardConfigMgr::LotteryEggPoint, eRewardItemType::eRTT_LotteryEggPoint},
    {"GetArenaPoint", &RewardConfigMgr::GetArenaPoint, eRewardItemType::eRTT_ArenaPoint},
    {"GetPvpPoint", &RewardConfigMgr::GetPvpPoint, eRewardItemType::eRTT_PvpLeaguePoint},
    {"GetCrossPoint", &RewardConfigMgr::GetCrossPoint, eRewardItemType::eRTT_CrossPvpPoint},
    {"GetConsortiaPoint", &RewardConfigMgr::GetConsortiaPoint, eRewardItemType::eRTT_ConsortiaPoint},
    {"GetConsortiaSciTechPoint", &RewardConfigMgr::GetConsortiaSciTechPoint,
     eRewardItemType::eRTT_ConsortiaSciTechPoint},
    {"GetWarTokenPoint", &RewardConfigMgr::GetWarTokenPoint, eRewardItemType::eRTT_WarTokenPoint},
};

// Here the cell is the id and count is the fixed number: PetId 30 gives {eRTT_Pet, 30, 1, 0},
// RuneId 7 gives {eRTT_RuneId, 7, 0, 0}.
struct IdColumn {
  std::string_view name;
  uint32_t RewardConfigMgr::*field;
  eRewardItemType type;
  uint32_t count;
};

// kListIds picks entries by position, so moving one here changes the listing, and a new one is
// read but not listed until it is added there.
constexpr IdColumn kReadIds[] = {
    {"PetId", &RewardConfigMgr::PetId, eRewardItemType::eRTT_Pet, 1},
    {"PetItem", &RewardConfigMgr::PetItem, eRewardItemType::eRTT_PetItem, 1},
    {"RuneId", &RewardConfigMgr::RuneId, eRewardItemType::eRTT_RuneId, 0},
    {"BikeId", &RewardConfigMgr::BikeId, eRewardItemType::eRTT_Bike, 0},
    {"GiftBagId", &RewardConfigMgr::GiftBagId, eRewardItemType::eRTT_GiftBag, 0},
};
// Listing puts the rune first.
constexpr IdColumn kListIds[] = {kReadIds[2], kReadIds[0], kReadIds[1], kReadIds[3], kReadIds[4]};

std::string Column(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key += name;
  return key;
}

// An id list and its count list; an id list whose first element is 0 means no items.
void LoadItems(const ConfigBase& row, std::string_view prefix, std::string_view idName, std::string_view countName,
               std::optional<std::vector<uint32_t>>& ids, std::optional<std::vector<uint32_t>>& counts) {
  const std::string idKey = Column(prefix, idName);
  if (!row.IsContainKey(idKey)) return;
  ids = row.GetList<uint32_t>(idKey);
  // Checked before front(), which is undefined on an empty vector.
  if (ids->empty()) throw ConfigError("reward column '" + idKey + "' holds no element");
  if (ids->front() != 0) {
    counts = row.GetList<uint32_t>(Column(prefix, countName));
  } else {
    // The list stays present but empty, which differs from an absent column, and counts is not
    // touched.
    ids->clear();
  }
}

}  // namespace

// Fields whose column is absent keep their value, so loading a second row into the same object
// does not reset them.
void RewardConfigMgr::Load(const ConfigBase& cfgBase, std::string_view _prefix) {
  HOTFIX_VOID(RewardConfigMgr, Load_1, cfgBase, _prefix);
  for (const ScalarColumn& c : kScalars) {
    const std::string key = Column(_prefix, c.name);
    if (cfgBase.IsContainKey(key)) this->*c.field = cfgBase.GetRequiredValue<uint32_t>(key);
  }
  LoadItems(cfgBase, _prefix, "ItemId", "ItemNumber", ItemId, ItemNumber);
  LoadItems(cfgBase, _prefix, "RandomItemId", "RandomItemNumber", RandomItemId, RandomItemNumber);
  for (const IdColumn& c : kReadIds) {
    const std::string key = Column(_prefix, c.name);
    if (cfgBase.IsContainKey(key)) this->*c.field = cfgBase.GetRequiredValue<uint32_t>(key);
  }
}

std::vector<RewardItem> RewardConfigMgr::GetRewardItemList() const {
  HOTFIX_RET(RewardConfigMgr, GetRewardItemList);
  std::vector<RewardItem> list;
  for (const ScalarColumn& c : kScalars) {
    if (this->*c.field != 0) list.emplace_back(c.type, 0u, this->*c.field, 0u);
  }
  // Ids and counts pair up by position; a row whose lists differ in length gives the pairs both have.
  const auto addPairs = [&list](const std::optional<std::vector<uint32_t>>& ids,
                                const std::optional<std::vector<uint32_t>>& counts) {
    // LoadItems already empties a list that starts with 0; the test here also covers fields set
    // directly, as they are public.
    if (!ids || ids->empty() || ids->front() == 0) return;
    // Three ids with one count give one pair; without a count list there are none.
    const std::size_t n = counts ? std::min(ids->size(), counts->size()) : 0;
    for (std::size_t i = 0; i < n; ++i) list.emplace_back(eRewardItemType::eRTT_Item, (*ids)[i], (*counts)[i], 0u);
  };
  addPairs(ItemId, ItemNumber);
  addPairs(RandomItemId, RandomItemNumber);
  for (const IdColumn& c : kListIds) {
    if (this->*c.field != 0) list.emplace_back(c.type, this->*c.field, c.count, 0u);
  }
  return list;
}
