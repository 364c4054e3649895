#pragma once
// One reward as the reward screens and icons show it. Tables build these from their reward
// columns, so the record sits with the tables rather than with the screens above them.
#include <cstdint>
#include "core/util/hotfix_hook.h"

enum class eRewardItemType : int32_t {
  eRTT_Gold = 1,
  eRTT_Diamond = 2,
  eRTT_LotteryEggPoint = 3,
  eRTT_FestivalPointRMB = 4,
  eRTT_ArenaPoint = 5,
  eRTT_PvpLeaguePoint = 6,
  eRTT_CrossPvpPoint = 7,
  eRTT_ConsortiaPoint = 8,
  eRTT_ConsortiaSciTechPoint = 10,
  eRTT_WarTokenPoint = 13,
  eRTT_Exp = 100,
  eRTT_Power = 101,
  eRTT_Fatigue = 102,
  eRTT_Item = 200,
  eRTT_Egg = 300,
  eRTT_RuneId = 401,
  eRTT_Pet = 500,
  eRTT_PetItem = 501,
  eRTT_Bike = 600,
  eRTT_GiftBag = 700,
  eRTT_AchievementPoint = 901,
  eRTT_SevenDayActivityPoint = 1100,
};

class RewardItem {
 public:
  RewardItem(eRewardItemType _rwdType, uint32_t _id, uint32_t _number, uint32_t _index)
      : rwdType(_rwdType), id(_id), number(_number), index(_index) {
        HOTFIX_CTOR(RewardItem, ctor, _rwdType, _id, _number, _index);
      }

  bool operator==(const RewardItem&) const = default;

  eRewardItemType rwdType;
  uint32_t id;
  uint32_t number;
  uint32_t index;
};
