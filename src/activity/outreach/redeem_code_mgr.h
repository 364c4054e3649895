#pragma once
// The redeem reply's client side: 142001 from the game server is read and passed on as an event,
// whether or not the code entry screen is open. It holds no state. A game module on the main
// thread.
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/redeem.pb.h"

class RedeemCodeMgr : public Singleton<RedeemCodeMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // The code over the game connection (142000) with the client's channel; the entry screen sends
  // its codes through the backend instead.
  void SendRedeemCodeReq(const std::string& _code);

  Event<const pb::MsgRedeemCodeRes&> OnRedeemCodeResAction;

 private:
  void onReportBugRes(NetMsgData data);
};
