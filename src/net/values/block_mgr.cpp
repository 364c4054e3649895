/*
 * Registers for the block push while the module is live and hands each decoded notice straight to
 * OnBlockTimeAction; a push that does not parse raises no event.
 */
#include "net/values/block_mgr.h"
#include "core/util/hotfix_hook.h"

#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/social_small.pb.h"

void BlockMgr::Init() {
  HOTFIX_VOID(BlockMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_BLOCK_INFO_SYNC, this, &BlockMgr::OnBlockInfoSync);
}

void BlockMgr::Release() {
  HOTFIX_VOID(BlockMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_BLOCK_INFO_SYNC, this, &BlockMgr::OnBlockInfoSync);
}

void BlockMgr::OnBlockInfoSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgBlockInfoSync>(data, "block", "block push");
  if (!msg) return;
  // The description is passed by reference into the local message, so a listener that needs it
  // later must copy it.
  OnBlockTimeAction.Invoke(msg->blocktime(), msg->blockdesc());
}
