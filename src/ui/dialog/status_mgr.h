#pragma once
// Passes the server's notice that a timed player status ran out on as an event.
#include <cstdint>

#include "config/tables/status_type.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

class StatusMgr : public Singleton<StatusMgr>, public IGameModule {
 public:
  Event<eStatusType> OnStatusExpiredAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(StatusMgr, Run);
  }

 private:
  void OnStatusExpiredSync(NetMsgData data);
};
