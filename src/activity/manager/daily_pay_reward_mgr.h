#pragma once
// The daily pay boxes: how many server days the player paid on, whether today is one, and the box
// rewards claimed, as the server pushes them (181000, taken over whole); the claim request (181001)
// and its answer (181002), which changes nothing until the next push. Cleared on a disconnect, so
// another role on the same device never sees the first role's boxes before its own push. A game
// module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class DailyPayRewardMgr : public Singleton<DailyPayRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetRewardReq(std::uint32_t rwdId);
  const std::vector<std::uint32_t>& GetRwdIdList() const { return getRwdIdList; }
  std::uint32_t GetTotalPayCnt() const { return totalPayCnt; }
  std::uint32_t GetTodayPay() const { return todayPay; }

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> onGetDailyPayRewardAction;

 private:
  void OnInfoSync(NetMsgData data);
  void OnGetRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t todayPay = 0;
  std::uint32_t totalPayCnt = 0;
  std::vector<std::uint32_t> getRwdIdList;
};
