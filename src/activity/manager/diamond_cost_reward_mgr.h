#pragma once
// The diamonds spent in the spending activity and its claimed rows (185000), and the claim of one
// row (185001); the answer (185002) only raises an event, the state changes with the next push.
// Cleared on the login manager's disconnect. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/charge.pb.h"

class DiamondCostRewardMgr : public Singleton<DiamondCostRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsGetReward(std::uint32_t _cfgId) const;
  std::int32_t GetCurCostDiamond() const { return costDiamond; }
  void GetRewardReq(std::uint32_t _cfgId);

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgDiamondRewardGetRwdRes&> OnRewardResAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::int32_t costDiamond = 0;
  std::vector<std::uint32_t> getRwdCfgIdList;
};
