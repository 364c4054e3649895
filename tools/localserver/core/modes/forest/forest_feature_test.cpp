/*
 * Drives the forest tower and the night PvP requests through a scripted client against a server
 * the test process can also look into. A test enters as one fixed role, sends requests or
 * developer commands, and checks the replies, the state pushed after them and, for payouts, the
 * item counts in the server's database. The waits depend on order: a pushed state left unread
 * could be taken for the answer to a later request. Dropping the client and entering again checks
 * what the server kept for the role.
 */
#include "tools/localserver/core/modes/forest/forest_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/fight.pb.h"
#include "proto/forest.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/night_pvp.pb.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/modes/nightpvp/night_pvp_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

class ForestAndNightPvpTest : public ::testing::Test {
 protected:
  ForestAndNightPvpTest()
      : harness([](LocalServerOptions& o) {
          o.entryGiftGold = 0;
          o.secondTimer = false;
        }) {}

  // The device and name are the same on each call, so a second call within a test comes back to
  // the role the first one made. EXPECT is used because a fatal ASSERT cannot return from a
  // function with a value; after a failed login the client is still handed back.
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    EXPECT_TRUE(c->Play("device-fern", "Fern"));
    return c;
  }
  // Sends the command without waiting for its effect, so a test waits for the resulting push
  // before it relies on the change.
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }

  LocalServerHarness harness;
};

TEST_F(ForestAndNightPvpTest, TheClimbIsKeptAcrossAReconnectAndAResetCountsForTheDay) {
  {
    // The inner scope destroys this client before the second Enter, so the state read below comes
    // from a new connection.
    auto c = Enter();
    const auto start = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->curlayer(), 0u);
    EXPECT_EQ(start->maxlayer(), 0u);
    Gm(*c, "forest layer 3 5");
    const auto set = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->curlayer(), 3u);
  }
  auto c = Enter();
  const auto back = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->curlayer(), 3u);
  EXPECT_EQ(back->maxlayer(), 5u);
  EXPECT_EQ(back->todayresetcnt(), 0u);

  c->Send(MSG_FOREST_RESET_REQ, pb::MsgForestResetReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgForestResetRes>(MSG_FOREST_RESET_RES));
  // The reset takes the climb from 3 to 0 and counts one for the day, while the highest layer
  // stays at 5.
  const auto reset = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->curlayer(), 0u);
  EXPECT_EQ(reset->maxlayer(), 5u);
  EXPECT_EQ(reset->todayresetcnt(), 1u);
  // Nothing to reset at the start: the refusal is answered with its reply and the state, no reset counted.
  c->Send(MSG_FOREST_RESET_REQ, pb::MsgForestResetReq());
  EXPECT_TRUE(c->Answered(MSG_FOREST_RESET_RES));
  const auto kept = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->todayresetcnt(), 1u);

  c->Send(MSG_FOREST_RANK_REQ, pb::MsgForestRankReq());
  const auto rank = c->WaitFor<pb::MsgForestRankRes>(MSG_FOREST_RANK_RES);
  ASSERT_TRUE(rank);
  // Fern is the only role on this server, hence exactly one row. Places count from 1, and the
  // layer listed is the highest passed, 5, although the climb itself is back at 0.
  ASSERT_EQ(rank->rankplayerinfo_size(), 1);
  EXPECT_EQ(rank->rankplayerinfo(0).rankindex(), 1u);
  EXPECT_EQ(rank->rankplayerinfo(0).layer(), 5u);
  EXPECT_EQ(rank->rankplayerinfo(0).serverplayerinfo().name(), "Fern");
}

// Layer 1's guard is one level 1 pet and pays item 1001 x2; layer 2 adds 1001 x2 and 2001 x1, and
// its box holds 2001 x3.
TEST_F(ForestAndNightPvpTest, ALayerIsFoughtToAWinAndPaidASweepPaysThePassedLayersAndABoxIsTakenOnce) {
  auto c = Enter();
  ASSERT_TRUE(c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC));
  // The id is read from the server's own role store; Enter must have made the role first, as the
  // result is dereferenced unchecked.
  const auto role = harness.Server().Context().roles.FindByName("Fern")->dbid;
  // Counts afresh from the database on each call, so values taken before and after a request can
  // be compared.
  const auto held = [&](std::uint32_t item) { return ItemStore(harness.Server().Context().db).Count(role, item); };
  Gm(*c, "addpet 4 70");
  // The pet must have arrived before the battle below, which needs a team to fight with.
  ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));

  pb::MsgForestTowerLayerInfoReq ask;
  ask.set_fromlayer(1);
  ask.set_tolayer(2);
  c->Send(MSG_FOREST_TOWER_LAYERINFO_REQ, ask);
  const auto layers = c->WaitFor<pb::MsgForestTowerLayerInfoRes>(MSG_FOREST_TOWER_LAYERINFO_RES);
  ASSERT_TRUE(layers);
  ASSERT_EQ(layers->layerinfo_size(), 2);
  EXPECT_EQ(layers->layerinfo(0).layer(), 1u);
  ASSERT_EQ(layers->layerinfo(0).petinfo_size(), 1);
  EXPECT_EQ(layers->layerinfo(0).petinfo(0).petlv(), 1u);
  EXPECT_EQ(layers->layerinfo(1).petinfo_size(), 2);

  // A box above the highest layer passed is refused with the reply naming box 0 and the state.
  const auto box = [&](std::uint32_t id) {
    pb::MsgForestGetRwdBoxReq req;
    req.set_rwdboxid(id);
    c->Send(MSG_FOREST_GETRWDBOX_REQ, req);
  };
  // An absent reply yields nullopt, which does not equal 0, so the comparisons with 0u below fail
  // when no reply came instead of passing as box 0.
  const auto refusedBox = [&]() -> std::optional<std::uint32_t> {
    const auto res = c->TakeLast<pb::MsgForestGetRwdBoxRes>(MSG_FOREST_GETRWDBOX_RES);
    return res ? std::optional(res->rwdboxid()) : std::nullopt;
  };
  box(2);
  EXPECT_EQ(refusedBox(), 0u);
  // Takes the state pushed with the refusal off the queue, so the wait after the battle does not
  // pick it up.
  ASSERT_TRUE(c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC));

  // Later checks add to this starting count, so items the role already holds do not matter.
  const std::uint32_t salveBefore = held(1001);
  c->Send(MSG_FOREST_BATTLE_REQ, pb::MsgForestBattleReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgForestBattleRes>(MSG_FOREST_BATTLE_RES));
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  const auto end = c->FightWithFirstSkill();
  ASSERT_TRUE(end);
  const auto won = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->curlayer(), 1u);
  EXPECT_EQ(won->maxlayer(), 1u);
  EXPECT_EQ(won->getlayerrwdid_size(), 1);
  EXPECT_EQ(held(1001), salveBefore + 2);

  // Back at the start with layer 2 passed: the sweep pays layers 1 and 2 at once.
  Gm(*c, "forest layer 0 2");
  ASSERT_TRUE(c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC));
  const std::uint32_t orbBefore = held(2001);
  c->Send(MSG_FOREST_SWEEP_REQ, pb::MsgForestSweepReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgForestSweepRes>(MSG_FOREST_SWEEP_RES));
  const auto swept = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(swept);
  EXPECT_EQ(swept->curlayer(), 2u);
  // The win paid 2 of item 1001 and the sweep pays 2 for each of layers 1 and 2, so 2 + 2 + 2 = 6
  // above the start. Layer 1 is paid again although the battle had paid it, because the climb was
  // set back to 0.
  EXPECT_EQ(held(1001), salveBefore + 6);
  EXPECT_EQ(held(2001), orbBefore + 1);
  // The climb now equals the highest layer, 2, so no layer is left between them and the counts
  // must stay as they were.
  c->Send(MSG_FOREST_SWEEP_REQ, pb::MsgForestSweepReq());
  EXPECT_TRUE(c->Answered(MSG_FOREST_SWEEP_RES)) << "nothing passed above the climb";
  EXPECT_EQ(held(1001), salveBefore + 6);

  box(2);
  const auto taken = c->WaitFor<pb::MsgForestGetRwdBoxRes>(MSG_FOREST_GETRWDBOX_RES);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->rwdboxid(), 2u);
  // One 2001 came from the sweep of layer 2 and three come from its box, 1 + 3 = 4. The two
  // refusals after this must leave the count there.
  EXPECT_EQ(held(2001), orbBefore + 4);
  box(2);
  EXPECT_EQ(refusedBox(), 0u) << "a box is taken once";
  box(1);
  EXPECT_EQ(refusedBox(), 0u) << "layer 1 has no box";
  EXPECT_EQ(held(2001), orbBefore + 4);
  // Closes the first connection before the role enters again. The box lambdas hold c by reference
  // and must not be called from here on.
  c.reset();
  auto again = Enter();
  const auto back = again->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->getrwdboxid_size(), 1);
  EXPECT_EQ(back->getrwdboxid(0), 2u);
}

TEST_F(ForestAndNightPvpTest, NightPvpEnrolsOnceAndQueuesTheEnrolledRoleOnce) {
  auto c = Enter();
  const auto start = c->WaitFor<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->isentroll(), 0u);
  // The first pass expects the enrolment to succeed and the second to be refused as a repeat; in
  // both the state pushed afterwards shows the role enrolled.
  for (const std::uint32_t code : {ServerNightPvp::kOk, ServerNightPvp::kEnrolledAlready}) {
    c->Send(MSG_NIGHTPVP_ENTROLL_REQ, pb::MsgNightPvpEntrollReq());
    const auto res = c->WaitFor<pb::MsgNightPvpEntrollRes>(MSG_NIGHTPVP_ENTROLL_RES);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->errorcode(), code);
    const auto info = c->WaitFor<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->isentroll(), 1u);
  }
  pb::MsgNightPvpEnterSceneReq enter;
  enter.set_isenter(true);
  c->Send(MSG_NIGHTPVP_ENTER_SCENE_REQ, enter);
  const auto entered = c->WaitFor<pb::MsgNightPvpEnterSceneRes>(MSG_NIGHTPVP_ENTER_SCENE_RES);
  ASSERT_TRUE(entered);
  EXPECT_TRUE(entered->isenter()) << "enrolled: queued for a match";
  c->Send(MSG_NIGHTPVP_ENTER_SCENE_REQ, enter);
  const auto again = c->WaitFor<pb::MsgNightPvpEnterSceneRes>(MSG_NIGHTPVP_ENTER_SCENE_RES);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->isenter()) << "in the queue already";
  pb::MsgNightPvpBetReq bet;
  bet.set_division(1);
  bet.set_index(2);
  // An id wider than 32 bits shows that the refusal returns the player id whole; no such pair
  // exists to bet on.
  bet.set_playerid(1ull << 40);
  c->Send(MSG_NIGHTPVP_BET_REQ, bet);
  const auto refused = c->WaitFor<pb::MsgNightPvpBetRes>(MSG_NIGHTPVP_BET_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->playerid(), 1ull << 40);
  EXPECT_EQ(refused->retcode(), ServerNightPvp::kNoSuchPair);
}

}  // namespace
