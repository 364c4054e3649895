#pragma once
// Feeds the reward fly-out from the small-reward results of nine manager events (a quest's
// reward, an achievement, a daily reward, the card diamonds, the open-server rewards, bought
// power, collected stamina). Each route is a function from the event's payload to the records
// queued; the open-server purchase rows go to the modal reward screen instead. Owned by
// RewardFlyUI, which subscribes it in its Init and unsubscribes it in its Release; the managers
// above the main scene subscribe through RewardFlyEventRoutes (installed by the modules layer).
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"

namespace pb {
class MsgQuestGetRewardRes;
class AchievementGetRewardRes;
class MsgPowerBuyRes;
}  // namespace pb
class RewardFlyEventMgr;

// What one route queues, whether it flies at once, and whether it goes to the modal reward
// screen instead.
struct RewardFlyRoute {
  std::vector<RewardItem> items;
  bool immediatelyOpen = false;
  bool modal = false;
};

// The subscriptions of the managers that raise the fly-out's events, one per manager event.
struct RewardFlyEventRoutes : Singleton<RewardFlyEventRoutes> {
  struct Hook {
    std::function<void(RewardFlyEventMgr&)> subscribe;
    std::function<void(RewardFlyEventMgr&)> unsubscribe;
    explicit operator bool() const { return subscribe && unsubscribe; }
  };
  Hook questReward;       // QuestMgr.OnQuestRewardResAction
  Hook achieveReward;     // AchievementMgr.OnGetRewardResAction
  Hook dailyReward;       // DailyMgr.OnRewardResAction
  Hook monthDiamond;      // MonthCardMgr.OnGetMonthDiamondAction
  Hook foreverDiamond;    // MonthCardMgr.OnGetForeverDiamondAction
  Hook openServAtyReward; // OpenServMgr.OnGetAtyRewardAction
  Hook openServPoint;     // OpenServMgr.OnGetPointRewardAction
  Hook buyPower;          // PowerMgr.OnBuyPowerResAction
  Hook fatigue;           // FatigueMgr.OnGetFatigueAction

  // Every hook in subscription order.
  std::vector<const Hook*> All() const;
};

class RewardFlyEventMgr {
 public:
  void Init();
  void Release();

  // The routes: none when the event queues nothing.
  static std::optional<RewardFlyRoute> GetQuestRewardRoute(const pb::MsgQuestGetRewardRes& _res);
  static std::optional<RewardFlyRoute> GetAchieveGetRewardRoute(const pb::AchievementGetRewardRes& _res);
  static std::optional<RewardFlyRoute> GetDailyRewardRoute(std::uint32_t _cfgId);
  static std::optional<RewardFlyRoute> GetForeverDiamondRoute();
  static std::optional<RewardFlyRoute> GetAtyRewardRoute(std::uint32_t _id);
  static std::optional<RewardFlyRoute> GetPointRewardRoute(std::uint32_t _id);
  static std::optional<RewardFlyRoute> GetBuyPowerRoute(const pb::MsgPowerBuyRes& _res);
  static std::optional<RewardFlyRoute> GetFatigueRoute(std::uint32_t _id);
  // A daily row's rewards: power, exp, gold, diamond, lottery egg points, its item, activeness,
  // each when not 0; empty without a row.
  static std::vector<RewardItem> GetDailyRwdList(std::uint32_t _dailyCfgId);

  void OnQuestRewardResAction(const pb::MsgQuestGetRewardRes& _res);
  void OnAchieveGetRewardResAction(const pb::AchievementGetRewardRes& _res);
  void OnDailyRewardResAction(std::uint32_t _cfgId);
  // Queues nothing.
  void OnGetMonthDiamondAction();
  void OnGetForeverDiamondAction();
  void OnGetAtyRewardAction(std::uint32_t _id);
  void OnGetPointRewardAction(std::uint32_t _id);
  void OnBuyPowerResAction(const pb::MsgPowerBuyRes& _res);
  void OnGetFatigueAction(std::uint32_t _id);

  // Queues a route's records on the fly-out, or shows them on the reward screen.
  static void Show(const std::optional<RewardFlyRoute>& _route);

 private:
  bool subscribed = false;
};
