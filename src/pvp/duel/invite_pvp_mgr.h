#pragma once
// Invited duels on the client: sends the invitation, the answer and the withdrawal, keeps the
// invitations still open on both sides (sent ones the server confirmed, with the invited player;
// received ones, as notified) and passes every answer on to the screens as events. It starts no
// battle: what follows an accepted invitation is the server's. A game module on the main thread;
// both maps empty on a lost connection.
#include <cstdint>
#include <map>
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/invite_pvp.pb.h"

namespace pb {
class FightBegin;
}

class InvitePvpMgr : public Singleton<InvitePvpMgr>, public IGameModule {
 public:
  // A received invitation as the manager holds it; the screens keep the same object.
  using NotifyPtr = std::shared_ptr<const pb::MsgInvitePvpNotify>;

  Event<const pb::MsgInvitePvpInviteRes&> OnInviteResAction;
  Event<const NotifyPtr&> OnInviteNotifyAction;
  Event<const pb::MsgInviteCancelRes&> OnCancelResAction;
  Event<const pb::MsgInviteCancelSync&> OnCancelSyncAction;
  Event<const pb::MsgInvitePvpAcceptRes&> OnAcceptResAction;
  Event<const pb::MsgInvitePvpRefuseNotify&> OnRefuseNotifyAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  void InvitePlayer(std::uint64_t _userId);
  // Only for an invitation this player sent that is still open.
  void CancelPvp(std::uint32_t _pvpId);
  // Only for a received invitation still pending.
  void AcceptPvp(std::uint32_t _pvpId, bool _isRefuse);

  const std::map<std::uint32_t, std::uint64_t>& GetStartIdDict() const { return startIdDict; }
  const std::map<std::uint32_t, NotifyPtr>& GetMsgInviteDict() const { return msgInviteDict; }

  // Handlers (public for the tests that feed them).
  void onInviteRes(NetMsgData _data);
  void onInviteNotify(NetMsgData _data);
  void onCancelRes(NetMsgData _data);
  void onCancelSync(NetMsgData _data);
  void onAcceptRes(NetMsgData _data);
  void onRefuseNotify(NetMsgData _data);
  // A battle began (the battle manager's begin): a duel spends the invitations sent to its
  // players, which the server answers no further.
  void OnDuelBegin(const pb::FightBegin& _begin);

 private:
  void OnDisConnecAction();

  std::map<std::uint32_t, std::uint64_t> startIdDict;
  std::map<std::uint32_t, NotifyPtr> msgInviteDict;
  std::uint64_t fightBeginToken = 0;
  bool initialised = false;
};
