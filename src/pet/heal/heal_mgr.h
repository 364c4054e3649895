#pragma once
// Heals the whole team through the server: for free once the server's next free time has come,
// for diamonds before it; shows each heal's success and walks the player to the heal centre the
// server names. The server performs every heal; the client only asks and reports. A game module
// on the main thread, alive for the whole run.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "net/net_msg_action.h"
#include "pet/heal/heal_success_show_action.h"

class HealMgr : public Singleton<HealMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // A paid heal is not sent while the free heal is due.
  void HealReq(bool _isCostDiamond);
  // Seconds until the free heal; 0 when it is due (also for a free time in the past).
  std::uint32_t GetLeftSeconds() const;
  std::uint32_t GetNextFreeTimeStamp() const { return nextFreeTimeStamp; }
  HealSuccessShowAction& GetHealShowAction() { return healShowAction; }

 private:
  void OnHealInfoSync(NetMsgData _data);
  void OnHealRes(NetMsgData _data);
  void OnFlyCenterRes(NetMsgData _data);

  std::uint32_t nextFreeTimeStamp = 0;
  HealSuccessShowAction healShowAction;
};
