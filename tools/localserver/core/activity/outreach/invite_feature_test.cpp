/*
 * Drives the invite feature from outside: scripted clients enter the harness's server, send codes
 * and tier claims, and the tests judge by the messages that come back. Enter has to come first,
 * since it yields the role's id and the code that other roles then send. Forget before a step
 * drops what a client received earlier, so that a later TakeLast or Unread speaks of that step
 * alone.
 */
#include "tools/localserver/core/activity/outreach/invite_feature.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/social_small.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The shipped tables: tier 1 wants one invitee, tier 2 three at level 20; the code gives items.
class InviteFeatureTest : public ::testing::Test {
 protected:
  // Resetting the client ends the session, while code and id stay usable for later checks. They
  // keep their empty and zero defaults when entering failed.
  struct Role {
    std::unique_ptr<ScriptClient> client;
    std::string code;
    std::uint64_t id = 0;
  };
  // The device is derived from the name, so a second call with the same name comes back as the
  // same role. The checks are EXPECT because gtest's ASSERT macros need a function that returns
  // void.
  Role Enter(const std::string& name) {
    Role r;
    r.client = harness.NewClient();
    const auto self = r.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) r.id = self->dbid();
    const auto sync = r.client->TakeLast<pb::MsgInviteRewardInfoSync>(MSG_INVITE_REWARD_INFO_SYNC);
    EXPECT_TRUE(sync.has_value());
    if (sync) r.code = sync->playerinvitecode();
    return r;
  }
  // Whether the server took the code (its answer came).
  static bool EnterCode(Role& r, const std::string& code) {
    pb::MsgInviteRewardBeInvitedReq req;
    req.set_invitecode(code);
    r.client->Send(MSG_INVITE_REWARD_BEINVITED_REQ, req);
    return r.client->Answered(MSG_INVITE_REWARD_BEINVITED_RES);
  }
  // True when the answer names the tier asked for. Asking for tier 0 would tell nothing, because a
  // refusal names it too.
  static bool Claim(Role& r, std::uint32_t tier) {
    pb::MsgInviteRewardGetRewardReq req;
    req.set_cfgid(tier);
    r.client->Send(MSG_INVITE_REWARD_GET_REWARD_REQ, req);
    // Every claim is answered; a refused one names tier 0.
    const auto res = r.client->WaitFor<pb::MsgInviteRewardGetRewardRes>(MSG_INVITE_REWARD_GET_REWARD_RES);
    // Checked apart from the result: without this, a claim the server ignored would pass for a
    // refused one in the EXPECT_FALSE calls.
    EXPECT_TRUE(res.has_value()) << "tier " << tier << " unanswered";
    return res && res->cfgid() == tier;
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {68}; }};
};

TEST_F(InviteFeatureTest, EachRoleHasAFixedCodeOfItsOwn) {
  Role anna = Enter("Anna");
  Role bo = Enter("Bo");
  for (const Role* r : {&anna, &bo}) {
    ASSERT_EQ(r->code.size(), ServerInvites::kCodeLength);
    EXPECT_EQ(r->code.find_first_not_of(ServerInvites::kCodeAlphabet), std::string::npos) << r->code;
  }
  EXPECT_NE(anna.code, bo.code);
  const std::string first = anna.code;
  anna.client.reset();
  bo.client.reset();
  harness.Restart();
  // The server has restarted in between, so an equal code cannot come from the memory of the
  // earlier run.
  EXPECT_EQ(Enter("Anna").code, first);
}

// Two roles online: the inviter's list grows while it plays.
TEST_F(InviteFeatureTest, ACodeIsTakenOncePerRoleAndNeverTheRolesOwn) {
  Role anna = Enter("Anna");
  Role bo = Enter("Bo");
  Role cy = Enter("Cy");
  anna.client->Forget();

  struct Case {
    const char* name;
    std::string code;
    bool taken;
  };
  // The order matters. The first four are sent while Bo has no inviter, so each is refused for its
  // own fault; the last two are refused because the fifth linked him. The code with a space is
  // still six characters long, so a length check alone would let it through.
  const Case cases[] = {
      {"its own code", bo.code, false},
      {"no role's code", "ZZZZZZ", false},
      {"a code one short", anna.code.substr(0, 5), false},
      {"a code with a space", " " + anna.code.substr(1), false},
      {"the inviter's code", anna.code, true},
      {"a second inviter's code", cy.code, false},
      {"the same code again", anna.code, false},
  };
  bo.client->Forget();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnterCode(bo, c.code), c.taken);
    // The enter reward's items with the accepted code only.
    std::set<std::uint32_t> granted;
    // TakeAll also empties the queue, so items granted for one case are not counted again in the
    // next. The set holds item ids, not amounts.
    for (const auto& sync : bo.client->TakeAll<pb::MsgItemSync>(MSG_ITEM_SYNC)) {
      for (const auto& item : sync.iteminfo()) granted.insert(item.itemid());
    }
    EXPECT_EQ(granted, c.taken ? (std::set<std::uint32_t>{1001, 2001}) : std::set<std::uint32_t>{});
  }
  const auto boSync = bo.client->TakeLast<pb::MsgInviteRewardInfoSync>(MSG_INVITE_REWARD_INFO_SYNC);
  ASSERT_TRUE(boSync);
  // Still Anna after two more codes were sent: neither refusal replaced the link.
  EXPECT_EQ(boSync->beinviter(), anna.id);

  const auto list = anna.client->TakeLast<pb::MsgInviteRewardPlayerInfoRes>(MSG_INVITE_REWARD_PLAYER_INFO_RES);
  ASSERT_TRUE(list);
  // One entry, although Bo sent her code twice.
  ASSERT_EQ(list->playerinfos_size(), 1);
  EXPECT_EQ(list->playerinfos(0).userid(), bo.id);
  EXPECT_EQ(list->playerinfos(0).level(), 1u);

  // The link outlives the session.
  bo.client.reset();
  Role again = Enter("Bo");
  // Cy's code would be good for a role without an inviter, so the refusal has to come from the
  // stored link.
  EXPECT_FALSE(EnterCode(again, cy.code));
}

TEST_F(InviteFeatureTest, ACodeBackToTheRolesInviteeAndOneOfTheSameAccountAreRefusedWithTheState) {
  Role anna = Enter("Anna");
  Role bo = Enter("Bo");
  ASSERT_TRUE(EnterCode(bo, anna.code));
  // Anna enters the code of Bo, whom she invited: refused, no reward, and the state as the answer.
  anna.client->Forget();
  // Anna has no inviter herself, so it is the link from Bo to her that stands in the way, not the
  // rule of one inviter per role.
  EXPECT_FALSE(EnterCode(anna, bo.code));
  EXPECT_EQ(anna.client->Unread(MSG_ITEM_SYNC), 0u);
  const auto state = anna.client->TakeLast<pb::MsgInviteRewardInfoSync>(MSG_INVITE_REWARD_INFO_SYNC);
  ASSERT_TRUE(state) << "the refusal is answered";
  EXPECT_EQ(state->beinviter(), 0u);

  // A second role of Anna's account, on another server, with a code of its own.
  RoleStore& roles = harness.Server().Context().roles;
  RoleRecord twin;
  twin.accountId = roles.FindByDbid(anna.id)->accountId;
  twin.serverId = roles.FindByDbid(anna.id)->serverId + 1;
  twin.name = "AnnaTwin";
  roles.CreateRole(twin);
  // CreateRole writes the new id into the record; a zero here would mean that no role was made.
  ASSERT_NE(twin.dbid, 0u);
  {
    // The twin never enters the world, where a code would be made, so its code is written straight
    // into the table. The block releases the statement and the lock before the next request needs
    // the database.
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "INSERT INTO invite_codes (role, code) VALUES (?, 'QQQQQQ')");
    s.Bind(1, static_cast<std::int64_t>(twin.dbid));
    s.Run();
  }
  EXPECT_FALSE(EnterCode(anna, "QQQQQQ")) << "a role of the same account";
  EXPECT_EQ(anna.client->Unread(MSG_ITEM_SYNC), 0u);
}

TEST_F(InviteFeatureTest, ATierPaysOnceWhenTheServerCountsEnoughInvitees) {
  Role anna = Enter("Anna");
  Role bo = Enter("Bo");
  EXPECT_FALSE(Claim(anna, 1));
  ASSERT_TRUE(EnterCode(bo, anna.code));
  anna.client->Forget();
  EXPECT_FALSE(Claim(anna, 2));   // three invitees at level 20
  EXPECT_FALSE(Claim(anna, 404));  // no such tier
  // Bo alone is enough for tier 1, and the two refusals before it have not used it up.
  ASSERT_TRUE(Claim(anna, 1));
  const auto sync = anna.client->TakeLast<pb::MsgInviteRewardInfoSync>(MSG_INVITE_REWARD_INFO_SYNC);
  ASSERT_TRUE(sync);
  ASSERT_EQ(sync->getrwdid_size(), 1);
  EXPECT_EQ(sync->getrwdid(0), 1u);
  EXPECT_FALSE(Claim(anna, 1));
  // Another role's tier is its own.
  EXPECT_FALSE(Claim(bo, 1));
}

// The inviter online hears of its invitee's new level, which the tiers then count.
TEST_F(InviteFeatureTest, AnInviteesLevelUpReachesTheInvitersList) {
  Role anna = Enter("Anna");
  Role bo = Enter("Bo");
  ASSERT_TRUE(EnterCode(bo, anna.code));
  anna.client->Forget();
  pb::GMCommandMsg gm;
  gm.set_gmcommand("addexp 550");
  bo.client->Send(MSG_GM_COMMAND, gm);
  ASSERT_TRUE(bo.client->WaitFor<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC));
  // Bo's level message says nothing about what has reached Anna on her own connection. Her round
  // trip makes sure that the list sent to her before it has arrived.
  ASSERT_TRUE(anna.client->RoundTrip());
  const auto list = anna.client->TakeLast<pb::MsgInviteRewardPlayerInfoRes>(MSG_INVITE_REWARD_PLAYER_INFO_RES);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->playerinfos_size(), 1);
  EXPECT_EQ(list->playerinfos(0).level(), 3u);
}

}  // namespace
