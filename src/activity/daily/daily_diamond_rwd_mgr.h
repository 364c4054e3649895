#pragma once
// The daily diamond-spending reward: the diamonds the server counted and the reward ids claimed, as
// it pushes them (170000, taken over whole), and the claim answer (170002), which only raises an
// event. There is no claim request here: no screen sends one. Cleared on a disconnect, so another
// role on the same device never sees the first role's claims before its own push. A game module on
// the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class DailyDiamondRwdMgr : public Singleton<DailyDiamondRwdMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsGetRwd(std::uint32_t rwdId) const;
  std::uint32_t GetCostDiamond() const { return costDiamond; }

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRewardAction;

 private:
  void OnInfoSync(NetMsgData data);
  void OnGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t costDiamond = 0;
  std::vector<std::uint32_t> getRwdIdList;
};
