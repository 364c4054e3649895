#pragma once
// One reward as the reward screens and icons show it. Tables build these from their reward
// columns, so the record sits with the tables rather than with the screens above them. A record is
// filled right after construction and not changed once handed on.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/util/hotfix_hook.h"

// The client's own kinds; never carried in messages or tables, so each source converts its own
// kinds by name. The values are sparse on purpose.
enum class eRewardItemType : int32_t {
  eRTT_Unknown = 0,
  eRTT_Gold = 1,
  eRTT_Diamond = 2,
  eRTT_LotteryEggPoint = 3,
  eRTT_FestivalPointRMB = 4,
  eRTT_ArenaPoint = 5,
  eRTT_PvpLeaguePoint = 6,
  eRTT_CrossPvpPoint = 7,
  eRTT_ConsortiaPoint = 8,
  eRTT_LendaryPoint = 9,
  eRTT_ConsortiaSciTechPoint = 10,
  eRTT_FestivalPointFree = 11,
  eRTT_LotteryStorePoint = 12,
  eRTT_WarTokenPoint = 13,
  eRTT_StylishPoint = 14,
  eRTT_Exp = 100,
  eRTT_Power = 101,
  eRTT_Fatigue = 102,
  eRTT_WarTokenExp = 103,
  eRTT_Item = 200,
  eRTT_Egg = 300,
  eRTT_Rune = 400,
  eRTT_RuneId = 401,
  eRTT_Pet = 500,
  eRTT_PetItem = 501,
  eRTT_Bike = 600,
  eRTT_GiftBag = 700,
  eRTT_ConsortiaQuestStar = 800,
  eRTT_Activeness = 900,
  eRTT_AchievementPoint = 901,
  eRTT_PetExp = 1000,
  eRTT_SevenDayActivityPoint = 1100,
};

class RewardItem {
 public:
  RewardItem(eRewardItemType _rwdType, uint32_t _id, uint32_t _number, uint32_t _index)
      : rwdType(_rwdType), id(_id), number(_number), index(_index) {
    HOTFIX_CTOR(RewardItem, ctor_0, _rwdType, _id, _number, _index);
  }
  // Runes are built this way: rune type, stars, slot position and rarity.
  RewardItem(eRewardItemType _rwdType, uint32_t _param1, uint32_t _param2, uint32_t _param3, uint32_t _param4)
      : rwdType(_rwdType), param1(_param1), param2(_param2), param3(_param3), param4(_param4) {
    HOTFIX_CTOR(RewardItem, ctor_1, _rwdType, _param1, _param2, _param3, _param4);
  }

  bool operator==(const RewardItem&) const = default;

  // Whether the record is worth showing; every widget refuses an invalid one.
  bool IsValid() const;
  // Quality 1 to 5 (the item rank colours); missing table rows fall back to 2.
  uint32_t GetRank() const;
  uint32_t GetSynthesisId() const { return 0; }

  // Paired id and number columns; positions with a zero id or number give nothing. A number list
  // shorter than the id list is outside input: the shorter length is read and the mismatch logged.
  static std::vector<RewardItem> CreateItemRewardList(const std::vector<int32_t>& itemIdList,
                                                      const std::vector<int32_t>& itemNumList);
  static std::vector<RewardItem> CreateItemRewardList(const std::vector<uint32_t>& itemIdList,
                                                      const std::vector<uint32_t>& itemNumList);

  eRewardItemType rwdType = eRewardItemType::eRTT_Unknown;
  uint32_t id = 0;
  uint32_t number = 0;
  uint32_t index = 0;
  // Kind-specific: a rune's four attributes; for a pet or an egg param1 is the shiny flag.
  uint32_t param1 = 0;
  uint32_t param2 = 0;
  uint32_t param3 = 0;
  uint32_t param4 = 0;
};

enum class eCurrencyType : int32_t;
// The currency an amount kind is counted in; none for a kind that is no currency.
std::optional<eCurrencyType> CurrencyOfReward(eRewardItemType kind);
