/*
 * Passes emoji messages from the network on to listeners, but only while a fight room exists.
 */
#include "battle/command/fight_pvp_module.h"

#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"

void FightPvpModule::Init() {
  // The flag makes repeated Init or Release calls harmless, so the handler is registered once.
  if (registered) return;
  registered = true;
  NetMgr::Instance().RegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightPvpModule::OnSendEmojiRes);
}

void FightPvpModule::Release() {
  if (!registered) return;
  registered = false;
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightPvpModule::OnSendEmojiRes);
}

void FightPvpModule::OnSendEmojiRes(NetMsgData _bytes) {
  auto msg = ParseOrLog<pb::MsgFightSendEmojiRes>(_bytes, "battle", "emoji");
  // A message that fails to parse is dropped without raising the event.
  if (!msg) return;
  if (getFightRoom() == nullptr) return;
  OnSendEmojiResAction.Invoke(msg->senduserid(), msg->emoji());
}
