#pragma once
// The accumulated-login state as the server pushes it (144000): the days logged in during the
// activity and the rows claimed. The client never counts a login or marks a claim itself; a claim
// (144001) is sent as asked and its answer (144002) only raises an event. Cleared on the login
// manager's disconnect. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/welfare.pb.h"

class AccumulateLoginMgr : public Singleton<AccumulateLoginMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetRewardReq(std::uint32_t _cfgId);
  bool IsGetRwd(std::uint32_t _rwdId) const;
  std::uint32_t GetLoginCnt() const { return loginCnt; }
  const std::vector<std::uint32_t>& GetRwdIdList() const { return getRwdIdList; }

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgAccumulateLoginRewardRes&> OnRewardResAction;

 private:
  void onLoginSync(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t loginCnt = 0;
  std::vector<std::uint32_t> getRwdIdList;
};
