// Invited duels on the local server with script clients: every refusal code, answers and
// withdrawals from the wrong session, a leaving session's invitations, and an accepted duel
// fought to its end.
#include "tools/localserver/core/pvp/duel/duel_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/define/fight_define.h"
#include "proto/fight.pb.h"
#include "proto/friend.pb.h"
#include "proto/invite_pvp.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

struct Duelist {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;
  ScriptClient* operator->() { return client.get(); }
};

class DuelFeatureTest : public ::testing::Test {
 protected:
  Duelist Enter(const std::string& name) {
    Duelist p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self) << name;
    if (self) p.id = self->dbid();
    return p;
  }
  static pb::MsgInvitePvpInviteRes Invite(Duelist& from, std::uint64_t to) {
    pb::MsgInvitePvpInviteReq req;
    req.set_userid(to);
    from->Send(MSG_INVITEPVP_INVITE_REQ, req);
    const auto res = from->WaitFor<pb::MsgInvitePvpInviteRes>(MSG_INVITEPVP_INVITE_RES);
    EXPECT_TRUE(res);
    return res.value_or(pb::MsgInvitePvpInviteRes());
  }
  static pb::MsgInviteCancelRes Cancel(Duelist& from, std::uint32_t id) {
    pb::MsgInviteCancelReq req;
    req.set_pvpid(id);
    from->Send(MSG_INVITEPVP_CANCEL_REQ, req);
    const auto res = from->WaitFor<pb::MsgInviteCancelRes>(MSG_INVITEPVP_CANCEL_RES);
    EXPECT_TRUE(res);
    return res.value_or(pb::MsgInviteCancelRes());
  }
  static pb::MsgInvitePvpAcceptRes Answer(Duelist& from, std::uint32_t id, bool refuse) {
    pb::MsgInvitePvpAcceptReq req;
    req.set_pvpid(id);
    req.set_isrefused(refuse);
    from->Send(MSG_INVITEPVP_ACCEPT_REQ, req);
    const auto res = from->WaitFor<pb::MsgInvitePvpAcceptRes>(MSG_INVITEPVP_ACCEPT_RES);
    EXPECT_TRUE(res);
    return res.value_or(pb::MsgInvitePvpAcceptRes());
  }
  static void Black(Duelist& from, std::uint64_t who) {
    pb::MsgFriendDeleteReq req;
    req.set_friendid(who);
    req.set_style(pb::eFT_BlackList);
    from->Send(MSG_FRIEND_DELETE_REQ, req);
    ASSERT_TRUE(from->RoundTrip());
  }
  // An invitation placed and its notice read by the target.
  static std::uint32_t Placed(Duelist& from, Duelist& to) {
    const auto res = Invite(from, to.id);
    EXPECT_EQ(res.errorcode(), 0u);
    EXPECT_EQ(res.userid(), to.id);
    const auto notify = to->WaitFor<pb::MsgInvitePvpNotify>(MSG_INVITEPVP_INVITE_NOTIFY);
    EXPECT_TRUE(notify);
    if (!notify) return 0;
    EXPECT_EQ(notify->pvpid(), res.pvpid());
    EXPECT_EQ(notify->inviteplayerid(), from.id);
    return res.pvpid();
  }

  // Two team pets a role, for the duels and the wild battle that keep roles busy.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {30, 7}; o.demoPets = {{4, 5}, {1, 5}}; }};
};

TEST_F(DuelFeatureTest, AnInvitationIsRefusedWithTheCodeOfWhatStandsInItsWay) {
  Duelist anna = Enter("Anna");
  Duelist ben = Enter("Ben");
  Duelist cara = Enter("Cara");
  Duelist dora = Enter("Dora");
  Duelist gone = Enter("Gone");
  const std::uint64_t goneId = gone.id;
  gone->Close();
  ASSERT_TRUE(anna->RoundTrip());
  // Dora blacked Cara; Cara is free otherwise.
  Black(dora, cara.id);
  // Ben holds Anna's invitation, so both are busy.
  const std::uint32_t open = Placed(anna, ben);
  ASSERT_NE(open, 0u);
  struct Case {
    const char* what;
    Duelist* from;
    std::uint64_t to;
    std::uint32_t code;
  };
  const Case cases[] = {
      {"an unknown player", &cara, 999999, 1},
      {"a role that left", &cara, goneId, 1},
      {"the sender itself", &cara, cara.id, 1},
      {"a target holding an invitation", &cara, ben.id, 2},
      {"a sender with an invitation open", &anna, cara.id, 2},
      {"a target that blacked the sender", &cara, dora.id, 3},
      {"a sender that blacked the target", &dora, cara.id, 3},
  };
  for (const Case& c : cases) {
    const auto res = Invite(*c.from, c.to);
    EXPECT_EQ(res.errorcode(), c.code) << c.what;
    EXPECT_EQ(res.pvpid(), 0u) << c.what;
  }
  EXPECT_FALSE(cara->Answered(MSG_INVITEPVP_INVITE_NOTIFY));
  EXPECT_FALSE(dora->Answered(MSG_INVITEPVP_INVITE_NOTIFY));
  // A role in a battle is busy too.
  cara->SendGm("fight wild 1 5");
  ASSERT_TRUE(cara->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  Duelist eve = Enter("Eve");
  EXPECT_EQ(Invite(eve, cara.id).errorcode(), 2u);
}

TEST_F(DuelFeatureTest, OnlyTheInviterWithdrawsAndOnlyTheTargetAnswers) {
  Duelist anna = Enter("Anna");
  Duelist ben = Enter("Ben");
  Duelist cara = Enter("Cara");
  const std::uint32_t id = Placed(anna, ben);
  ASSERT_NE(id, 0u);
  // The wrong sessions change nothing.
  EXPECT_EQ(Cancel(ben, id).errorcode(), 1u);
  EXPECT_EQ(Cancel(cara, id).errorcode(), 1u);
  EXPECT_EQ(Answer(anna, id, false).errorcode(), 1u);
  EXPECT_EQ(Answer(cara, id, true).errorcode(), 1u);
  EXPECT_EQ(Answer(ben, id + 1, true).errorcode(), 1u);
  EXPECT_FALSE(anna->Answered(MSG_FIGHT_BEGIN));
  EXPECT_FALSE(anna->Answered(MSG_INVITEPVP_REFUSE_NOTIFY));
  EXPECT_FALSE(ben->Answered(MSG_INVITEPVP_CANCEL_SYNC));
  // The inviter's withdrawal reaches the target; the id is spent.
  const auto cancelled = Cancel(anna, id);
  EXPECT_EQ(cancelled.errorcode(), 0u);
  EXPECT_EQ(cancelled.pvpid(), id);
  const auto sync = ben->WaitFor<pb::MsgInviteCancelSync>(MSG_INVITEPVP_CANCEL_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->pvpid(), id);
  EXPECT_EQ(Answer(ben, id, false).errorcode(), 1u);
  // The target's refusal reaches the inviter with the target's name; both are free again.
  const std::uint32_t second = Placed(anna, ben);
  ASSERT_NE(second, id);
  const auto refused = Answer(ben, second, true);
  EXPECT_EQ(refused.errorcode(), 0u);
  EXPECT_TRUE(refused.isrefused());
  const auto notice = anna->WaitFor<pb::MsgInvitePvpRefuseNotify>(MSG_INVITEPVP_REFUSE_NOTIFY);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->pvpid(), second);
  EXPECT_EQ(notice->refuseplayername(), "Ben");
  EXPECT_EQ(notice->refuseplayerid(), ben.id);
  EXPECT_EQ(Cancel(anna, second).errorcode(), 1u);
  EXPECT_NE(Placed(ben, anna), 0u);
}

TEST_F(DuelFeatureTest, ALeavingSessionDropsItsInvitationsAndTheOtherSideHearsOfIt) {
  Duelist anna = Enter("Anna");
  Duelist ben = Enter("Ben");
  const std::uint32_t sent = Placed(anna, ben);
  ASSERT_NE(sent, 0u);
  anna->Close();
  const auto sync = ben->WaitFor<pb::MsgInviteCancelSync>(MSG_INVITEPVP_CANCEL_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->pvpid(), sent);
  Duelist cara = Enter("Cara");
  const std::uint32_t received = Placed(cara, ben);
  ASSERT_NE(received, 0u);
  ben->Close();
  const auto withdrawn = cara->WaitFor<pb::MsgInviteCancelRes>(MSG_INVITEPVP_CANCEL_RES);
  ASSERT_TRUE(withdrawn);
  EXPECT_EQ(withdrawn->errorcode(), 0u);
  EXPECT_EQ(withdrawn->pvpid(), received);
  // Nothing is left that keeps Cara busy.
  Duelist dora = Enter("Dora");
  EXPECT_NE(Placed(cara, dora), 0u);
}

TEST_F(DuelFeatureTest, AnAcceptanceWhoseDuelCannotStartIsRefusedAndTheInvitationStaysOpen) {
  Duelist anna = Enter("Anna");
  Duelist ben = Enter("Ben");
  const std::uint32_t id = Placed(anna, ben);
  ASSERT_NE(id, 0u);
  // Anna meets a wild pet before Ben answers: no duel can begin, and the answer says so.
  anna->SendGm("fight wild 1 5");
  ASSERT_TRUE(anna->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  EXPECT_EQ(Answer(ben, id, false).errorcode(), 2u);
  EXPECT_FALSE(ben->Answered(MSG_FIGHT_BEGIN));
  // Still open: Ben may answer it again.
  EXPECT_EQ(Answer(ben, id, true).errorcode(), 0u);
  ASSERT_TRUE(anna->WaitFor<pb::MsgInvitePvpRefuseNotify>(MSG_INVITEPVP_REFUSE_NOTIFY));
}

TEST_F(DuelFeatureTest, AnAcceptedInvitationStartsADuelThatEachSideFightsToItsEnd) {
  Duelist anna = Enter("Anna");
  Duelist ben = Enter("Ben");
  const std::uint32_t id = Placed(anna, ben);
  const auto accepted = Answer(ben, id, false);
  EXPECT_EQ(accepted.errorcode(), 0u);
  EXPECT_FALSE(accepted.isrefused());
  for (Duelist* p : {&anna, &ben}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->roomtype(), static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPvp));
    (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
  }
  // In the duel, neither can be invited; the spent invitation answers nothing.
  Duelist cara = Enter("Cara");
  EXPECT_EQ(Invite(cara, anna.id).errorcode(), 2u);
  EXPECT_EQ(Answer(ben, id, false).errorcode(), 1u);
  // Ben runs away: he loses, Anna wins.
  ben->SendFightCommand(static_cast<std::uint32_t>(eFightCommandType::eFCT_RunAway), 0);
  const auto won = anna->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  const auto lost = ben->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  ASSERT_TRUE(won && lost);
  EXPECT_EQ(won->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win));
  EXPECT_EQ(lost->fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose));
  // No league points and no league record for a duel.
  EXPECT_EQ(won->finishedrwd().atythingrwditem_size(), 0);
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT COUNT(*) FROM league_roles");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 0);
}

}  // namespace
