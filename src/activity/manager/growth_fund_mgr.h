#pragma once
// Whether the growth fund was bought and its claimed level rows (188000), and the claim of one row
// (188001); the answer (188002) raises an event with the row, the claimed list changes with the
// next push. Cleared on the login manager's disconnect, so the previous role's fund never drives a
// red mark. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class GrowthFundMgr : public Singleton<GrowthFundMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsBuyed() const { return isBuyed; }
  bool IsGetRwdId(std::uint32_t _rwdId) const;
  const std::vector<std::uint32_t>& GetAllRwdId() const { return getRwdIdList; }
  void GetGrowthFundRewardReq(std::uint32_t _rwdId);

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRwdAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  bool isBuyed = false;
  std::vector<std::uint32_t> getRwdIdList;
};
