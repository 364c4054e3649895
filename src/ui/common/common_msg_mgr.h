#pragma once
// The general-purpose message channel for script features: SendMsg sends a kind and four numbers
// (186001); pushes (186000) and answers (186002) are decoded and raised to the listeners first,
// then handed to the manager's own step, which does nothing. The client gives no kind a meaning.
// A game module on the main thread.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgCommonMsgSync;
class MsgCommonMsgRes;
}  // namespace pb

class CommonMsgMgr : public Singleton<CommonMsgMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void SendMsg(std::uint32_t type, std::uint32_t param1, std::uint32_t param2, std::uint32_t param3, std::uint32_t param4);

  void onCommonMsgSync(NetMsgData _data);
  void onCommonMsgRes(NetMsgData _data);
  // The manager's own steps after the listeners: nothing, unless a script replaces them.
  void onHandleMsgSync(const pb::MsgCommonMsgSync& msgSync);
  void onHandleMsgRes(const pb::MsgCommonMsgRes& msgRes);

  Event<const pb::MsgCommonMsgSync&> OnCommonMsgSyncAction;
  Event<const pb::MsgCommonMsgRes&> OnCommonMsgResAction;

 private:
  bool subscribed = false;
};
