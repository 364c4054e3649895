#pragma once
// The accumulated-charge rebate rows the server says are claimed (146000) and the claim of one row
// (146001); the answer (146002) only raises an event, the claimed list changes with the next push.
// Cleared on the login manager's disconnect, so the previous role's claims never drive a red mark.
// A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/charge.pb.h"

class ChargeRewardMgr : public Singleton<ChargeRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsGetReward(std::uint32_t _cfgId) const;
  void GetRewardReq(std::uint32_t _cfgId);

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgChargeRewardGetRewardRes&> OnRewardResAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::vector<std::uint32_t> getRwdIdList;
};
