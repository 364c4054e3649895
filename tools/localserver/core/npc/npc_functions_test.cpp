// The NPCs' functions on the server, through a scripted client: the talk answer's flags, the heal
// through the healer, the convey of a fixture row, the trigger rows used once and the ended talks
// the function tokens read.
#include "tools/localserver/core/npc/npc_functions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/services/language_mgr.h"
#include "proto/function_token.pb.h"
#include "proto/heal.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/testing/paying.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kMum = 101001;
constexpr std::uint32_t kClerk = 101002;
constexpr std::uint32_t kTrainer = 101003;
constexpr std::uint32_t kBreeder = 101004;
constexpr std::uint32_t kGuide = 101005;
constexpr std::uint32_t kEggKeeper = 101006;
constexpr std::uint32_t kCollector = 101007;
constexpr std::uint32_t kHealer = 200001;

// Fixture rows: the clerk also conveys to the route and gives three orbs (row 90) and one to a role
// that paid 5 in all (row 96), Mum holds a forced talk (row 91), and two functions open by talking with the clerk and by Mum's forced talk.
void FixtureTables(LocalServerOptions& options) {
  LocalServerHarness::UseConstants(options, {});
  const auto tables = options.contentFolder / "tables";
  std::ofstream(tables / "scene" / "npcconvey.txt", std::ios::app) << "1002\t102\t28;0;4\t去小径\tTo the path\n";
  std::ofstream(tables / "scene" / "npceventtrigger.txt", std::ios::app)
      << "90\t1002\teNETT_PlayerLevel\t0\t0\teNET_GetItem\t100001\t3\t送你\tFor you\n"
      << "91\t1001\teNETT_PlayerLevel\t0\t0\teNET_ForceTalk\t0\t0\t等等\tWait\n"
      << "92\t1002\teNETT_PlayerLevel\t60\t0\teNET_GetItem\t100001\t1\t送你\tFor you\n"
      << "93\t1002\teNETT_OwnItem\t7001\t1\teNET_GetItem\t100001\t1\t送你\tFor you\n"
      << "94\t1002\teNETT_FinishQuestId\t1\t0\teNET_GetItem\t100001\t1\t送你\tFor you\n"
      << "95\t1002\teNETT_RideBike\t1\t0\teNET_GetItem\t100001\t1\t送你\tFor you\n"
      << "96\t1002\teNETT_TotalCharge\t5\t0\teNET_GetItem\t100001\t1\t送你\tFor you\n";
  std::ofstream(tables / "FunctionUnlock.txt", std::ios::app) << "901\t测试一\tTest one\t3\t1002\t-\t-\n"
                                                              << "902\t测试二\tTest two\t7\t1001\t-\t-\n";
}

class NpcFunctionsTest : public ::testing::Test {
 protected:
  explicit NpcFunctionsTest(LocalServerHarness::Tweak tweak = {})
      : harness(std::move(tweak), [this](ServerContext& ctx) {
          auto& kept = ctx.Keep<PetStore>(ctx.db);
          store = &kept;
          ctx.devCommands.Add("hurt", "hurt", Needs::InWorld, [&kept](Session& session, const DevCommands::Args&) {
            for (StoredPet& held : kept.List(session.roleDbid, PetStore::kTeam)) {
              held.info.set_hp(1);
              kept.Put(session.roleDbid, PetStore::kTeam, held.pos, held.info);
            }
          });
        }) {}

  void Enter() {
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
    client = harness.NewClient();
    const auto self = client->Play("device-nell", "Nell");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    // What entering the world sent: its scene change and the town's statuses.
    RoundTrip();
    while (client->Unread(MSG_SCENE_CHANGE) > 0) (void)client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
    while (client->Unread(MSG_NPC_STATUS_SYNC) > 0) (void)client->WaitFor<pb::MsgNpcStatusSync>(MSG_NPC_STATUS_SYNC);
  }
  void Command(const std::string& line) {
    client->SendGm(line);
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  // The flags of the NPC's talk answer; none when the talk was refused (answered as NPC 0).
  std::optional<std::vector<std::uint32_t>> Talk(std::uint32_t npc) {
    pb::MsgNpcTalkReq req;
    req.set_npcid(npc);
    client->Send(MSG_NPC_TALK_REQ, req);
    RoundTrip();
    EXPECT_EQ(client->Unread(MSG_NPC_TALK_RES), 1u) << "every talk is answered";
    const auto res = client->WaitFor<pb::MsgNpcTalkRes>(MSG_NPC_TALK_RES);
    if (!res) return std::nullopt;
    if (res->npcid() == 0) {
      EXPECT_EQ(res->sysflag_size(), 0);
      return std::nullopt;
    }
    EXPECT_EQ(res->npcid(), npc);
    return std::vector<std::uint32_t>(res->sysflag().begin(), res->sysflag().end());
  }
  std::uint32_t Use(std::uint32_t npc, std::uint32_t type, std::uint32_t param1 = 0) {
    pb::MsgNpcSelectCommandReq req;
    req.set_npcid(npc);
    req.set_commandtype(type);
    req.set_param1(param1);
    req.set_param2(0);
    client->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
    const auto res = client->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    EXPECT_TRUE(res.has_value());
    return res ? res->errorcode() : 99u;
  }
  std::uint32_t LeadHp() {
    RoundTrip();
    const auto held = store->At(role, PetStore::kTeam, 1);
    return held ? held->info.hp() : 0u;
  }

  PetStore* store = nullptr;
  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};

class NpcFixtureTest : public NpcFunctionsTest {
 protected:
  NpcFixtureTest() : NpcFunctionsTest(&FixtureTables) {}
};

TEST_F(NpcFunctionsTest, TheHealerHealsTheTeamAndOnlyTheSceneNpcsAnswer) {
  Enter();
  EXPECT_EQ(Talk(kHealer), (std::vector<std::uint32_t>{1}));
  // The clerk keeps the bike, hair, fashion and item stores.
  EXPECT_EQ(Talk(kClerk), (std::vector<std::uint32_t>{2, 3, 4, 5}));
  EXPECT_EQ(Talk(kGuide), (std::vector<std::uint32_t>{8}));
  EXPECT_EQ(Talk(kBreeder), (std::vector<std::uint32_t>{11}));
  EXPECT_EQ(Talk(kEggKeeper), (std::vector<std::uint32_t>{12}));
  EXPECT_EQ(Talk(kCollector), (std::vector<std::uint32_t>{14}));
  EXPECT_EQ(Talk(kMum), (std::vector<std::uint32_t>{}));
  // The route's trainer is not in the town: refused.
  EXPECT_EQ(Talk(kTrainer), std::nullopt);

  Command("addpet 4 12");
  ASSERT_TRUE(client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  const std::uint32_t full = LeadHp();
  ASSERT_GT(full, 1u);
  Command("hurt");
  ASSERT_EQ(LeadHp(), 1u);
  // Mum does not heal; the healer does, and the team is pushed before the answer.
  EXPECT_EQ(Use(kMum, pb::eNCT_JLNurse), 1u);
  EXPECT_EQ(LeadHp(), 1u);
  EXPECT_EQ(Use(kHealer, pb::eNCT_JLNurse), 0u);
  const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  EXPECT_EQ(LeadHp(), full);
  // The healer's heal is free and leaves the shortcut's free heal due.
  Command("hurt");
  pb::MsgHealHealReq free;
  free.set_iscostdiamond(false);
  client->Send(MSG_HEAL_HEAL_REQ, free);
  EXPECT_TRUE(client->WaitFor<pb::MsgHealHealRes>(MSG_HEAL_HEAL_RES).has_value());
  EXPECT_EQ(LeadHp(), full);
  // No convey row: the clerk carries nobody.
  EXPECT_EQ(Use(kClerk, pb::eNCT_Convey), 1u);
}

TEST_F(NpcFixtureTest, AConveyRowMovesTheRoleIntoItsScene) {
  Enter();
  EXPECT_EQ(Talk(kClerk), (std::vector<std::uint32_t>{2, 3, 4, 5, 13}));
  EXPECT_EQ(Use(kMum, pb::eNCT_Convey), 1u);
  EXPECT_EQ(Use(kClerk, pb::eNCT_Convey), 0u);
  const auto change = client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->nextsceneid(), 102u);
  EXPECT_EQ(change->x(), 28.0f);
  // Now the route's trainer answers and the clerk does not.
  EXPECT_TRUE(Talk(kTrainer).has_value());
  EXPECT_EQ(Talk(kClerk), std::nullopt);
}

TEST_F(NpcFixtureTest, TriggerRowsAreUsedOnceAndEndedTalksOpenFunctions) {
  Enter();
  // The gift: the clerk's row only, once, its items granted and the status pushed again.
  EXPECT_EQ(Use(kMum, pb::eNCT_GetEventItem, 90), 3u);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 91), 3u);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 0u);
  const auto status = client->WaitFor<pb::MsgNpcStatusSync>(MSG_NPC_STATUS_SYNC);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->npcid(), kClerk);
  ASSERT_EQ(status->giveitemstate_size(), 1);
  EXPECT_EQ(status->giveitemstate(0), 90u);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 3u);

  const auto opened = [this](std::uint32_t func) {
    RoundTrip();
    bool open = false;
    while (client->Unread(MSG_FUNCTION_TOKEN_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
      for (const auto& token : sync->functiontokens()) {
        if (token.functype() == func) open = token.isopen() != 0;
      }
    }
    return open;
  };
  // Ending the clerk's talk opens function 901; Mum's forced talk opens 902.
  EXPECT_FALSE(opened(901));
  pb::MsgNpcTalkFinishedReq ended;
  ended.set_npcid(kClerk);
  ended.set_param1(1);
  client->Send(MSG_NPC_TALK_FINISHED_REQ, ended);
  EXPECT_TRUE(opened(901));
  EXPECT_EQ(Use(kMum, pb::eNCT_ForceTalk, 91), 0u);
  EXPECT_TRUE(opened(902));
  EXPECT_EQ(Use(kMum, pb::eNCT_ForceTalk, 91), 3u);

  // The records outlast a login: the forced talk stays held, the function stays open.
  client.reset();
  harness.Restart();
  Enter();
  EXPECT_EQ(Use(kMum, pb::eNCT_ForceTalk, 91), 3u);
}

// The clerk's gift rows whose condition the client alone would have decided: a level not reached,
// an item not held, a quest not finished, and a bike kind this server does not decide.
TEST_F(NpcFixtureTest, AGiftIsGrantedOnlyWhenItsConditionHoldsOnTheServer) {
  Enter();
  const struct {
    std::uint32_t row;
    const char* why;
  } refused[] = {{92, "level 60 not reached"}, {93, "item 7001 not held"}, {94, "quest 1 not finished"}, {95, "a bike is not decided here"}};
  for (const auto& r : refused) EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, r.row), 3u) << r.why;
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 0u) << "level 0 holds";
}

// The gift goes through the one grant path with the row's use: a bag that cannot take the three
// orbs refuses both, so the row stays to be used once there is room.
TEST_F(NpcFixtureTest, AGiftTheBagRefusesLeavesTheRowUnused) {
  Enter();
  constexpr std::uint32_t kGift = 100001;
  ItemStore bag(harness.Server().Db());
  const std::int64_t room = static_cast<std::int64_t>(UINT32_MAX) - bag.Count(role, kGift);
  ASSERT_TRUE(bag.Apply(role, {{kGift, room - 2}}));
  while (client->Unread(MSG_ITEM_SYNC) > 0) (void)client->WaitForFrame(MSG_ITEM_SYNC);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 3u);
  RoundTrip();
  EXPECT_EQ(bag.Count(role, kGift), UINT32_MAX - 2);
  EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);

  ASSERT_TRUE(bag.Apply(role, {{kGift, -10}}));
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 0u);
  const auto pushed = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(pushed.has_value());
  EXPECT_EQ(bag.Count(role, kGift), UINT32_MAX - 9);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 90), 3u) << "used once";
}

// The total-charge gift is decided from the server's pay ledger, in the whole price units the client
// is shown: 0.99 paid is short of the row's 5 and gives nothing; another 4.99 makes 5.98, whose 5
// reach it, and the orb is in the bag, once.
TEST_F(NpcFixtureTest, ATotalChargeGiftWaitsForTheLedgerToReachItsSum) {
  Enter();
  const std::uint64_t account = client->LastCredentials()->accountId;
  ItemStore bag(harness.Server().Db());
  const std::uint32_t orbs = bag.Count(role, 100001);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 96), 3u) << "nothing paid";
  ASSERT_TRUE(PayOrder(harness, *client, account, role, 101, 1));  // 60 diamonds for 0.99
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 96), 3u) << "0.99 paid";
  EXPECT_EQ(bag.Count(role, 100001), orbs);
  ASSERT_TRUE(PayOrder(harness, *client, account, role, 102, 2));  // 300 diamonds for 4.99
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 96), 0u) << "5.98 paid";
  EXPECT_EQ(bag.Count(role, 100001), orbs + 1);
  EXPECT_EQ(Use(kClerk, pb::eNCT_GetEventItem, 96), 3u) << "a gift is given once";
  EXPECT_EQ(bag.Count(role, 100001), orbs + 1);
}

}  // namespace
