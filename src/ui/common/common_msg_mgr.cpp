/*
 * Passes general-purpose messages between the network layer and the listeners of two events. Init
 * and Release keep the two handlers registered exactly while subscribed is true. Each handler
 * parses its message, raises the event and then calls the manager's own step.
 */
#include "ui/common/common_msg_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/common_msg.pb.h"
#include "proto/msg_types.h"

void CommonMsgMgr::Init() {
  HOTFIX_VOID(CommonMsgMgr, Init);
  // A repeated Init must not register the handlers again.
  if (subscribed) return;
  NetMgr::Instance().RegMsgAction(MSG_COMMONMSG_SYNC, this, &CommonMsgMgr::onCommonMsgSync);
  NetMgr::Instance().RegMsgAction(MSG_COMMONMSG_RES, this, &CommonMsgMgr::onCommonMsgRes);
  subscribed = true;
}

void CommonMsgMgr::Release() {
  HOTFIX_VOID(CommonMsgMgr, Release);
  // Makes Release harmless before Init or when called twice; after it, Init can subscribe anew.
  if (!subscribed) return;
  NetMgr::Instance().UnRegMsgAction(MSG_COMMONMSG_SYNC, this, &CommonMsgMgr::onCommonMsgSync);
  NetMgr::Instance().UnRegMsgAction(MSG_COMMONMSG_RES, this, &CommonMsgMgr::onCommonMsgRes);
  subscribed = false;
}

void CommonMsgMgr::SendMsg(std::uint32_t type, std::uint32_t param1, std::uint32_t param2, std::uint32_t param3,
                           std::uint32_t param4) {
  HOTFIX_VOID(CommonMsgMgr, SendMsg, type, param1, param2, param3, param4);
  pb::MsgCommonMsgReq req;
  req.set_type(type);
  req.set_param1(param1);
  req.set_param2(param2);
  req.set_param3(param3);
  req.set_param4(param4);
  NetMgr::Instance().SendMsg(MSG_COMMONMSG_REQ, req);
}

void CommonMsgMgr::onCommonMsgSync(NetMsgData _data) {
  HOTFIX_VOID(CommonMsgMgr, onCommonMsgSync, _data);
  const auto sync = ParseOrLog<pb::MsgCommonMsgSync>(_data, "common message", "push");
  // A message that cannot be parsed stops here and reaches neither the listeners nor the manager's
  // own step.
  if (!sync) return;
  // The parsed message is a local of this handler, so a listener that needs it later has to copy
  // it.
  if (OnCommonMsgSyncAction.HasSubscribers()) OnCommonMsgSyncAction.Invoke(*sync);
  onHandleMsgSync(*sync);
}

void CommonMsgMgr::onCommonMsgRes(NetMsgData _data) {
  HOTFIX_VOID(CommonMsgMgr, onCommonMsgRes, _data);
  const auto res = ParseOrLog<pb::MsgCommonMsgRes>(_data, "common message", "answer");
  if (!res) return;
  if (OnCommonMsgResAction.HasSubscribers()) OnCommonMsgResAction.Invoke(*res);
  onHandleMsgRes(*res);
}

void CommonMsgMgr::onHandleMsgSync(const pb::MsgCommonMsgSync& msgSync) {
  HOTFIX_VOID(CommonMsgMgr, onHandleMsgSync, &msgSync);
}

void CommonMsgMgr::onHandleMsgRes(const pb::MsgCommonMsgRes& msgRes) {
  HOTFIX_VOID(CommonMsgMgr, onHandleMsgRes, &msgRes);
}
