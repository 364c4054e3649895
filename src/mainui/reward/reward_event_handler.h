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

  void OnGetChooseRewardAction(std::uint32_t _index, std::uint32_t _chooseRwdId);
  void OnGetMapRwdAction(const pb::MsgMapGetRwdRes& _res);

  // Shows a route's result on the reward screen.
  static void Show(const std::optional<RewardRoute>& _route);

 private:
  bool subscribed = false;
};
