/*
 * Sends requests without touching the maps and lets what comes in move them: a successful invite
 * reply fills startIdDict, a notice fills msgInviteDict, and the other messages, a duel's begin or
 * a lost connection take entries out. The message handlers share one order, which is parse, change
 * the map, raise the event, so listeners already find the new state. Init and Release mirror each
 * other and must be changed together.
 */
#include "pvp/duel/invite_pvp_mgr.h"

#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"

void InvitePvpMgr::Init() {
  // A second Init without a Release between them would otherwise register each handler twice.
  if (initialised) return;
  initialised = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &InvitePvpMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_INVITEPVP_INVITE_RES, this, &InvitePvpMgr::onInviteRes);
  net.RegMsgAction(MSG_INVITEPVP_INVITE_NOTIFY, this, &InvitePvpMgr::onInviteNotify);
  net.RegMsgAction(MSG_INVITEPVP_CANCEL_RES, this, &InvitePvpMgr::onCancelRes);
  net.RegMsgAction(MSG_INVITEPVP_CANCEL_SYNC, this, &InvitePvpMgr::onCancelSync);
  net.RegMsgAction(MSG_INVITEPVP_ACCEPT_RES, this, &InvitePvpMgr::onAcceptRes);
  net.RegMsgAction(MSG_INVITEPVP_REFUSE_NOTIFY, this, &InvitePvpMgr::onRefuseNotify);
  // A lambda cannot be named again for removal, so the token from Add is kept for Release.
  fightBeginToken = FightMgr::Instance().OnGetStartFightMsg.Add([this] { OnDuelBegin(FightMgr::Instance().GetFightBein()); });
}

void InvitePvpMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &InvitePvpMgr::OnDisConnecAction);
  if (FightMgr::HasInstance()) FightMgr::Instance().OnGetStartFightMsg.Remove(fightBeginToken);
  fightBeginToken = 0;
  // This return ends the function, so whatever does not concern the net manager has to be undone
  // above it.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_INVITEPVP_INVITE_RES, this, &InvitePvpMgr::onInviteRes);
  net.UnRegMsgAction(MSG_INVITEPVP_INVITE_NOTIFY, this, &InvitePvpMgr::onInviteNotify);
  net.UnRegMsgAction(MSG_INVITEPVP_CANCEL_RES, this, &InvitePvpMgr::onCancelRes);
  net.UnRegMsgAction(MSG_INVITEPVP_CANCEL_SYNC, this, &InvitePvpMgr::onCancelSync);
  net.UnRegMsgAction(MSG_INVITEPVP_ACCEPT_RES, this, &InvitePvpMgr::onAcceptRes);
  net.UnRegMsgAction(MSG_INVITEPVP_REFUSE_NOTIFY, this, &InvitePvpMgr::onRefuseNotify);
}

void InvitePvpMgr::InvitePlayer(std::uint64_t _userId) {
  pb::MsgInvitePvpInviteReq req;
  req.set_userid(_userId);
  NetMgr::Instance().SendMsg(MSG_INVITEPVP_INVITE_REQ, req);
}

// The entry stays until a reply with code 0 arrives, so a withdrawal that failed can be sent
// again.
void InvitePvpMgr::CancelPvp(std::uint32_t _pvpId) {
  if (!startIdDict.contains(_pvpId)) return;
  pb::MsgInviteCancelReq req;
  req.set_pvpid(_pvpId);
  NetMgr::Instance().SendMsg(MSG_INVITEPVP_CANCEL_REQ, req);
}

void InvitePvpMgr::AcceptPvp(std::uint32_t _pvpId, bool _isRefuse) {
  if (!msgInviteDict.contains(_pvpId)) return;
  pb::MsgInvitePvpAcceptReq req;
  req.set_pvpid(_pvpId);
  req.set_isrefused(_isRefuse);
  NetMgr::Instance().SendMsg(MSG_INVITEPVP_ACCEPT_REQ, req);
}

void InvitePvpMgr::onInviteRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgInvitePvpInviteRes>(_data, "duels", "invite reply");
  if (!msg) return;
  // The invited player is stored as the value because OnDuelBegin finds spent invitations by
  // player. A code other than 0 stores nothing, yet the event still tells the screens.
  if (msg->errorcode() == 0) startIdDict[msg->pvpid()] = msg->userid();
  OnInviteResAction.Invoke(*msg);
}

void InvitePvpMgr::onInviteNotify(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgInvitePvpNotify>(_data, "duels", "invitation");
  if (!msg) return;
  // The map and the listeners share one constant object. A later notice with the same id replaces
  // the map's entry, while a screen that kept the earlier pointer still has a valid object.
  NotifyPtr held = std::make_shared<const pb::MsgInvitePvpNotify>(std::move(*msg));
  msgInviteDict[held->pvpid()] = held;
  OnInviteNotifyAction.Invoke(held);
}

void InvitePvpMgr::onCancelRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgInviteCancelRes>(_data, "duels", "cancel reply");
  if (!msg) return;
  if (msg->errorcode() == 0) startIdDict.erase(msg->pvpid());
  OnCancelResAction.Invoke(*msg);
}

void InvitePvpMgr::onCancelSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgInviteCancelSync>(_data, "duels", "cancel push");
  if (!msg) return;
  // A push carries no error code to test, and erasing an id that is not held does nothing.
  msgInviteDict.erase(msg->pvpid());
  OnCancelSyncAction.Invoke(*msg);
}

void InvitePvpMgr::onAcceptRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgInvitePvpAcceptRes>(_data, "duels", "accept reply");
  if (!msg) return;
  if (msg->errorcode() == 0) msgInviteDict.erase(msg->pvpid());
  OnAcceptResAction.Invoke(*msg);
}

void InvitePvpMgr::onRefuseNotify(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgInvitePvpRefuseNotify>(_data, "duels", "refusal");
  if (!msg) return;
  startIdDict.erase(msg->pvpid());
  OnRefuseNotifyAction.Invoke(*msg);
}

// Raises no event, so a screen showing an invitation is not told here that it is gone.
void InvitePvpMgr::OnDisConnecAction() {
  startIdDict.clear();
  msgInviteDict.clear();
}

// With {7: 70, 8: 80} held, a duel between players 1 and 70 leaves {8: 80}. Both camps are
// searched, so the invited player's side does not matter, and several invitations to one player go
// together. Received invitations stay untouched.
void InvitePvpMgr::OnDuelBegin(const pb::FightBegin& _begin) {
  if (_begin.roomtype() != static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPvp)) return;
  for (const pb::FightMsgCampInfo* camp : {&_begin.campainfo(), &_begin.campbinfo()}) {
    for (const std::uint64_t player : camp->playerpos().id()) {
      std::erase_if(startIdDict, [player](const auto& entry) { return entry.second == player; });
    }
  }
}
