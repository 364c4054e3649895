/*
 * Keeps the open duel invitations in one list and moves each from invite to withdrawal, answer or
 * the leaving of a session. Handlers look an invitation up by id, check that the calling session
 * is on the right side of it, answer that session and tell the other one. The same list marks who
 * is busy, so an entry left behind would block both sides from further invitations. An accepted
 * invitation goes to the battle hook first and is erased only when that reports no refusal.
 */
#include "tools/localserver/core/pvp/duel/duel_feature.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "engine/log/log.h"
#include "proto/invite_pvp.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/social/friends_feature.h"

namespace {

constexpr std::uint32_t kDuelRoom = static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPvp);

enum : std::uint32_t { kInvitePlaced = 0, kInviteOffline = 1, kInviteBusy = 2, kInviteBlacked = 3 };
enum : std::uint32_t { kAnswerTaken = 0, kAnswerNotYours = 1, kAnswerNoDuel = 2 };

// The session ids decide who may withdraw or answer and where notices go; the role ids serve for
// names. A role that returns in a new session therefore has no claim on an old invitation.
struct Invitation {
  std::uint32_t id = 0;
  std::uint32_t inviterSession = 0;
  std::uint64_t inviter = 0;
  std::uint32_t targetSession = 0;
  std::uint64_t target = 0;
};

class Duels final : public ServerDuels {
 public:
  Duels(ServerContext& ctx_, ServerFriends& friends_, BattleRoad& battles_) : ctx(ctx_), friends(friends_), battles(battles_) {}

  std::size_t OpenCount() const override { return open.size(); }

  // The order of the checks picks the code when several apply: a busy target gives 2 even if it
  // has blacked the sender. Since both sides must be uninvolved, a session is part of at most one
  // open invitation.
  void OnInvite(Session& session, const pb::MsgInvitePvpInviteReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint64_t target = req.userid();
    // Inviting oneself is turned into a missing target, which gives it the offline code and keeps
    // the later checks from using a null pointer.
    Session* to = target == role ? nullptr : ctx.sessions.FindByRole(target);
    std::uint32_t code = kInvitePlaced;
    if (to == nullptr) {
      code = kInviteOffline;
    } else if (Involved(session.Id()) || Involved(to->Id()) || InBattle(role) || InBattle(target)) {
      code = kInviteBusy;
    } else if (friends.IsBlacked(role, target) || friends.IsBlacked(target, role)) {
      code = kInviteBlacked;
    }
    pb::MsgInvitePvpInviteRes res;
    res.set_errorcode(code);
    res.set_userid(target);
    // A refusal leaves pvpid at its default 0, which NextId does not hand out.
    if (code != kInvitePlaced) {
      ELOG_INFO("localserver: duel invitation of role {} to player {} refused with code {}", role, target, code);
      session.Send(MSG_INVITEPVP_INVITE_RES, res);
      return;
    }
    const Invitation invitation{NextId(), session.Id(), role, to->Id(), target};
    open.push_back(invitation);
    res.set_pvpid(invitation.id);
    session.Send(MSG_INVITEPVP_INVITE_RES, res);
    pb::MsgInvitePvpNotify notify;
    notify.set_pvpid(invitation.id);
    notify.set_inviteplayername(NameOf(role));
    notify.set_inviteplayerid(role);
    to->Send(MSG_INVITEPVP_INVITE_NOTIFY, notify);
    ELOG_INFO("localserver: role {} invites role {} to a duel (invitation {})", role, target, invitation.id);
  }

  void OnCancel(Session& session, const pb::MsgInviteCancelReq& req) {
    pb::MsgInviteCancelRes res;
    res.set_pvpid(req.pvpid());
    const auto it = Find(req.pvpid());
    // An unknown id and someone else's invitation get the same code, and the list stays as it was.
    if (it == open.end() || it->inviterSession != session.Id()) {
      ELOG_WARN("localserver: duel withdrawal of role {} for invitation {} refused: no invitation of its", session.roleDbid,
                req.pvpid());
      res.set_errorcode(kAnswerNotYours);
      session.Send(MSG_INVITEPVP_CANCEL_RES, res);
      return;
    }
    // Copied because erase invalidates the iterator, while the target's session is still needed
    // for the notice.
    const Invitation invitation = *it;
    open.erase(it);
    res.set_errorcode(kAnswerTaken);
    session.Send(MSG_INVITEPVP_CANCEL_RES, res);
    pb::MsgInviteCancelSync sync;
    sync.set_pvpid(invitation.id);
    ctx.sessions.SendTo(invitation.targetSession, MSG_INVITEPVP_CANCEL_SYNC, sync);
  }

  void OnAnswer(Session& session, const pb::MsgInvitePvpAcceptReq& req) {
    pb::MsgInvitePvpAcceptRes res;
    res.set_pvpid(req.pvpid());
    res.set_isrefused(req.isrefused());
    const auto it = Find(req.pvpid());
    if (it == open.end() || it->targetSession != session.Id()) {
      ELOG_WARN("localserver: duel answer of role {} for invitation {} refused: no invitation to it", session.roleDbid, req.pvpid());
      res.set_errorcode(kAnswerNotYours);
      session.Send(MSG_INVITEPVP_ACCEPT_RES, res);
      return;
    }
    const Invitation invitation = *it;
    if (req.isrefused()) {
      open.erase(it);
      res.set_errorcode(kAnswerTaken);
      session.Send(MSG_INVITEPVP_ACCEPT_RES, res);
      pb::MsgInvitePvpRefuseNotify notice;
      notice.set_pvpid(invitation.id);
      notice.set_refuseplayername(NameOf(invitation.target));
      notice.set_refuseplayerid(invitation.target);
      ctx.sessions.SendTo(invitation.inviterSession, MSG_INVITEPVP_REFUSE_NOTIFY, notice);
      return;
    }
    // The answer tells whether the duel began, so it follows the referee's start.
    Session* inviter = ctx.sessions.Find(invitation.inviterSession);
    // An empty optional means the battle began; a value is the reason it did not. A vanished
    // inviter and an unset hook are folded into the same kind of refusal.
    const auto refusal = inviter == nullptr || !battles.startPlayerBattle
                             ? std::optional<std::string>("no two-player battle")
                             : battles.startPlayerBattle(*inviter, session, kDuelRoom, {}, {});
    // Returns without erasing, so the target can answer again and both sides stay busy until then.
    if (refusal) {
      ELOG_WARN("localserver: duel of invitation {} did not start: {}", invitation.id, *refusal);
      res.set_errorcode(kAnswerNoDuel);
      session.Send(MSG_INVITEPVP_ACCEPT_RES, res);
      return;
    }
    // Looked up again by id, since an iterator taken before startPlayerBattle holds only as long
    // as that call leaves the list alone.
    open.erase(Find(invitation.id));
    res.set_errorcode(kAnswerTaken);
    session.Send(MSG_INVITEPVP_ACCEPT_RES, res);
  }

  // Takes the invitations out of the list first and sends afterwards, so no message goes out while
  // the list is half changed.
  void OnLeave(Session& session) {
    const std::uint32_t id = session.Id();
    std::vector<Invitation> dropped;
    std::erase_if(open, [&](const Invitation& i) {
      const bool mine = i.inviterSession == id || i.targetSession == id;
      if (mine) dropped.push_back(i);
      return mine;
    });
    for (const Invitation& i : dropped) {
      if (i.inviterSession == id) {
        pb::MsgInviteCancelSync sync;
        sync.set_pvpid(i.id);
        ctx.sessions.SendTo(i.targetSession, MSG_INVITEPVP_CANCEL_SYNC, sync);
      } else {
        // The inviter gets the reply to a withdrawal it did not ask for, with code 0, so its
        // client can close the invitation as if it had withdrawn it.
        pb::MsgInviteCancelRes res;
        res.set_errorcode(kAnswerTaken);
        res.set_pvpid(i.id);
        ctx.sessions.SendTo(i.inviterSession, MSG_INVITEPVP_CANCEL_RES, res);
      }
    }
  }

 private:
  std::vector<Invitation>::iterator Find(std::uint32_t id) {
    return std::find_if(open.begin(), open.end(), [id](const Invitation& i) { return i.id == id; });
  }
  bool Involved(std::uint32_t sessionId) const {
    return std::any_of(open.begin(), open.end(),
                       [sessionId](const Invitation& i) { return i.inviterSession == sessionId || i.targetSession == sessionId; });
  }
  // Without a hook no role counts as being in battle.
  bool InBattle(std::uint64_t role) const { return battles.inBattle && battles.inBattle(role); }
  std::string NameOf(std::uint64_t role) {
    const auto record = ctx.roles.FindByDbid(role);
    return record ? record->name : std::string();
  }
  // Skips 0 after the counter wraps, as 4294967295 is followed by 0 and then 1, and skips ids that
  // are still open.
  std::uint32_t NextId() {
    do {
      ++lastId;
    } while (lastId == 0 || Find(lastId) != open.end());
    return lastId;
  }

  ServerContext& ctx;
  ServerFriends& friends;
  // Held by reference and tested at each use, so its hooks may be set after this object is built.
  BattleRoad& battles;
  std::vector<Invitation> open;
  std::uint32_t lastId = 0;
};

}  // namespace

ServerDuels& RegisterDuelFeature(ServerContext& ctx, ServerFriends& friends, BattleRoad& battles) {
  // The handlers below capture this object by reference, so it has to live as long as they can be
  // called.
  Duels& duels = ctx.Keep<Duels>(ctx, friends, battles);
  ctx.onLeave.push_back([&duels](Session& session) { duels.OnLeave(session); });
  using L = Session::Listener;
  // Being in the world is demanded here because OnInvite uses the session's role id without
  // checking it.
  ctx.handlers.Handle<pb::MsgInvitePvpInviteReq>(L::Gate, MSG_INVITEPVP_INVITE_REQ, Needs::InWorld,
                                                 [&duels](Session& s, const pb::MsgInvitePvpInviteReq& r) { duels.OnInvite(s, r); });
  ctx.handlers.Handle<pb::MsgInviteCancelReq>(L::Gate, MSG_INVITEPVP_CANCEL_REQ, Needs::InWorld,
                                              [&duels](Session& s, const pb::MsgInviteCancelReq& r) { duels.OnCancel(s, r); });
  ctx.handlers.Handle<pb::MsgInvitePvpAcceptReq>(L::Gate, MSG_INVITEPVP_ACCEPT_REQ, Needs::InWorld,
                                                 [&duels](Session& s, const pb::MsgInvitePvpAcceptReq& r) { duels.OnAnswer(s, r); });
  return duels;
}
