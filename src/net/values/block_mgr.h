#pragma once
// Passes the server's account block notices to the screen that shows them; nothing is kept.
#include <cstdint>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

class BlockMgr : public Singleton<BlockMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(BlockMgr, Run);
  }

  // (server time in seconds at which the block ends, explanation or empty text)
  Event<std::uint32_t, const std::string&> OnBlockTimeAction;

 private:
  void OnBlockInfoSync(NetMsgData data);
};
