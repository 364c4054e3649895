#pragma once
// The amount paid today and the day-pay rows claimed (189000), and the claim of one row (189001);
// the answer (189002) raises an event with the row, the claimed list changes with the next push.
// Cleared on the login manager's disconnect. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class DayPayAccumulateMgr : public Singleton<DayPayAccumulateMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsGetBoxRwdId(std::uint32_t _rwdId) const;
  std::uint32_t GetChargeNumber() const { return chargeNumber; }
  void GetRwdReq(std::uint32_t _rwdId);

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRwdAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t chargeNumber = 0;
  std::vector<std::uint32_t> getRwdIdList;
};
