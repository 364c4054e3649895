#pragma once
// Sends the player's problem reports and passes the server's acknowledgement on.
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgReportBugRes;
}

class ReportBugMgr : public Singleton<ReportBugMgr>, public IGameModule {
 public:
  Event<const pb::MsgReportBugRes&> OnReportBugResAction;

  void Init() override;
  void Release() override;
  void Run() override;
  void ReportBufReq(const std::string& text);

 private:
  void OnReportBugRes(NetMsgData data);
};
