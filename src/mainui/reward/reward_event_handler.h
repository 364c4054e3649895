#pragma once
// Routes the reward results of feature managers to the reward result screen. Each route is a
// function from its event's payload to what the screen shows and whether it opens at once, so it
// is tested on the payload records alone. Owned by RewardUI, which subscribes it in its Init and
// unsubscribes it in its Release. Managers built above the main scene subscribe their route
// through RewardEventRoutes (installed by the modules layer). Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "proto/rune.pb.h"

namespace pb {
class MsgMapGetRwdRes;
class MsgEvolvedTrailAutoFightRes;
}  // namespace pb
class RewardEventHandler;

// What one route shows: records, runes, and whether the screen opens at once.
struct RewardRoute {
  std::vector<RewardItem> items;
  std::vector<pb::MsgRuneDataInfo> runes;
  bool immediatelyOpen = false;
};

// Subscriptions made by managers that live above the reward screens.
struct RewardEventRoutes : Singleton<RewardEventRoutes> {
  struct Hook {
    std::function<void(RewardEventHandler&)> subscribe;
    std::function<void(RewardEventHandler&)> unsubscribe;
  };
  std::vector<Hook> hooks;
};

class RewardEventHandler {
 public:
  void Init();
  void Release();

  // The routes: none when the event shows nothing.
  static std::optional<RewardRoute> GetChooseRewardRoute(std::uint32_t _index, std::uint32_t _chooseRwdId);
  static std::optional<RewardRoute> GetMapRwdRoute(const pb::MsgMapGetRwdRes& _res);
  // The routes of managers built later, from the ids their payloads carry: the first-charge
  // reward row (125001), the inviter's reward (168006, row 1) and the day signed for (143002),
  // doubled from the row's VIP level on.
  static std::optional<RewardRoute> GetFirstChargeRewardRoute(std::uint32_t _firstChargeRwdCfgId);
  static std::optional<RewardRoute> GetWriteInviterRoute();
  static std::optional<RewardRoute> GetSignRoute(std::uint32_t _cfgId, std::uint32_t _curVipType);

  void OnGetChooseRewardAction(std::uint32_t _index, std::uint32_t _chooseRwdId);
  void OnGetMapRwdAction(const pb::MsgMapGetRwdRes& _res);

  // Shows a route's result on the reward screen.
  static void Show(const std::optional<RewardRoute>& _route);

 private:
  bool subscribed = false;
};
