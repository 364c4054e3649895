// The gym manager turns the server's pushes into the run's state and its events, answers the pass
// checks from the per-gym records, and keeps those records across a reconnect but not past login.
#include "modes/gym/gym_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/gym_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/protocol_tools.h"

namespace gym_mgr_test {

// Encodes and frames the record and feeds it to the network manager, so a test goes through the
// registration made in Init and the parsing, not straight into a private handler.
template <class T>
void Receive(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// Only the finish count varies, as it is the one field the pass checks read.
pb::MsgGymInfo Info(std::uint32_t gym, std::uint32_t finished) {
  pb::MsgGymInfo info;
  info.set_gymid(gym);
  info.set_todaycnt(1);
  info.set_finishcnt(finished);
  info.set_isthreestar(false);
  return info;
}

void InfoSync(std::vector<pb::MsgGymInfo> infos) {
  pb::MsgGymInfoSync sync;
  for (auto& i : infos) *sync.add_gyminfo() = i;
  Receive(MSG_GYM_INFO_SYNC, sync);
}

void Progress(std::uint32_t gym, std::uint32_t progress, std::vector<std::uint32_t> beaten) {
  pb::MsgGymProcressSync sync;
  sync.set_gymcfgid(gym);
  sync.set_progress(progress);
  for (auto npc : beaten) sync.add_defeatednpc(npc);
  Receive(MSG_GYM_PROCRESS_SYNC, sync);
}

void Entered(std::uint32_t gym) {
  pb::MsgGymEnterRes res;
  res.set_gymid(gym);
  Receive(MSG_GYM_ENTER_RES, res);
}

// The star number 3 shows up in the event log as "finish 3", which proves the message itself
// reaches the listener.
pb::MsgGymFinishedSync Finished() {
  pb::MsgGymFinishedSync fin;
  fin.set_starnumber(3);
  fin.mutable_finishedrwd()->set_gold(10);
  fin.set_costtime(60);
  return fin;
}

// Gyms 1 and 2 are two difficulties of gym index 1 in scene 2001; gym 3 is index 2 in scene 2002.
class GymMgrTest : public ::testing::Test {
 protected:
  // Fills the config table, drives the clock from a field and records requests and events, then
  // calls Init so that pushes reach the manager.
  void SetUp() override {
    struct Row {
      std::uint32_t id, scene, index;
    };
    for (const Row r : {Row{1, 2001, 1}, Row{2, 2001, 1}, Row{3, 2002, 2}}) {
      auto row = std::make_shared<GymConfig>();
      row->ID = r.id;
      row->SceneId = r.scene;
      row->GymIndex = r.index;
      GymConfigMgr::Instance().config.Add(r.id, row);
    }
    // Reads the field at each call, so changing now moves the server clock. The reading is in
    // milliseconds, and now is widened first because 1,800,000,000 times 1000 does not fit 32
    // bits.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{std::int64_t{now} * 1000, 0}; });
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message& m) { sent.push_back({type, m.SerializeAsString()}); };
    mgr.OnGymStartAction.Add([this] { events.push_back("start"); });
    // Notes whether the player counts as inside at the moment of the event, which pins the order
    // of reset and event in the handler. The finish listener does the same.
    mgr.OnGymQuitAction.Add([this] { events.push_back(std::string("quit ") + (mgr.IsInGym() ? "in" : "out")); });
    mgr.OnGymFinishedAction.Add([this](const pb::MsgGymFinishedSync& f) {
      events.push_back("finish " + std::to_string(f.starnumber()) + (mgr.IsInGym() ? " in" : " out"));
    });
    mgr.OnGymInfoUpdateAction.Add([this] { events.push_back("info"); });
    mgr.Init();
  }
  // The clock source and the config table belong to shared singletons, so both are emptied for the
  // next test.
  void TearDown() override {
    mgr.Release();
    ServerTimeMgr::Instance().SetClockSource({});
    GymConfigMgr::Instance().config.Clear();
  }

  GymMgr& mgr = GymMgr::Instance();
  // Server time in seconds; tests move it to move the clock.
  std::uint32_t now = 1'800'000'000;
  std::vector<std::pair<MsgTypes, std::string>> sent;
  // One list for all events, so their order relative to each other can be compared.
  std::vector<std::string> events;
};

// Gym 9 has no row and sends nothing. The quit goes out although no gym was entered, as QuitReq
// does not look at the state.
TEST_F(GymMgrTest, RequestsGoOutOnlyForGymsWithRowsAndQuitWhateverTheState) {
  mgr.EnterReq(9);
  EXPECT_TRUE(sent.empty());
  mgr.EnterReq(2);
  mgr.QuitReq();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, MSG_GYM_ENTER_REQ);
  pb::MsgGymEnterReq req;
  // The sent bytes are parsed back to show that the gym id travels in the request.
  ASSERT_TRUE(req.ParseFromString(sent[0].second));
  EXPECT_EQ(req.gymid(), 2u);
  EXPECT_EQ(sent[1].first, MSG_GYM_QUIT_REQ);
}

// Plays one session through in order: refused entry, run, quit, second run, finish, resumed
// battle. Each step relies on the state the one before left behind.
TEST_F(GymMgrTest, TheRunFollowsThePushesInTheirOrder) {
  // An unknown gym leaves the player outside, without an event.
  Entered(9);
  EXPECT_FALSE(mgr.IsInGym());
  EXPECT_TRUE(events.empty());

  Entered(1);
  ASSERT_TRUE(mgr.IsInGym());
  EXPECT_EQ(mgr.GetGymConfig()->ID, 1u);
  // Two overlapping pushes: the list is merged while the progress number is overwritten.
  Progress(1, 1, {11, 12});
  Progress(1, 2, {12, 13});  // 12 again stays once
  EXPECT_EQ(mgr.GetNpcDefeatedList(), (std::vector<std::uint32_t>{11, 12, 13}));
  EXPECT_EQ(mgr.GetProgress(), 2u);

  // The quit leaves the last run's NPCs; the next entry clears them.
  Receive(MSG_GYM_QUIT_RES, pb::MsgGymQuitRes());
  EXPECT_FALSE(mgr.IsInGym());
  EXPECT_EQ(mgr.GetNpcDefeatedList().size(), 3u);
  Receive(MSG_GYM_QUIT_RES, pb::MsgGymQuitRes());  // outside, still raised
  Entered(2);
  EXPECT_TRUE(mgr.GetNpcDefeatedList().empty());
  EXPECT_EQ(mgr.GetProgress(), 0u);

  // The finish is raised while the player still counts as inside.
  Receive(MSG_GYM_FINISHED_SYNC, Finished());
  EXPECT_FALSE(mgr.IsInGym());
  // The refused entry and the progress pushes add nothing here. Both quits read "out" because the
  // reset comes first, and the finish reads "in" because it comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "quit out", "quit out", "start", "finish 3 in"}));

  // A battle push of an unknown gym changes nothing; a known one resumes with the server's start.
  events.clear();
  pb::MsgGymInGymBattleSync battle;
  battle.set_gymcfgid(7);
  // Ninety seconds before the clock, so the 90 expected below can only come from the pushed start;
  // the moment of arrival would give 0.
  battle.set_starttime(now - 90);
  Receive(MSG_GYM_IN_GYM_BATTLE_SYNC, battle);
  EXPECT_FALSE(mgr.IsInGym());
  battle.set_gymcfgid(3);
  Receive(MSG_GYM_IN_GYM_BATTLE_SYNC, battle);
  EXPECT_TRUE(mgr.IsInGym());
  EXPECT_EQ(mgr.GetPassedTime(), 90u);
  // A single start, from gym 3; the push for gym 7 stopped at the missing row.
  EXPECT_EQ(events, std::vector<std::string>{"start"});
}

TEST_F(GymMgrTest, PassedTimeCountsFromTheEntryAndNeverWrapsWhenTheClockStepsBack) {
  Entered(1);
  struct Case {
    std::int64_t step;
    std::uint32_t passed;
  };
  // The steps add up: the clock stands at 0, 125, -75 and 225 seconds from the entry. At -75 the
  // start lies ahead, so the answer is 0, and the later 225 shows that the start itself was not
  // moved.
  for (const Case c : {Case{0, 0}, Case{125, 125}, Case{-200, 0}, Case{+300, 225}}) {
    now = static_cast<std::uint32_t>(now + c.step);
    EXPECT_EQ(mgr.GetPassedTime(), c.passed) << c.step;
  }
}

// Gym 2 is the only one with a finish, so whatever answers true for scene 2001 or index 1 does so
// through it.
TEST_F(GymMgrTest, PassChecksBySceneAndIndexAnswerFromTheMergedRecords) {
  InfoSync({Info(1, 0), Info(3, 0)});
  InfoSync({Info(2, 1)});  // gym 1's record stays, gym 2's joins
  EXPECT_EQ(events, (std::vector<std::string>{"info", "info"}));
  struct Case {
    std::uint32_t scene, index;
    bool byScene, byIndex;
  };
  const Case cases[] = {
      {2001, 1, true, true},     // gym 2, another difficulty of the same gym
      {2002, 2, false, false},   // record with no finish
      {4000, 9, false, false},   // no gym rows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mgr.IsPassedGymBySceneId(c.scene), c.byScene) << c.scene;
    EXPECT_EQ(mgr.IsPassedGymByGymIndex(c.index), c.byIndex) << c.index;
  }
  EXPECT_EQ(mgr.GetGymFinishedCnt(2), 1u);
  // Gym 8 has no record: the count falls back to 0 while the record itself is null.
  EXPECT_EQ(mgr.GetGymFinishedCnt(8), 0u);
  EXPECT_EQ(mgr.GetGymInfo(8), nullptr);
  // Scene 2001 counts as passed by now, but the player is in no gym, so there is no current scene
  // to ask about.
  EXPECT_FALSE(mgr.IsPassedThisGym());
  Entered(1);
  // The player is in gym 1, which has no finish of its own; gym 2 shares its scene and has one.
  EXPECT_TRUE(mgr.IsPassedThisGym());
  // A newer record replaces the older one whole, so the count can also fall from 1 to 0.
  InfoSync({Info(2, 0)});
  EXPECT_FALSE(mgr.IsPassedThisGym());
  InfoSync({});
  EXPECT_EQ(events.back(), "info");
}

// Starts from a run and a finished record together, so each reset shows which of the two it
// touches.
TEST_F(GymMgrTest, AReconnectForgetsTheRunButKeepsTheRecordsAReturnToLoginForgetsBoth) {
  InfoSync({Info(3, 2)});
  Entered(3);
  Progress(3, 1, {11});
  // Raises the login service's own event, which also covers the subscription made in Init.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(mgr.IsInGym());
  EXPECT_TRUE(mgr.GetNpcDefeatedList().empty());
  EXPECT_TRUE(mgr.IsPassedGymBySceneId(2002));

  // A switch to a stage other than login must leave the records alone.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_TRUE(mgr.IsPassedGymBySceneId(2002));
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_FALSE(mgr.IsPassedGymBySceneId(2002));
  EXPECT_EQ(mgr.GetGymInfo(3), nullptr);
}

}  // namespace gym_mgr_test
