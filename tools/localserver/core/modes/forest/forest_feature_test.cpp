#include "tools/localserver/core/modes/forest/forest_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/forest.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/night_pvp.pb.h"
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

  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    EXPECT_TRUE(c->Play("device-fern", "Fern"));
    return c;
  }
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }

  LocalServerHarness harness;
};

TEST_F(ForestAndNightPvpTest, TheClimbIsKeptAcrossAReconnectAndAResetCountsForTheDay) {
  {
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
  const auto reset = c->WaitFor<pb::MsgForestInfoSync>(MSG_FOREST_INFO_SYNC);
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->curlayer(), 0u);
  EXPECT_EQ(reset->maxlayer(), 5u);
  EXPECT_EQ(reset->todayresetcnt(), 1u);
  // Nothing to reset at the start; the content has no layer to fight.
  c->Send(MSG_FOREST_RESET_REQ, pb::MsgForestResetReq());
  EXPECT_FALSE(c->Answered(MSG_FOREST_RESET_RES));
  c->Send(MSG_FOREST_BATTLE_REQ, pb::MsgForestBattleReq());
  EXPECT_FALSE(c->Answered(MSG_FOREST_BATTLE_RES));

  c->Send(MSG_FOREST_RANK_REQ, pb::MsgForestRankReq());
  const auto rank = c->WaitFor<pb::MsgForestRankRes>(MSG_FOREST_RANK_RES);
  ASSERT_TRUE(rank);
  ASSERT_EQ(rank->rankplayerinfo_size(), 1);
  EXPECT_EQ(rank->rankplayerinfo(0).rankindex(), 1u);
  EXPECT_EQ(rank->rankplayerinfo(0).layer(), 5u);
  EXPECT_EQ(rank->rankplayerinfo(0).serverplayerinfo().name(), "Fern");
}

TEST_F(ForestAndNightPvpTest, NightPvpEnrolsOnceAndQueuesTheEnrolledRoleOnce) {
  auto c = Enter();
  const auto start = c->WaitFor<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->isentroll(), 0u);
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
  bet.set_playerid(1ull << 40);
  c->Send(MSG_NIGHTPVP_BET_REQ, bet);
  const auto refused = c->WaitFor<pb::MsgNightPvpBetRes>(MSG_NIGHTPVP_BET_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->playerid(), 1ull << 40);
  EXPECT_EQ(refused->retcode(), ServerNightPvp::kNoSuchPair);
}

}  // namespace
