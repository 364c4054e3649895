#pragma once
// Whether today's partner offer was bought (184000), and the partner purchase push (125004), which
// raises an event for the reward screens. The offer is bought with real money, so there is no claim.
// Cleared on the login manager's disconnect. A game module on the main thread.
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class MirasoRewardMgr : public Singleton<MirasoRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsTodayBuyed() const { return isTodayBuyed; }

  Event<> OnInfoUpdateAction;
  Event<> OnChargeMirasoRewordAction;

 private:
  void onChargeMirasoSync(NetMsgData data);
  void onInfoSync(NetMsgData data);
  void OnDisConnecAction();

  bool isTodayBuyed = false;
};
