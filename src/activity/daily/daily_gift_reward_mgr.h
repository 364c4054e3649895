#pragma once
// The daily charge gifts already received, as the server pushes them (181500, the list taken over
// whole), and the relay of the charge gift push (125003), which changes no list. Cleared on a
// disconnect, so another role on the same device never sees the first role's gifts before its own
// push. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class DailyGiftRewardMgr : public Singleton<DailyGiftRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsHaveGetRwd(std::uint32_t rwdId) const;
  const std::vector<std::uint32_t>& RewardIdList() const { return rwdIdList; }

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnChargeDailyGiftInfoResAction;

 private:
  void OnChargeDailyGiftInfoSync(NetMsgData data);
  void OnDailyGiftRewardInfoSync(NetMsgData data);
  void OnDisConnecAction();

  std::vector<std::uint32_t> rwdIdList;
};
