#pragma once
// What the lotteries read of the activities subsystem, which sits above them: the egg machines
// are activities (types 30 to 34, the line lottery 19). The modules layer fills the slots; an
// empty slot answers no activity. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "proto/activity.pb.h"

// The egg machines and the line lottery as activity types.
namespace lottery_activity {
constexpr std::uint32_t eATT_Lottery = 19;
constexpr std::uint32_t eATYT_PetLotteryEgg = 30;
constexpr std::uint32_t eATYT_CarryItemLotteryEgg = 31;
constexpr std::uint32_t eATYT_TMLotteryEgg = 32;
constexpr std::uint32_t eATYT_RuneLotteryEgg = 33;
constexpr std::uint32_t eATYT_PerfectLotteryEgg = 34;
}  // namespace lottery_activity

// The fields of an activity the lottery screens read.
struct LotteryActivityInfo {
  bool isOpen = false;
  float param1 = 0;  // an egg machine's one-draw price
  float param2 = 0;  // its featured reward id, 0 for none
  std::uint32_t startTimestamp = 0;
  std::uint32_t endTimestamp = 0;
};

class LotteryActivityPorts : public Singleton<LotteryActivityPorts> {
 public:
  // ActivityInfoMgr.GetMsgActivityInfo: the first activity of the type, none without one.
  std::function<std::optional<LotteryActivityInfo>(std::uint32_t atyType)> getActivityInfo;
  // ActivityInfoMgr.GetMsgAtyRwdItemList: the activity's entries of a reward type, in order.
  std::function<std::vector<pb::MsgActivityRewardItem>(std::uint32_t atyType, std::uint32_t atyRwdType)> getMsgAtyRwdItemList;
  // ActivityTool.GetAtyThingToRewardItem: none for a thing it cannot turn.
  std::function<std::optional<RewardItem>(const pb::MsgActivityThingRewardItem&)> getAtyThingToRewardItem;
  // The currency purchase dialog for a currency at a diamond rate; its confirm gets the number
  // the player chose.
  std::function<void(std::uint32_t currencyType, std::uint32_t rate, std::function<void(std::uint32_t)> confirm)>
      showCurrencyPurchase;

  std::optional<LotteryActivityInfo> Info(std::uint32_t atyType) const {
    return getActivityInfo ? getActivityInfo(atyType) : std::nullopt;
  }
  bool IsOpen(std::uint32_t atyType) const {
    const auto info = Info(atyType);
    return info && info->isOpen;
  }
  std::vector<pb::MsgActivityRewardItem> RewardItems(std::uint32_t atyType, std::uint32_t atyRwdType) const {
    return getMsgAtyRwdItemList ? getMsgAtyRwdItemList(atyType, atyRwdType) : std::vector<pb::MsgActivityRewardItem>{};
  }
  std::optional<RewardItem> ThingToRewardItem(const pb::MsgActivityThingRewardItem& thing) const {
    return getAtyThingToRewardItem ? getAtyThingToRewardItem(thing) : std::nullopt;
  }
};
