#pragma once
// Passes the server's notice that a timed player status ran out on as an event.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

// Any number the server sends is passed on, listed or not.
enum class eStatusType : std::uint32_t {
  eST_None = 0,
  eST_Repel = 1,
  eST_Character = 10,
  eST_Shiny = 11,
  eST_Individual = 12,
};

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
