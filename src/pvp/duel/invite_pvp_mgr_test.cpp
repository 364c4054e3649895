// The duel manager over a loopback connection: how each answer moves its two maps, the requests it
// sends and those it holds back, the clear on a lost connection and the spent invitation of a
// duel that began.
#include "pvp/duel/invite_pvp_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"

namespace invite_pvp_mgr_test {

using Ids = std::vector<std::uint32_t>;

// Drives the singleton manager through real message bodies: the static helpers build one server
// message each and hand it to Receive, and the listeners added in SetUp note each event as a word
// in raised. A test can thus compare the two maps and the events after any message.
class InvitePvpMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first because Init registers its handlers with the net manager.
    NetScreenFixture::SetUp();
    mgr.Init();
    mgr.OnInviteResAction.Add([this](const pb::MsgInvitePvpInviteRes&) { raised.push_back("invite res"); });
    mgr.OnInviteNotifyAction.Add([this](const InvitePvpMgr::NotifyPtr&) { raised.push_back("notify"); });
    mgr.OnCancelResAction.Add([this](const pb::MsgInviteCancelRes&) { raised.push_back("cancel res"); });
    mgr.OnCancelSyncAction.Add([this](const pb::MsgInviteCancelSync&) { raised.push_back("cancel sync"); });
    mgr.OnAcceptResAction.Add([this](const pb::MsgInvitePvpAcceptRes&) { raised.push_back("accept res"); });
    mgr.OnRefuseNotifyAction.Add([this](const pb::MsgInvitePvpRefuseNotify&) { raised.push_back("refuse"); });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so that the manager unregisters before the base
    // fixture is taken down.
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // Code 0 makes the invitation stand under id with user as its target; another code must leave
  // the map as it was.
  static void InviteRes(std::uint32_t code, std::uint32_t id, std::uint64_t user) {
    pb::MsgInvitePvpInviteRes res;
    res.set_errorcode(code);
    res.set_pvpid(id);
    res.set_userid(user);
    Receive(MSG_INVITEPVP_INVITE_RES, res);
  }
  // The default inviter serves the tests that look only at the id or the name.
  static void Notify(std::uint32_t id, const std::string& name, std::uint64_t from = 500) {
    pb::MsgInvitePvpNotify n;
    n.set_pvpid(id);
    n.set_inviteplayername(name);
    n.set_inviteplayerid(from);
    Receive(MSG_INVITEPVP_INVITE_NOTIFY, n);
  }
  static void CancelRes(std::uint32_t code, std::uint32_t id) {
    pb::MsgInviteCancelRes res;
    res.set_errorcode(code);
    res.set_pvpid(id);
    Receive(MSG_INVITEPVP_CANCEL_RES, res);
  }
  static void CancelSync(std::uint32_t id) {
    pb::MsgInviteCancelSync sync;
    sync.set_pvpid(id);
    Receive(MSG_INVITEPVP_CANCEL_SYNC, sync);
  }
  static void AcceptRes(std::uint32_t code, std::uint32_t id) {
    pb::MsgInvitePvpAcceptRes res;
    res.set_errorcode(code);
    res.set_pvpid(id);
    // The manager's handler reads only the code and the id, so this value does not affect the
    // maps.
    res.set_isrefused(false);
    Receive(MSG_INVITEPVP_ACCEPT_RES, res);
  }
  // Only the id decides what is erased; the name and the player id merely fill the message.
  static void Refused(std::uint32_t id) {
    pb::MsgInvitePvpRefuseNotify n;
    n.set_pvpid(id);
    n.set_refuseplayername("Ben");
    n.set_refuseplayerid(600);
    Receive(MSG_INVITEPVP_REFUSE_NOTIFY, n);
  }
  // The map is ordered by id, so the list comes out ascending whatever the order of arrival:
  // notices 6 and then 5 give {5, 6}.
  Ids Received() const {
    Ids ids;
    for (const auto& [id, notify] : mgr.GetMsgInviteDict()) ids.push_back(id);
    return ids;
  }
  // The ids of the sent invitations that stand, with their targets.
  std::map<std::uint32_t, std::uint64_t> Sent() const { return mgr.GetStartIdDict(); }

  InvitePvpMgr& mgr = InvitePvpMgr::Instance();
  std::vector<std::string> raised;
};

TEST_F(InvitePvpMgrTest, AnUnreadableBodyIsLoggedAndDropped) {
  // The expected lines contain the words each handler passes to ParseOrLog: "duels" and "invite
  // reply" appear in "duels: unreadable invite reply ignored". Rewording a handler's arguments
  // therefore means changing its row here.
  ExpectUnreadableLogged({
      {MSG_INVITEPVP_INVITE_RES, "duels: unreadable invite reply ignored"},
      {MSG_INVITEPVP_INVITE_NOTIFY, "duels: unreadable invitation ignored"},
      {MSG_INVITEPVP_CANCEL_RES, "duels: unreadable cancel reply ignored"},
      {MSG_INVITEPVP_CANCEL_SYNC, "duels: unreadable cancel push ignored"},
      {MSG_INVITEPVP_ACCEPT_RES, "duels: unreadable accept reply ignored"},
      {MSG_INVITEPVP_REFUSE_NOTIFY, "duels: unreadable refusal ignored"},
  });
}

// The rows run as one continuing story: each starts from the maps the row before left and states
// both maps in full afterwards. Moving or removing a row changes what the later ones must expect.
TEST_F(InvitePvpMgrTest, EachAnswerMovesItsMapAndIsRaisedWhetherOrNotItChangedOne) {
  struct Step {
    const char* what;
    std::function<void()> receive;
    std::map<std::uint32_t, std::uint64_t> sent;
    Ids received;
    const char* event;
  };
  // Failures stand before successes for the same id, so the entry is still there to be kept.
  // Withdrawing 7 with code 1 leaves {7: 70}, then code 0 empties the map; answering 5 with code 2
  // keeps it, then code 0 removes it. Id 8 comes with code 2 and never enters, and the refusal of
  // 99 finds nothing to erase but is still raised.
  const std::vector<Step> steps = {
      {"an invitation that stands", [] { InviteRes(0, 7, 70); }, {{7, 70}}, {}, "invite res"},
      {"a refused invitation", [] { InviteRes(2, 8, 80); }, {{7, 70}}, {}, "invite res"},
      {"a notice", [] { Notify(5, "Ann"); }, {{7, 70}}, {5}, "notify"},
      {"the same id notified again", [] { Notify(5, "Bea"); }, {{7, 70}}, {5}, "notify"},
      {"a failed withdrawal", [] { CancelRes(1, 7); }, {{7, 70}}, {5}, "cancel res"},
      {"a withdrawal", [] { CancelRes(0, 7); }, {}, {5}, "cancel res"},
      {"another notice", [] { Notify(6, "Cid"); }, {}, {5, 6}, "notify"},
      {"its inviter withdrew it", [] { CancelSync(6); }, {}, {5}, "cancel sync"},
      {"a failed answer", [] { AcceptRes(2, 5); }, {}, {5}, "accept res"},
      {"an answer taken", [] { AcceptRes(0, 5); }, {}, {}, "accept res"},
      {"a new invitation", [] { InviteRes(0, 9, 90); }, {{9, 90}}, {}, "invite res"},
      {"its refusal", [] { Refused(9); }, {}, {}, "refuse"},
      {"a refusal of no invitation held", [] { Refused(99); }, {}, {}, "refuse"},
  };
  for (const Step& s : steps) {
    // Cleared for each row, so the exact comparison below fails on a missing event as well as on a
    // second one.
    raised.clear();
    s.receive();
    EXPECT_EQ(Sent(), s.sent) << s.what;
    EXPECT_EQ(Received(), s.received) << s.what;
    EXPECT_EQ(raised, std::vector<std::string>{s.event}) << s.what;
  }
}

// One entry shows that the second notice did not add to the first; the name and the inviter's id
// together show that the whole message was replaced, not just a field.
TEST_F(InvitePvpMgrTest, TheLaterOfTwoNoticesWithOneIdIsHeld) {
  Notify(5, "Ann");
  Notify(5, "Bea", 501);
  ASSERT_EQ(mgr.GetMsgInviteDict().size(), 1u);
  EXPECT_EQ(mgr.GetMsgInviteDict().at(5)->inviteplayername(), "Bea");
  EXPECT_EQ(mgr.GetMsgInviteDict().at(5)->inviteplayerid(), 501u);
}

TEST_F(InvitePvpMgrTest, RequestsGoOutOnlyForTheInvitationsTheMapsHold) {
  // Takes out whatever was sent before, so the counts below cover this test alone.
  TakeSent();
  mgr.InvitePlayer(4242);
  mgr.AcceptPvp(5, false);  // not held
  mgr.CancelPvp(7);         // not held
  Notify(5, "Ann");
  InviteRes(0, 7, 70);
  // The same two ids as above, now held by the maps. Of the five calls so far three send
  // something: the invitation, which needs no entry, and these two.
  mgr.AcceptPvp(5, true);
  mgr.CancelPvp(7);
  auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_INVITEPVP_INVITE_REQ));
  EXPECT_EQ(Parse<pb::MsgInvitePvpInviteReq>(sent[0]).userid(), 4242u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_INVITEPVP_ACCEPT_REQ));
  const auto answer = Parse<pb::MsgInvitePvpAcceptReq>(sent[1]);
  EXPECT_EQ(answer.pvpid(), 5u);
  // A refusal travels in the accept request with its flag set, so the second argument of AcceptPvp
  // must arrive unchanged.
  EXPECT_TRUE(answer.isrefused());
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_INVITEPVP_CANCEL_REQ));
  EXPECT_EQ(Parse<pb::MsgInviteCancelReq>(sent[2]).pvpid(), 7u);
  // Withdrawn by its inviter: an answer sends nothing. A failed answer may be sent again.
  CancelSync(5);
  mgr.AcceptPvp(5, false);
  EXPECT_TRUE(TakeSent().empty());
  Notify(6, "Bea");
  AcceptRes(2, 6);
  mgr.AcceptPvp(6, false);
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(Parse<pb::MsgInvitePvpAcceptReq>(sent[0]).isrefused());
  // Code 0 ends the invitation where code 2 did not: id 6 leaves the map, and the call that sent a
  // request a moment ago now sends none.
  AcceptRes(0, 6);
  mgr.AcceptPvp(6, false);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(InvitePvpMgrTest, ALostConnectionEmptiesBothMapsAndADuelsBeginSpendsItsInvitation) {
  // Two invitations to different players, so that the duel can be seen to spend one and spare the
  // other.
  InviteRes(0, 7, 70);
  InviteRes(0, 8, 80);
  Notify(5, "Ann");
  // A battle of another kind with that player spends nothing; the duel does.
  for (const auto type : {eFightRoomType::eFRT_PvpLeague, eFightRoomType::eFRT_FieldPvp}) {
    pb::FightBegin begin;
    begin.set_roomtype(static_cast<std::uint32_t>(type));
    begin.mutable_campainfo()->mutable_playerpos()->add_id(1);
    // The invited player stands in the second camp, which shows that the search does not stop at
    // the first; player 1 matches no entry.
    begin.mutable_campbinfo()->mutable_playerpos()->add_id(70);
    mgr.OnDuelBegin(begin);
  }
  EXPECT_EQ(Sent(), (std::map<std::uint32_t, std::uint64_t>{{8, 80}}));
  // The three messages above raised events of their own; without this the last check could not
  // show that a lost connection raises none.
  raised.clear();
  // Raised through the login events rather than by calling the handler, so the registration made
  // in Init is tested too.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Received().empty());
  EXPECT_TRUE(raised.empty());
}

}  // namespace invite_pvp_mgr_test
