#pragma once
// The amount charged in the limited-time charge activity and its claimed rows (171000); the claim
// answer (171002) raises an event with the row. No screen sends its claim (171001): hot-loaded
// code may. Cleared on the login manager's disconnect. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class LimitedTimeChargeMgr : public Singleton<LimitedTimeChargeMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsGetRwd(std::uint32_t _rwdId) const;
  float GetChargeNumber() const { return chargeNumber; }

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRewardAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  float chargeNumber = 0.0f;
  std::vector<std::uint32_t> getRwdIdList;
};
