#pragma once
// The choose-one reward messages: the server's offers (183000) are raised as OnChooseRewardResAction,
// the pick is sent as 183001, and the answer (183002) is raised as OnGetChooseRewardAction for the
// reward routing. A push that does not decode is logged and dropped. A game module on the main
// thread.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgChooseRewardInfoSync;
}

class ChooseRewardMgr : public Singleton<ChooseRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetRewardReq(std::uint32_t _index);
  void onInfoSync(NetMsgData _data);
  void onGetRewardRes(NetMsgData _data);

  Event<const pb::MsgChooseRewardInfoSync&> OnChooseRewardResAction;
  Event<std::uint32_t, std::uint32_t> OnGetChooseRewardAction;

 private:
  bool subscribed = false;
};
