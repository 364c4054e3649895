#include "tools/localserver/core/modes/gym/gym_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/gym.pb.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/store.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace gym_feature_test {

// Gym 1 lies in scene 2001: NPCs 1 and 2, then the boss 3. Good 3 of the store waits for it.
constexpr std::uint32_t kGym = 1;
constexpr std::uint32_t kGymScene = 2001;
constexpr std::uint32_t kGymGood = 3;

class GymTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
    });
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-gym", "Challenger"));
    Gm("addpet 4 40");
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    Gm("openfunc 13");
    Gm("currency 1 1000");
    c->Pump(5);
  }
  void Gm(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c->Send(MSG_GM_COMMAND, gm);
  }
  // Whether an answer of that type came before a heartbeat's answer.
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    return c->Unread(type) > 0;
  }
  void Enter(std::uint32_t gym) {
    pb::MsgGymEnterReq req;
    req.set_gymid(gym);
    c->Send(MSG_GYM_ENTER_REQ, req);
  }
  std::uint32_t FightCommand(std::uint32_t npc) {
    pb::MsgNpcSelectCommandReq req;
    req.set_npcid(ServerNpcs::ObjectId(npc));
    req.set_commandtype(ServerNpcFights::kFightCommand);
    req.set_param1(0);
    req.set_param2(0);
    c->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
    const auto res = c->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    return res ? res->errorcode() : 9999u;
  }
  // Plays the battle with skill slot 1 until it ends; whether it was won.
  bool WinBattle() {
    if (!c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return false;
    c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    for (int round = 0; round < 60; ++round) {
      c->Pump(2);
      if (c->Unread(MSG_FIGHT_FINISHED) > 0) {
        const auto end = c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
        return end && end->fightresult() == 1;
      }
      pb::FightUseCommand use;
      auto& cmd = *use.mutable_command();
      cmd.set_fightposindex(1);
      cmd.set_commandtype(0);
      cmd.set_targetfightposindex(1);
      cmd.set_param1(1);
      cmd.set_param2(0);
      cmd.set_param3(0);
      c->Send(MSG_FIGHT_USE_COMMAND, use);
      if (!c->WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return false;
    }
    return false;
  }
  std::uint32_t BuyGymGood() {
    pb::MsgStoreBuyItemReq req;
    req.set_id(kGymGood);
    req.set_buycnt(1);
    c->Send(MSG_STORE_BUY_ITEM_REQ, req);
    const auto res = c->WaitFor<pb::MsgStoreBuyItemRes>(MSG_STORE_BUY_ITEM_RES);
    return res ? res->errorcode() : 9999u;
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
};

TEST_F(GymTest, RefusedRequestsChangeNothingAndGetNoAnswer) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  Enter(99);
  EXPECT_FALSE(Answered(MSG_GYM_ENTER_RES));
  c->Send(MSG_GYM_QUIT_REQ, pb::MsgGymQuitReq());
  EXPECT_FALSE(Answered(MSG_GYM_QUIT_RES));
  pb::MsgGymAutoFightReq sweep;
  sweep.set_gymcfgid(kGym);
  c->Send(MSG_GYM_AUTOFIGHT_REQ, sweep);
  EXPECT_FALSE(Answered(MSG_GYM_AUTOFIGHT_RES)) << "never finished";
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  // A gym NPC outside a run is no NPC battle of the gym, and has no battle row of its own.
  EXPECT_NE(FightCommand(1), 0u);
}

TEST_F(GymTest, AGymIsWonGroupByGroupItsRecordIsKeptAndItsGoodOpens) {
  EXPECT_NE(BuyGymGood(), 0u) << "locked before the gym is passed";
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  Enter(kGym);
  const auto entered = c->WaitFor<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES);
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->gymid(), kGym);
  const auto in = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->nextsceneid(), kGymScene);
  const auto battle = c->WaitFor<pb::MsgGymInGymBattleSync>(MSG_GYM_IN_GYM_BATTLE_SYNC);
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->gymcfgid(), kGym);
  const auto start = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->progress(), 0u);
  c->ReportWalk(kGymScene, 12, 30);
  Enter(kGym);
  EXPECT_FALSE(Answered(MSG_GYM_ENTER_RES)) << "a run is under way";

  EXPECT_NE(FightCommand(3), 0u) << "the boss waits for the first group";
  for (const std::uint32_t npc : {1u, 2u}) {
    ASSERT_EQ(FightCommand(npc), 0u) << npc;
    ASSERT_TRUE(WinBattle()) << npc;
    const auto progress = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->defeatednpc(progress->defeatednpc_size() - 1), npc);
  }
  EXPECT_NE(FightCommand(1), 0u) << "beaten already";
  while (c->Unread(MSG_GYM_INFO_SYNC) > 0) (void)c->WaitForFrame(MSG_GYM_INFO_SYNC);
  ASSERT_EQ(FightCommand(3), 0u);
  ASSERT_TRUE(WinBattle());
  const auto finished = c->WaitFor<pb::MsgGymFinishedSync>(MSG_GYM_FINISHED_SYNC);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->starnumber(), 3u);
  EXPECT_EQ(finished->finishedrwd().gold(), 1000u + 2000u);  // the first pass adds its own
  EXPECT_EQ(finished->finishedrwd().diamond(), 50u);
  const auto records = c->WaitFor<pb::MsgGymInfoSync>(MSG_GYM_INFO_SYNC);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->gyminfo_size(), 1);
  EXPECT_EQ(records->gyminfo(0).gymid(), kGym);
  EXPECT_EQ(records->gyminfo(0).finishcnt(), 1u);
  EXPECT_EQ(records->gyminfo(0).todaycnt(), 1u);
  EXPECT_TRUE(records->gyminfo(0).isthreestar());
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), 101u);

  EXPECT_EQ(BuyGymGood(), 0u);
  // The sweep of a three-star gym pays the row's own rewards only.
  pb::MsgGymAutoFightReq sweep;
  sweep.set_gymcfgid(kGym);
  c->Send(MSG_GYM_AUTOFIGHT_REQ, sweep);
  const auto swept = c->WaitFor<pb::MsgGymAutoFightRes>(MSG_GYM_AUTOFIGHT_RES);
  ASSERT_TRUE(swept);
  EXPECT_EQ(swept->fightfinishrwd().gold(), 1000u);
  EXPECT_EQ(swept->fightfinishrwd().diamond(), 0u);

  // The records come again on the next entry into the world.
  auto again = harness->NewClient();
  ASSERT_TRUE(again->Play("device-gym", "Challenger"));
  const auto kept = again->WaitFor<pb::MsgGymInfoSync>(MSG_GYM_INFO_SYNC);
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->gyminfo_size(), 1);
  EXPECT_EQ(kept->gyminfo(0).todaycnt(), 2u);
}

}  // namespace gym_feature_test
