/*
 * Answers questions about single reward items: whether id and number suit the type, which rank the
 * item has and which currency a type stands for. It also builds item lists from parallel id and
 * number lists. Nothing here changes an existing item. GetRank takes some ranks from the item,
 * pet, pet item and bike tables, so those must be loaded before it can give more than a fallback
 * for such types.
 */
#include "config/framework/reward_item.h"

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include <algorithm>

#include "engine/log/log.h"

namespace {

// Used when the config row that would lead to the rank is not found.
constexpr uint32_t kFallbackRank = 2;

// Serves the signed and unsigned overloads. Pairs go by position, and a pair with a zero on either
// side is skipped: ids {1001, 0, 1003} with numbers {5, 2} log a warning and give only item 1001
// with number 5.
template <class Int>
std::vector<RewardItem> BuildItemList(const std::vector<Int>& ids, const std::vector<Int>& numbers) {
  std::vector<RewardItem> list;
  const std::size_t count = std::min(ids.size(), numbers.size());
  if (ids.size() > numbers.size()) {
    ELOG_WARN("reward: {} item ids but {} numbers; the extra ids give nothing", ids.size(), numbers.size());
  } else if (numbers.size() > ids.size()) {
    ELOG_WARN("reward: {} item ids but {} numbers; the extra numbers are not read", ids.size(), numbers.size());
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (ids[i] == 0 || numbers[i] == 0) continue;
    list.emplace_back(eRewardItemType::eRTT_Item, static_cast<uint32_t>(ids[i]), static_cast<uint32_t>(numbers[i]), 0u);
  }
  return list;
}

}  // namespace

bool RewardItem::IsValid() const {
  HOTFIX_RET(RewardItem, IsValid);
  using T = eRewardItemType;
  switch (rwdType) {
    case T::eRTT_Unknown:
      return false;
    case T::eRTT_Gold:
    case T::eRTT_Diamond:
    case T::eRTT_Exp:
    case T::eRTT_Power:
    case T::eRTT_WarTokenExp:
      // These types are plain amounts without an id, so gold with id 7 is invalid even when its
      // number is set.
      return id == 0 && number != 0;
    case T::eRTT_Item:
      return id != 0 && number != 0;
    case T::eRTT_Egg:
    case T::eRTT_Pet:
    case T::eRTT_PetItem:
    case T::eRTT_Bike:
    case T::eRTT_GiftBag:
      // The number is not tested: RewardConfigMgr lists bikes and gift bags with number 0, and
      // these must pass.
      return id != 0;
    case T::eRTT_PetExp:
      return number != 0;
    default:
      // Types without a rule of their own, such as eRTT_Fatigue or eRTT_RuneId, pass with whatever
      // id and number they hold.
      return true;
  }
}

uint32_t RewardItem::GetRank() const {
  HOTFIX_RET(RewardItem, GetRank);
  using T = eRewardItemType;
  switch (rwdType) {
    case T::eRTT_LotteryEggPoint:
      return 5;
    case T::eRTT_Diamond:
    case T::eRTT_FestivalPointRMB:
    case T::eRTT_GiftBag:
      return 4;
    case T::eRTT_ArenaPoint:
    case T::eRTT_PvpLeaguePoint:
    case T::eRTT_CrossPvpPoint:
    case T::eRTT_ConsortiaPoint:
    case T::eRTT_LendaryPoint:
    case T::eRTT_ConsortiaSciTechPoint:
    case T::eRTT_WarTokenPoint:
    case T::eRTT_StylishPoint:
    case T::eRTT_Activeness:
    case T::eRTT_AchievementPoint:
    case T::eRTT_PetExp:
    case T::eRTT_SevenDayActivityPoint:
      return 3;
    case T::eRTT_Gold:
    case T::eRTT_FestivalPointFree:
    case T::eRTT_LotteryStorePoint:
    case T::eRTT_Exp:
    case T::eRTT_Power:
    case T::eRTT_Fatigue:
    case T::eRTT_WarTokenExp:
    case T::eRTT_Rune:
    case T::eRTT_RuneId:
    case T::eRTT_ConsortiaQuestStar:
      return 2;
    case T::eRTT_Item: {
      const ItemConfig* cfg = ItemConfigMgr::Instance().GetConfig(id);
      return cfg != nullptr ? static_cast<uint32_t>(cfg->Rank) : kFallbackRank;
    }
    case T::eRTT_Pet: {
      const PetConfig* cfg = PetConfigMgr::Instance().GetConfig(static_cast<int32_t>(id));
      return cfg != nullptr ? static_cast<uint32_t>(cfg->Rank) : kFallbackRank;
    }
    case T::eRTT_PetItem: {
      const PetItemConfig* item = PetItemConfigMgr::Instance().GetConfig(id);
      if (item == nullptr) return kFallbackRank;
      // An egg ranks 1 without a look at its pet; other pet items take the rank of the pet that
      // PetId names, and a miss in either table gives the fallback.
      if (item->IsEgg) return 1;
      const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<int32_t>(item->PetId));
      return pet != nullptr ? static_cast<uint32_t>(pet->Rank) : kFallbackRank;
    }
    case T::eRTT_Bike: {
      const BikeConfig* cfg = BikeConfigMgr::Instance().GetConfig(id);
      return cfg != nullptr ? static_cast<uint32_t>(cfg->Rank) : kFallbackRank;
    }
    default:
      // Also the rank of eRTT_Unknown and eRTT_Egg, which have no case above.
      return 1;
  }
}

std::vector<RewardItem> RewardItem::CreateItemRewardList(const std::vector<int32_t>& itemIdList,
                                                         const std::vector<int32_t>& itemNumList) {
  return BuildItemList(itemIdList, itemNumList);
}

std::vector<RewardItem> RewardItem::CreateItemRewardList(const std::vector<uint32_t>& itemIdList,
                                                         const std::vector<uint32_t>& itemNumList) {
  return BuildItemList(itemIdList, itemNumList);
}

// Types that have no currency here, such as eRTT_Exp or eRTT_Item, give nothing, so callers must
// test the result before using it. A new currency type needs its own line, as it would otherwise
// fall to the default.
std::optional<eCurrencyType> CurrencyOfReward(eRewardItemType kind) {
  using C = eCurrencyType;
  using T = eRewardItemType;
  switch (kind) {
    case T::eRTT_Gold: return C::eCT_Gold;
    case T::eRTT_Diamond: return C::eCT_Diamond;
    case T::eRTT_LotteryEggPoint: return C::eCT_LotteryEggPoint;
    case T::eRTT_FestivalPointRMB: return C::eCT_FestivalPointRMB;
    case T::eRTT_ArenaPoint: return C::eCT_ArenaPoint;
    case T::eRTT_PvpLeaguePoint: return C::eCT_PvpLeaguePoint;
    case T::eRTT_CrossPvpPoint: return C::eCT_CrossPvpPoint;
    case T::eRTT_ConsortiaPoint: return C::eCT_ConsortiaPoint;
    case T::eRTT_LendaryPoint: return C::eCT_LendaryPoint;
    case T::eRTT_ConsortiaSciTechPoint: return C::eCT_ConsortiaSciTechPoint;
    case T::eRTT_FestivalPointFree: return C::eCT_FestivalPointFree;
    case T::eRTT_LotteryStorePoint: return C::eCT_LotteryStorePoint;
    case T::eRTT_WarTokenPoint: return C::eCT_WarToken;
    case T::eRTT_StylishPoint: return C::eCT_Stylish;
    default: return std::nullopt;
  }
}
