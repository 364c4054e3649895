/*
 * Plays the gyms through a scripted client against a harness server and checks the answers, the
 * records and the run that a login or a restart must bring back. A test starts from the fixture's
 * logged-in role, sends requests through the helpers and reads the queued messages by type. The
 * helpers share one client and take messages off its queue, so old messages of a type are drained
 * before new ones are counted. That something was not sent is shown with a heartbeat: once its
 * answer is in, the answers to earlier requests are taken to be in as well.
 */
#include "tools/localserver/core/modes/gym/gym_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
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
  // The lambda reaches a derived fixture's Configure because gtest calls SetUp on the finished
  // object; from the constructor the base version would run.
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([this](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
      // Called last, so a derived fixture can also replace the two options set above.
      Configure(o);
    });
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-gym", "Challenger"));
    Gm("addpet 4 40");
    // The push shows that the pet has arrived, so a test can open a battle at once.
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    Gm("openfunc 13");
    Gm("currency 1 1000");
    // No message is awaited for the last two commands, so the client is pumped before the test
    // goes on.
    c->Pump(5);
  }
  // Empty here; GymFieldTest overrides it to start the role in another place.
  virtual void Configure(LocalServerOptions&) {}
  void Gm(const std::string& line) {
    c->SendGm(line);
  }
  // Whether an answer of that type came before a heartbeat's answer.
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    // The drain above matters: a heartbeat answer left from an earlier call would end the wait
    // below before this heartbeat was answered.
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    // Only counts, so the message stays queued for the caller to read. Messages of the type that
    // were queued before the request count too, which is why callers drain them first.
    return c->Unread(type) > 0;
  }
  // A refused request's own reply, come before a heartbeat's answer; none when it did not come.
  template <typename Record>
  std::optional<Record> Refusal(MsgTypes type) {
    // With the answer known to be queued, the read below does not have to wait for it, and a
    // missing one shows up as nullopt at the heartbeat.
    if (!Answered(type)) return std::nullopt;
    return c->WaitFor<Record>(type);
  }
  // Whether the records came before a heartbeat's answer; those read before are passed over.
  bool RecordsCame() {
    // Taken before the drain below, which would otherwise leave nothing to count.
    const bool came = Answered(MSG_GYM_INFO_SYNC);
    while (c->Unread(MSG_GYM_INFO_SYNC) > 0) (void)c->WaitForFrame(MSG_GYM_INFO_SYNC);
    return came;
  }
  // Only sends; the caller reads the entry or the refusal, since both come as the same reply type
  // and differ in the gym they name.
  void Enter(std::uint32_t gym) {
    pb::MsgGymEnterReq req;
    req.set_gymid(gym);
    c->Send(MSG_GYM_ENTER_REQ, req);
  }
  std::uint32_t FightCommand(std::uint32_t npc) {
    pb::MsgNpcSelectCommandReq req;
    // The request carries the NPC's object id, while the tests and the run's beaten list use its
    // config id.
    req.set_npcid(ServerNpcs::ObjectId(npc));
    req.set_commandtype(ServerNpcFights::kFightCommand);
    req.set_param1(0);
    req.set_param2(0);
    c->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
    const auto res = c->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    // A missing reply gives 9999, which is not 0 and so never reads as an accepted fight.
    return res ? res->errorcode() : 9999u;
  }
  // Plays the battle with skill slot 1 until it ends; whether it was won.
  bool WinBattle() {
    // Takes the battle's begin message off the queue. A test that has read it already needs a new
    // one, as after a battle is continued.
    if (!c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return false;
    const auto end = c->FightWithFirstSkill();
    return end && end->fightresult() == 1;
  }
  // Enters the gym and reads what entering sends.
  void EnterGym() {
    Enter(kGym);
    ASSERT_TRUE(c->WaitFor<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES));
    ASSERT_TRUE(c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC));
    // Reports a position in the gym's scene, as a client does once it has followed the scene
    // change.
    c->ReportWalk(kGymScene, 12, 30);
  }
  // Logs in again; the run's progress as the world entry sends it.
  std::optional<pb::MsgGymProcressSync> Relogin() {
    // The old connection is closed first, so the new login does not meet a session still open from
    // this client.
    c->Close();
    c = harness->NewClient();
    if (!c->Play("device-gym", "Challenger")) return std::nullopt;
    // Also nullopt when the role has no run under way, because the progress is sent on world entry
    // only for a run.
    return c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
  }
  std::uint32_t BuyGymGood() {
    pb::MsgStoreBuyItemReq req;
    req.set_id(kGymGood);
    req.set_buycnt(1);
    c->Send(MSG_STORE_BUY_ITEM_REQ, req);
    const auto res = c->WaitFor<pb::MsgStoreBuyItemRes>(MSG_STORE_BUY_ITEM_RES);
    return res ? res->errorcode() : 9999u;
  }

  // Declared before the client, so it is destroyed after it: members go in reverse order, and the
  // client never outlives its server.
  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
};

// Covers an unknown gym, a quit without a run and a sweep of a gym never finished. Each must get
// its own reply type and then the records, while no scene change or run message appears.
TEST_F(GymTest, RefusedRequestsChangeNothingAndAreAnsweredWithTheirRepliesAndTheRecords) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  (void)RecordsCame();
  Enter(99);
  const auto entry = Refusal<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->gymid(), 0u);
  EXPECT_TRUE(RecordsCame());
  c->Send(MSG_GYM_QUIT_REQ, pb::MsgGymQuitReq());
  EXPECT_TRUE(Refusal<pb::MsgGymQuitRes>(MSG_GYM_QUIT_RES));
  EXPECT_TRUE(RecordsCame());
  pb::MsgGymAutoFightReq sweep;
  sweep.set_gymcfgid(kGym);
  c->Send(MSG_GYM_AUTOFIGHT_REQ, sweep);
  const auto swept = Refusal<pb::MsgGymAutoFightRes>(MSG_GYM_AUTOFIGHT_RES);
  ASSERT_TRUE(swept) << "never finished";
  EXPECT_EQ(swept->gymcfgid(), 0u);
  // A protobuf message with no field set takes 0 bytes, so this one check covers gold, diamonds
  // and every other reward field together.
  EXPECT_EQ(swept->fightfinishrwd().ByteSizeLong(), 0u) << "nothing won";
  EXPECT_TRUE(RecordsCame());
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  EXPECT_EQ(c->Unread(MSG_GYM_IN_GYM_BATTLE_SYNC), 0u) << "no run under way";
  // A gym NPC outside a run is no NPC battle of the gym, and has no battle row of its own.
  EXPECT_NE(FightCommand(1), 0u);
}

// Quitting does not give the run back: three entries, each left without a fight, bring today's
// count to 3, and the fourth entry is refused.
TEST_F(GymTest, TheDaysLastEntryIsFollowedByARefusalWhoseRecordsSayWhy) {
  for (std::uint32_t entry = 1; entry <= 3; ++entry) {
    Enter(kGym);
    ASSERT_TRUE(c->WaitFor<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES)) << entry;
    c->ReportWalk(kGymScene, 12, 30);
    c->Send(MSG_GYM_QUIT_REQ, pb::MsgGymQuitReq());
    ASSERT_TRUE(c->WaitFor<pb::MsgGymQuitRes>(MSG_GYM_QUIT_RES)) << entry;
  }
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  (void)RecordsCame();
  Enter(kGym);
  const auto refused = Refusal<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->gymid(), 0u);
  // Checked without waiting, since the heartbeat inside Refusal has already let the records come
  // in.
  ASSERT_GT(c->Unread(MSG_GYM_INFO_SYNC), 0u);
  std::optional<pb::MsgGymInfoSync> records;
  while (c->Unread(MSG_GYM_INFO_SYNC) > 0) records = c->WaitFor<pb::MsgGymInfoSync>(MSG_GYM_INFO_SYNC);
  // The loop keeps the last records read, the ones that describe the state after the refusal.
  ASSERT_TRUE(records);
  ASSERT_EQ(records->gyminfo_size(), 1);
  EXPECT_EQ(records->gyminfo(0).gymid(), kGym);
  EXPECT_EQ(records->gyminfo(0).todaycnt(), 3u);
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u) << "the role stays where it stands";
}

// Follows one gym from the locked store good through both NPC groups to the boss, the rewards, the
// sweep and the next login. The steps depend on each other: the good and the sweep both need the
// finish before them.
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
  const auto underWay = Refusal<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES);
  ASSERT_TRUE(underWay) << "a run is under way";
  EXPECT_EQ(underWay->gymid(), 0u);
  // The client drops its run on that reply: the run under way is told again, as it stands.
  const auto still = c->WaitFor<pb::MsgGymInGymBattleSync>(MSG_GYM_IN_GYM_BATTLE_SYNC);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->gymcfgid(), kGym);
  // The same start time shows that the refused entry did not begin the run anew; the stars are
  // given by the time since that start.
  EXPECT_EQ(still->starttime(), battle->starttime());
  const auto told = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->gymcfgid(), kGym);
  EXPECT_EQ(told->progress(), 0u);

  EXPECT_NE(FightCommand(3), 0u) << "the boss waits for the first group";
  for (const std::uint32_t npc : {1u, 2u}) {
    ASSERT_EQ(FightCommand(npc), 0u) << npc;
    ASSERT_TRUE(WinBattle()) << npc;
    const auto progress = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
    ASSERT_TRUE(progress);
    // Beaten NPCs are appended, so the last entry is the one just fought.
    EXPECT_EQ(progress->defeatednpc(progress->defeatednpc_size() - 1), npc);
  }
  EXPECT_NE(FightCommand(1), 0u) << "beaten already";
  while (c->Unread(MSG_GYM_INFO_SYNC) > 0) (void)c->WaitForFrame(MSG_GYM_INFO_SYNC);
  // The records were drained above, so the next ones read are those that the finish sends.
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
  // Still 1: the entry counted the run and the finish adds nothing. The sweep further down counts
  // one more, which gives the 2 seen after the next login.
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

// A finish whose rewards cannot be paid must leave the run as it was before the boss: progress 2,
// two NPCs beaten, no finish message, and the boss open to another fight.
TEST_F(GymTest, ARefusedFinishKeepsTheBossToFightAgain) {
  EnterGym();
  for (const std::uint32_t npc : {1u, 2u}) {
    ASSERT_EQ(FightCommand(npc), 0u) << npc;
    ASSERT_TRUE(WinBattle()) << npc;
  }
  // Gold at its ceiling: the finish's gold cannot be paid.
  Gm("currency 1 9223372036854775807");
  c->Pump(5);
  while (c->Unread(MSG_GYM_PROCRESS_SYNC) > 0) (void)c->WaitForFrame(MSG_GYM_PROCRESS_SYNC);
  // The progress messages were drained above, so the one read after this battle comes from the
  // refused finish and not from NPC 2.
  ASSERT_EQ(FightCommand(3), 0u);
  ASSERT_TRUE(WinBattle());
  const auto kept = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->progress(), 2u);
  EXPECT_EQ(kept->defeatednpc_size(), 2);
  EXPECT_FALSE(Answered(MSG_GYM_FINISHED_SYNC));
  // Brings the gold back under its ceiling, so the same finish can now be paid.
  Gm("currency 1 1000");
  c->Pump(5);
  ASSERT_EQ(FightCommand(3), 0u);
  ASSERT_TRUE(WinBattle());
  EXPECT_TRUE(c->WaitFor<pb::MsgGymFinishedSync>(MSG_GYM_FINISHED_SYNC));
}

// The role starts beside a field trainer whose battle is an NPC battle of the same room type.
class GymFieldTest : public GymTest {
 protected:
  // Fought through the NPC fight request and not through a gym command, so its win must not count
  // for the run.
  static constexpr std::uint32_t kTrainer = 1003;
  void Configure(LocalServerOptions& o) override {
    o.startSceneId = 102;
    o.startX = 52;
    o.startZ = 40;
  }
};

// The run remembers which NPC its open battle belongs to. The first half needs that memory to
// survive a restart; the second needs it cleared when the battle is dropped, or the trainer's win
// would be booked as a win over NPC 2.
TEST_F(GymFieldTest, AGymBattleOutlivesARestartAndADroppedOneClaimsNoOtherBattle) {
  EnterGym();
  ASSERT_EQ(FightCommand(1), 0u);
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  c->Close();
  // The battle is still open here, so its link to the run has to come from what was stored.
  harness->Restart();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-gym", "Challenger"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq yes;
  yes.set_iscontinuefight(true);
  // Continuing sends a new begin message, which WinBattle below waits for.
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, yes);
  while (c->Unread(MSG_GYM_PROCRESS_SYNC) > 0) (void)c->WaitForFrame(MSG_GYM_PROCRESS_SYNC);
  ASSERT_TRUE(WinBattle());
  const auto won = c->WaitFor<pb::MsgGymProcressSync>(MSG_GYM_PROCRESS_SYNC);
  ASSERT_TRUE(won);
  ASSERT_EQ(won->defeatednpc_size(), 1);
  EXPECT_EQ(won->defeatednpc(0), 1u);

  // The battle with NPC 2 is dropped on the way back; the field trainer's win is no gym win.
  ASSERT_EQ(FightCommand(2), 0u);
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  c->Close();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-gym", "Challenger"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq no;
  no.set_iscontinuefight(false);
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, no);
  pb::MsgNpcFightReq field;
  field.set_npccfgid(kTrainer);
  field.set_diffcultytype(1);
  c->Send(MSG_NPC_FIGHT_REQ, field);
  ASSERT_TRUE(WinBattle());
  // The login makes the server send the run as stored: NPC 1 alone is beaten, although two more
  // battles were opened since.
  const auto after = Relogin();
  ASSERT_TRUE(after);
  ASSERT_EQ(after->defeatednpc_size(), 1);
  EXPECT_EQ(after->defeatednpc(0), 1u);
  c->Send(MSG_GYM_QUIT_REQ, pb::MsgGymQuitReq());
  EXPECT_TRUE(c->WaitFor<pb::MsgGymQuitRes>(MSG_GYM_QUIT_RES)) << "no battle is left open";
}

}  // namespace gym_feature_test
