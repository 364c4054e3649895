/*
 * Forwards native messages to the access manager while the component lives.
 */
#include "sdk/framework/tirq_sdk_receiver.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "sdk/framework/tirq_sdk_access_mgr.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"

namespace TirqSDKFrameWork {

void _TirqSDKReceiver::connectSDKToGame(const std::string& msg) {
  HOTFIX_VOID(_TirqSDKReceiver, connectSDKToGame, msg);
  _TirqSingleton<_TirqSDKAccessMgr>::instance().connectSDKToGame(msg);
}

void _TirqSDKReceiver::Awake() {
  // Handlers are registered before the message target is set, so a message arriving at once
  // already finds them.
  _TirqSingleton<TirqSDKToGameProtocolMgr>::instance().regSDKProtocol();
  // The callback can outlive this component, so it holds an ObjectRef and checks it per message
  // instead of capturing this.
  engine::ObjectRef<_TirqSDKReceiver> self(this);
  engine::NativeSdk::Instance().SetMessageTarget([self](const std::string& msg) {
    if (_TirqSDKReceiver* receiver = self.Get()) {
      receiver->connectSDKToGame(msg);
    } else {
      ELOG_WARN("sdk: the receiver is gone, native message dropped");
    }
  });
}

}  // namespace TirqSDKFrameWork
