#pragma once
// The player's VIP level, pay total and claimed VIP boxes as the server pushes them (126000), and
// the box claim (126001 out, 126002 back). Cleared on the login manager's disconnect, so another
// role's allowances are never read before its own push. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class VipConfig;

class VipMgr : public Singleton<VipMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetCurVipType() const { return vipType; }
  float GetTotalPayNumber() const { return totalPayNumber; }
  // The VIP row of the level; the table's first row when it has none; null for an empty table.
  const VipConfig* GetCurVipCfg() const;
  bool IsGetBoxRwd(std::uint32_t _vipType) const;
  void GetBoxRwdReq(std::uint32_t _vipType);

  Event<> OnVipChangeAction;
  Event<std::uint32_t> OnGetBoxRwdAction;

 private:
  void onVipInfoSync(NetMsgData data);
  void onVipGetBoxRwdRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t vipType = 0;
  float totalPayNumber = 0.0f;
  std::vector<std::uint32_t> getVipBoxRwdList;
};
