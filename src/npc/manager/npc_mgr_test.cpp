// The NPC manager and its object manager: the server's pushes to NPC objects at a measured pace,
// their removal, the range tests and tap-to-talk.
#include "npc/manager/npc_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/manager/fight_mgr.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/login_events.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "npc/object/npc_object_test_support.h"
#include "npc/object/npc_scene_object.h"
#include "proto/walk.pb.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

using npc_test::Row;

// Keeps the NPC's id rather than the reference, which holds only for the call, and the tap flag
// beside it.
class RecordingStarter final : public INpcTalkStarter {
 public:
  void TalkToNpc(NpcObject& npc, bool fromClick) override { talks.emplace_back(npc.GetID(), fromClick); }
  std::vector<std::pair<std::uint32_t, bool>> talks;
};

// A removal check that refuses until allow is set. The ids in asked let a test tell "asked and
// refused" from "not asked at all".
class Veto final : public ICheckDeleteNpc {
 public:
  bool IsCanDelete(std::uint32_t id) override {
    asked.push_back(id);
    return allow;
  }
  bool allow = false;
  std::vector<std::uint32_t> asked;
};

// Runs the real NPC, walk and scene object managers against an in-memory scene, with a test player
// and recorded requests. The helpers feed server pushes in as received messages, and the frame
// driver runs the managers, so tests advance the clock to see results.
class NpcMgrTest : public npc_test::NpcTest {
 protected:
  void SetUp() override {
    npc_test::NpcTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    // Both scenes need a row: 101 is entered below, and 102 is the target of the scene change
    // test.
    for (const std::uint32_t scene : {101u, 102u}) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = static_cast<std::int32_t>(scene);
      SceneConfigMgr::Instance().config.Add(row->ID, row);
    }
    auto& rows = NpcConfigMgr::Instance().config;
    rows.Set(1001, Row(1001, "npc_mum"));
    rows.Set(1002, Row(1002, "npc_clerk"));
    rows.Set(1003, Row(1003, "npc_trainer"));
    rows.Set(1004, Row(1004, "npc_healer"));
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos)
        -> std::unique_ptr<NpcObject> { return std::make_unique<NpcSceneObject>(id, std::move(row), pos); };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The player's object has to outlive the scene loads, since the fixture keeps using it
    // afterwards.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    // Stored in serialised form, because the message is only referenced during the call. The walk
    // requests above are dropped, so sent holds NPC requests alone.
    NpcMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      sent.emplace_back(type, msg.SerializeAsString());
    };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    NpcMgr::Instance().Init();
    NpcMgr::Instance().SetTalkStarter(&starter);
    // In each frame the walk moves first, then the scene objects run, then the NPC manager.
    engine::FrameDriver::Instance().update.Add([] {
      AutoWalkMgr::Instance().Run();
      SceneObjectMgr::Instance().Run();
      NpcMgr::Instance().Run();
    });
    ReceiveSceneChange(101, {0, 0, 0});
    // Waits for the stage and for the walk manager's pending scene switch, as NPCs are not made
    // before both are done. After that the player is put back at the origin, from which the tests
    // measure.
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
    player->SetPosition({0, 0, 0});
  }
  void TearDown() override {
    FightMgr::Instance().ReleaseFightRoom();
    // The starter is a member of this fixture, so the singleton must let go of it before the
    // fixture is destroyed.
    NpcMgr::Instance().SetTalkStarter(nullptr);
    // Released before the scene objects are cleared, so that those removals no longer call into
    // it.
    NpcMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    npc_test::NpcTest::TearDown();
  }
  // Only announces the NPC; it takes a visible status as well before the object is made. The
  // height comes last because most callers leave it at 0.
  static void Announce(std::uint32_t id, std::uint32_t cfgId, float x, float z, float y = 0.0f) {
    pb::NpcObjectSync sync;
    pb::NpcObject& r = *sync.mutable_npcobject();
    r.set_id(id);
    r.set_cfgid(cfgId);
    r.set_x(x);
    r.set_y(y);
    r.set_z(z);
    ReceiveRecord(MSG_NPC_OBJECT_SYNC, sync);
  }
  // The gift values serve as a mark that shows which of several statuses an NPC ended up with.
  static void Status(std::uint32_t id, bool visible, std::vector<std::uint32_t> gifts = {}) {
    pb::MsgNpcStatusSync status;
    status.set_npcid(id);
    status.set_isvisible(visible);
    for (std::uint32_t g : gifts) status.add_giveitemstate(g);
    ReceiveRecord(MSG_NPC_STATUS_SYNC, status);
  }
  // Kind 1 is the one that removes an NPC here; another kind with the same id must leave it alone.
  static void Leave(std::uint32_t id, std::uint32_t kind = 1) {
    pb::LeaveSync leave;
    leave.set_objecttype(kind);
    leave.set_objid(id);
    ReceiveRecord(MSG_LEAVE_SYNC, leave);
  }
  // Null while the NPC is announced or queued but not yet made.
  static NpcSceneObject* Npc(std::uint32_t id) {
    return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, id));
  }
  static std::size_t Count() { return SceneObjectMgr::Instance().GetObjectList(eGOT_Npc).size(); }
  static NpcObjectMgr& Objects() { return NpcMgr::Instance().GetNpcObjectMgr(); }
  // Shows an NPC and waits until it stands in the scene.
  NpcSceneObject* Shown(std::uint32_t id, std::uint32_t cfgId, float x, float z) {
    Announce(id, cfgId, x, z);
    Status(id, true);
    // The status only queues the NPC; the object appears in a later frame, when its turn comes.
    Until([id] { return Npc(id) != nullptr; });
    return Npc(id);
  }
  // Raises the selection event directly, so no camera or hit test is involved and the point can
  // differ from the object's position.
  static void Tap(SceneObject* object, engine::Vector3 point) {
    TargetSceneObjectMgr::Instance().OnSelectedTargetAction.Invoke(object, point);
  }

  std::shared_ptr<FakeLoopPorts> fake;
  std::unique_ptr<TestObject> player;
  RecordingStarter starter;
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

// Distances from the player at the origin are 3 for NPC 2, 5 for NPCs 4 and 5, 6 for NPC 3 and 9
// for NPC 1. NPC 5 was announced after 4 and wins the tie, which gives 2, 5, 4, 3, 1.
TEST_F(NpcMgrTest, StatusesAreMadeOneEveryIntervalNearestFirstAndTheLaterOfEqualsFirst) {
  // Announced in this order; 4 and 5 stand equally far; 6 never gets a status.
  Announce(1, 1001, 9, 0);
  Announce(2, 1002, 3, 0);
  Announce(3, 1003, 6, 0);
  Announce(4, 1004, 0, 5);
  Announce(5, 1001, 5, 0);
  Announce(6, 1002, 1, 0);
  // Three statuses of NPC 1 before its turn: one entry, the last status.
  Status(1, true);
  Status(1, true, {77});
  for (std::uint32_t id : {2u, 3u, 4u, 5u}) Status(id, true);
  Status(1, true, {78});
  // Six were announced, but NPC 6 has no status and the statuses of NPC 1 share one entry, which
  // leaves five.
  EXPECT_EQ(Objects().GetQueueCount(), 5u);
  Until([] { return Count() == 5; }, 100);
  ASSERT_EQ(Count(), 5u);
  std::vector<std::pair<float, std::uint32_t>> made;
  for (std::uint32_t id : {1u, 2u, 3u, 4u, 5u}) made.emplace_back(*Objects().GetCreateTime(id), id);
  // Pairs sort by their first member, so this orders the NPCs by creation time.
  std::sort(made.begin(), made.end());
  std::vector<std::uint32_t> order;
  for (const auto& [at, id] : made) order.push_back(id);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 5, 4, 3, 1}));
  // The pace is one NPC per 0.35 seconds; the small allowance absorbs float rounding in the time
  // differences.
  for (std::size_t i = 1; i < made.size(); ++i) EXPECT_GE(made[i].first - made[i - 1].first, 0.35f - 1e-4f);
  ASSERT_TRUE(Npc(1)->GetMsgStatusInfo());
  ASSERT_EQ(Npc(1)->GetMsgStatusInfo()->giveitemstate_size(), 1);
  // A single gift of 78 shows that the last status replaced the one with 77 instead of being
  // merged with it.
  EXPECT_EQ(Npc(1)->GetMsgStatusInfo()->giveitemstate(0), 78u);
  // Announced without a status: never shown.
  clock.StepSeconds(2.0f);
  // Two seconds are more than five intervals, so the NPC is not merely waiting for its turn.
  EXPECT_EQ(Npc(6), nullptr);
  EXPECT_EQ(Objects().GetState(6), NpcObjectMgr::eNpcState::Announced);
  EXPECT_EQ(Objects().GetState(2), NpcObjectMgr::eNpcState::InScene);
  // A later status of an NPC in the scene updates it, a status of an unknown NPC is dropped.
  Status(2, true, {5});
  Status(40, true);
  clock.StepSeconds(0.5f);
  EXPECT_EQ(Npc(2)->GetMsgStatusInfo()->giveitemstate(0), 5u);
  EXPECT_EQ(Npc(40), nullptr);
  // The dropped status must not leave an entry behind either.
  EXPECT_FALSE(Objects().GetNpcObjectDict().ContainsKey(40));
  // Hidden: it goes; a hidden status of an NPC never made does nothing.
  Status(3, false);
  Status(6, false);
  clock.StepSeconds(0.5f);
  EXPECT_EQ(Npc(3), nullptr);
  // Hiding an NPC that was only announced keeps its announcement, so a later visible status could
  // still show it.
  EXPECT_TRUE(Objects().GetNpcObjectDict().ContainsKey(6));
}

// NPC 2 stands at distance 2 and NPC 1 at 4, so NPC 2 is picked first and is the one withdrawn
// while it waits for the scene.
TEST_F(NpcMgrTest, NothingIsMadeWhileASceneChangeIsPendingAndAWithdrawnNpcNotAtAll) {
  ReceiveSceneChange(102, {0, 0, 0});
  Announce(2, 1002, 2, 0);
  Status(2, true);
  Announce(1, 1001, 4, 0);
  Status(1, true);
  // The nearest is picked and waits for the scene; the other waits for its turn.
  clock.Step();
  // Guards the premise: were the scene already up, the empty count below would say nothing about
  // waiting.
  ASSERT_FALSE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  EXPECT_EQ(Count(), 0u);
  // The picked NPC has left the queue, so only NPC 1 is counted.
  EXPECT_EQ(Objects().GetQueueCount(), 1u);
  // Withdrawn while it waits: it is not made once the scene is up.
  Leave(2);
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  // More than four intervals pass, enough for NPC 2 to appear as well if its withdrawal had been
  // lost.
  clock.StepSeconds(1.5f);
  EXPECT_NE(Npc(1), nullptr);
  EXPECT_EQ(Npc(2), nullptr);
  EXPECT_FALSE(Objects().GetNpcObjectDict().ContainsKey(2));
}

// Covers the two things that hold a removal back, a refusing check and a battle, and then a new
// announcement that cancels it.
TEST_F(NpcMgrTest, ARemovalWaitsForEveryCheckAndForTheBattleToEnd) {
  NpcSceneObject* npc = Shown(1, 1001, 3, 0);
  ASSERT_NE(npc, nullptr);
  Veto veto;
  Objects().RegCheckCanWalk(&veto);
  Objects().RegCheckCanWalk(&veto);
  Leave(1);
  Leave(1);
  Leave(1, 2);  // another kind's leave
  clock.StepFrames(3);
  EXPECT_NE(Npc(1), nullptr);
  // Two leaves of NPC 1 make one entry, and the leave of kind 2 adds none.
  EXPECT_EQ(Objects().GetDeleteNpcIdList(), std::vector<std::uint32_t>{1});
  EXPECT_EQ(Objects().GetState(1), NpcObjectMgr::eNpcState::PendingRemoval);
  // Shows that the NPC stayed because the check refused, not because nobody had tried to remove
  // it.
  EXPECT_FALSE(veto.asked.empty());
  // A battle holds it even once the check agrees.
  FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(fight_test::Wild(7), 7));
  // From here the check would agree, so only the battle can hold the NPC. The cleared list then
  // shows that during a battle the check is not even asked.
  veto.allow = true;
  veto.asked.clear();
  clock.StepFrames(3);
  EXPECT_NE(Npc(1), nullptr);
  EXPECT_TRUE(veto.asked.empty());
  FightMgr::Instance().ReleaseFightRoom();
  // One frame after the battle ends is enough, because the removal was still pending.
  clock.Step();
  EXPECT_EQ(Npc(1), nullptr);
  EXPECT_FALSE(Objects().GetNpcObjectDict().ContainsKey(1));
  // Announced again after the removal, it starts over; a new announcement takes it off the list.
  Objects().UnRegCheckCanWalk(&veto);
  Shown(1, 1001, 3, 0);
  Objects().RegCheckCanWalk(&veto);
  // Refusing again keeps the leave pending over the next frame; otherwise the NPC would be gone
  // before the new announcement.
  veto.allow = false;
  Leave(1);
  clock.Step();
  Announce(1, 1001, 3, 0);
  // No frame runs in between: the announcement itself takes the id off the list.
  EXPECT_TRUE(Objects().GetDeleteNpcIdList().empty());
  // The manager holds the address of a local object, so it must be unregistered before the test
  // returns.
  Objects().UnRegCheckCanWalk(&veto);
}

// The switch event is raised by hand and no frame follows, so what the assertions see was done by
// the event handler itself.
TEST_F(NpcMgrTest, AStageSwitchRemovesThePendingNpcsAtOnceExceptFromABattle) {
  Shown(1, 1001, 3, 0);
  Shown(2, 1002, 5, 0);
  Veto veto;
  Objects().RegCheckCanWalk(&veto);
  Leave(1);
  Leave(2);
  // Lets the refusing check hold both NPCs for one frame, so that they are pending when the switch
  // begins.
  clock.Step();
  // Leaving a battle: the checks still decide.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_NE(Npc(1), nullptr);
  // Both ids stay on the list, so the removals are postponed and not forgotten.
  EXPECT_EQ(Objects().GetDeleteNpcIdList().size(), 2u);
  // Any other switch: gone without asking.
  veto.asked.clear();
  // The new stage comes first and the old one second, so this is the switch from the main stage
  // into a battle.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(Npc(1), nullptr);
  EXPECT_EQ(Npc(2), nullptr);
  // The check still refuses at this point, so an empty list proves that it was bypassed.
  EXPECT_TRUE(veto.asked.empty());
  EXPECT_TRUE(Objects().GetDeleteNpcIdList().empty());
  EXPECT_TRUE(Objects().GetNpcObjectDict().Empty());
  Objects().UnRegCheckCanWalk(&veto);
  // A disconnect forgets everything announced.
  Shown(3, 1003, 4, 0);
  // This one is only announced while NPC 3 stands in the scene, so the disconnect has to forget
  // both kinds.
  Announce(4, 1004, 9, 9);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(Objects().GetNpcObjectDict().Empty());
  EXPECT_EQ(Objects().GetQueueCount(), 0u);
}

// One position of the player against an NPC at the origin. talkRange goes into the NPC's row and
// drives both ranges; talk and quest are the expected answers.
struct RangeCase {
  const char* what;
  float talkRange;
  engine::Vector3 player;
  bool talk;
  bool quest;
};

// Talk includes its border and quest does not, so at exactly 3 the first holds and the second
// fails. In the height case the straight distance is 6.5 but the ground distance 2.5, inside both.
// Rows of 0.1 and 0 fall back to 1.8 and 4.
TEST_F(NpcMgrTest, TheTalkAndQuestRangesHaveTheirOwnDefaultsAndBorders) {
  const std::vector<RangeCase> cases{
      {"on the talk border, on the quest border", 3.0f, {3, 0, 0}, true, false},
      {"inside both", 3.0f, {2.9f, 0, 0}, true, true},
      {"beyond both", 3.0f, {3.1f, 0, 0}, false, false},
      {"a height difference counts for neither", 3.0f, {0, 6, 2.5f}, true, true},
      {"0.1 talks at 1.8", 0.1f, {1.8f, 0, 0}, true, true},
      {"0.1 does not talk at 1.9", 0.1f, {0, 0, 1.9f}, false, true},
      {"0.1 is in quest range below 4", 0.1f, {3.9f, 0, 0}, false, true},
      {"0.1 is not in quest range at 4", 0.1f, {4, 0, 0}, false, false},
      {"0 uses the defaults as well", 0.0f, {1.8f, 0, 0}, true, true},
  };
  std::uint32_t id = 100;
  for (const RangeCase& c : cases) {
    // Each case has its own id, used for both the row and the object, so no state of an earlier
    // NPC is met again.
    ++id;
    NpcConfigMgr::Instance().config.Set(id, Row(id, "npc_mum", c.talkRange));
    // Parks the player far outside each range while the NPC is being made.
    player->SetPosition({0, 0, 50});
    NpcSceneObject* npc = Shown(id, id, 0, 0);
    ASSERT_NE(npc, nullptr) << c.what;
    player->SetPosition(c.player);
    starter.talks.clear();
    Tap(npc, npc->GetPosition());
    // Checked before a frame runs: in range the tap hands over within the call, out of range it
    // has only started a walk.
    EXPECT_EQ(!starter.talks.empty(), c.talk) << c.what;
    EXPECT_EQ(NpcMgr::Instance().IsTalkNpcInRankge(id), c.quest) << c.what;
    // Ends the walk an out-of-range tap has begun, since a tap during a walk is ignored and the
    // next case would fail.
    AutoWalkMgr::Instance().Clear(false);
    Status(id, false);
    Until([id] { return Npc(id) == nullptr; });
  }
  // No NPC of that table id is in the scene, so the lookup finds nothing and the answer is false.
  EXPECT_FALSE(NpcMgr::Instance().IsTalkNpcInRankge(4242));
}

// The two NPCs stand on opposite sides of the origin, so that a walk to one never comes near the
// other.
TEST_F(NpcMgrTest, ATapWalksUpShortOfTheNpcAndHandsItOverUnlessSomethingIntervenes) {
  NpcSceneObject* mum = Shown(1, 1001, 10.5f, 0);
  NpcSceneObject* clerk = Shown(2, 1002, -10, 0);
  ASSERT_TRUE(mum && clerk);
  // In range at once: handed over without a walk, as a tap.
  player->SetPosition({9, 0, 0});
  Tap(mum, {10, 1, 0});
  // No frame has run since the tap, so the talk was started inside it.
  ASSERT_EQ(starter.talks.size(), 1u);
  EXPECT_EQ(starter.talks[0], std::make_pair(1u, true));
  // The target is dropped at the hand-over, also when no walk was needed.
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), nullptr);
  EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());

  // From afar: a walk to 0.3 short of the tap's point, at the NPC's height, then the hand-over.
  starter.talks.clear();
  player->SetPosition({0, 0, 0});
  Tap(mum, {10, 1, 0});
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), mum);
  EXPECT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
  // A tap on another NPC during the walk is ignored and keeps the target.
  Tap(clerk, {-10, 1, 0});
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), mum);
  Until([] { return !AutoWalkMgr::Instance().IsAutoWalk(); });
  // The tap at (10, 1, 0) lies about 10.05 from the origin, and stopping 0.3 short along that line
  // gives x of about 9.70. That is 0.8 from the NPC at 10.5, well in talk range.
  EXPECT_NEAR(player->GetPosition().x, 9.7f, 0.05f);
  EXPECT_NEAR(player->GetPosition().z, 0.0f, 0.05f);
  // One talk with NPC 1 also shows that the ignored tap on NPC 2 was not kept for later.
  ASSERT_EQ(starter.talks.size(), 1u);
  EXPECT_EQ(starter.talks[0].first, 1u);
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), nullptr);

  // An empty tap on the way: the walk goes on, nothing is talked to.
  starter.talks.clear();
  player->SetPosition({-30, 0, 0});
  Tap(clerk, {-10, 1, 0});
  TargetSceneObjectMgr::Instance().OnClickedEmptyAction.Invoke();
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), nullptr);
  Until([] { return !AutoWalkMgr::Instance().IsAutoWalk(); });
  // The walk ends about 0.3 from the clerk, in talk range, so it is the cleared target that
  // prevents the talk.
  EXPECT_TRUE(starter.talks.empty());

  // The NPC leaves before the player arrives: nothing is talked to.
  player->SetPosition({-30, 0, 0});
  Tap(clerk, {-10, 1, 0});
  ASSERT_EQ(NpcMgr::Instance().GetTargetObject(), clerk);
  Leave(2);
  // No check is registered and no battle runs, so the removal goes through in one frame while the
  // player is still far away.
  clock.Step();
  EXPECT_EQ(Npc(2), nullptr);
  EXPECT_EQ(NpcMgr::Instance().GetTargetObject(), nullptr);
  Until([] { return !AutoWalkMgr::Instance().IsAutoWalk(); });
  EXPECT_TRUE(starter.talks.empty());
  // A tap on anything but an NPC clears the target.
  Tap(mum, {10, 1, 0});
  Tap(player.get(), {0, 0, 0});
  AutoWalkMgr::Instance().Clear(false);
}

// Requests are compared in the order they were made, so the indices into sent follow the calls
// below.
TEST_F(NpcMgrTest, RequestsCarryTheirFieldsAndEveryAnswerReachesEveryListener) {
  NpcMgr& mgr = NpcMgr::Instance();
  mgr.UseNpcCommand(101001, pb::eNCT_JLNurse, 3, 4);
  mgr.UseNpcCommand(101001, pb::eNCT_GetEventItem, NpcCommandSubject{9, 0});
  // This command yields no parameters and sends nothing: seven calls make six messages.
  mgr.UseNpcCommand(101001, pb::eNCT_None, NpcCommandSubject{});
  NpcFightConfig fight;
  fight.NpcId = 1003;
  fight.Difficulty = 2;
  mgr.SweepReq(fight, true);
  mgr.RequireNpcFightInfo(1003);
  mgr.RequireNpcMapNpc(5);
  mgr.BuyFightCnt(1003);
  ASSERT_EQ(sent.size(), 6u);
  pb::MsgNpcSelectCommandReq cmd;
  ASSERT_TRUE(cmd.ParseFromString(sent[0].second));
  EXPECT_EQ(sent[0].first, MSG_NPC_SELECT_COMMAND_REQ);
  EXPECT_EQ(cmd.npcid(), 101001u);
  EXPECT_EQ(cmd.commandtype(), 2u);
  EXPECT_EQ(cmd.param1(), 3u);
  EXPECT_EQ(cmd.param2(), 4u);
  ASSERT_TRUE(cmd.ParseFromString(sent[1].second));
  // The first value of the subject, 9, has become the first parameter.
  EXPECT_EQ(cmd.param1(), 9u);
  pb::MSgNpcAutoFightReq sweep;
  ASSERT_TRUE(sweep.ParseFromString(sent[2].second));
  EXPECT_EQ(sent[2].first, MSG_NPC_AUTOFIGHT_REQ);
  EXPECT_EQ(sweep.npccfgid(), 1003u);
  EXPECT_EQ(sweep.diffcultytype(), 2u);
  EXPECT_TRUE(sweep.isten());
  EXPECT_EQ(sent[3].first, MSG_NPC_FIGHTINFO_REQ);
  EXPECT_EQ(sent[4].first, MSG_NPC_MAP_NPC_REQ);
  EXPECT_EQ(sent[5].first, MSG_NPC_BUYFIGHTCNT_REQ);
  // Every answer reaches every listener.
  int heard = 0;
  // The listeners add different amounts, so the sum identifies them: 1 for the right NPC id and 10
  // for the second listener make 11. A wrong id would give 110.
  const auto token = mgr.OnNpcFightResAction.Add([&heard](const pb::MsgNpcFightInfoRes& res) { heard += res.npccfgid() == 1003 ? 1 : 100; });
  const auto token2 = mgr.OnNpcFightResAction.Add([&heard](const pb::MsgNpcFightInfoRes&) { heard += 10; });
  pb::MsgNpcFightInfoRes res;
  res.set_npccfgid(1003);
  // The reply goes in as a received message, so parsing and the registration made by Init are
  // tested along with the event.
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, res);
  EXPECT_EQ(heard, 11);
  // Both listeners refer to the local counter, while the manager is a singleton that outlives the
  // test, so they must be removed here.
  mgr.OnNpcFightResAction.Remove(token);
  mgr.OnNpcFightResAction.Remove(token2);
}

}  // namespace
