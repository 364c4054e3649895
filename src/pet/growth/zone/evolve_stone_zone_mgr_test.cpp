// The zone requests are guarded by the current scene alone, and the server's reports set and
// clear what the manager holds.
#include "pet/growth/zone/evolve_stone_zone_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "engine/time/frame_driver.h"
#include "proto/zone.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// The town appears in no zone row, so it counts as outside; the quarry is the scene of zone 1.
constexpr std::int32_t kTown = 101;
constexpr std::int32_t kQuarry = 3002;

// Zone 1 lies in scene 3002.
class EvolveStoneZoneTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    // Both scenes need a row, because the zone check reads the current scene's config and answers
    // false without one.
    for (const std::int32_t scene : {kTown, kQuarry}) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = scene;
      SceneConfigMgr::Instance().config.Add(row->ID, row);
    }
    auto zone = std::make_shared<EvolveStoneZoneConfig>();
    zone->ID = 1;
    zone->SceneId = kQuarry;
    zone->CostItem = 7101;
    EvolveStoneZoneConfigMgr::Instance().config.Set(1, zone);
    // Walk messages are swallowed, so the requests recorded in sent come from the zone manager
    // alone.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    mgr.Init();
    // The walk manager runs with each frame update, so stepping the clock in Enter carries a scene
    // change forward.
    engine::FrameDriver::Instance().update.Add([] { WalkMgr::Instance().Run(); });
  }
  void TearDown() override {
    mgr.Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().Release();
    EvolveStoneZoneConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  // Plays the server's scene change and steps frames until the main stage is reached and no switch
  // is pending. The limit of 300 steps makes a change that never finishes fail the assertion below
  // instead of hanging the test.
  void Enter(std::int32_t scene) {
    ReceiveSceneChange(static_cast<std::uint32_t>(scene), {0, 0, 0});
    for (int i = 0; i < 300 && (!StageMgr::Instance().IsMainSceneAndNoInSwitching() || WalkMgr::Instance().IsReadySwitchScene()); ++i) {
      clock.Step();
    }
    ASSERT_TRUE(WalkMgr::Instance().IsInSceneId(static_cast<std::uint32_t>(scene)));
  }
  // Delivers a zone report as a received message, so parsing and the registered handler are
  // exercised too.
  static void Report(std::uint32_t id, const std::vector<std::uint32_t>& beaten) {
    pb::MsgEvolveStoneZoneInfoSync info;
    info.set_id(id);
    for (const std::uint32_t npc : beaten) info.add_winnpc(npc);
    ReceiveRecord(MSG_EVOLVESTONEZONE_INFO_SYNC, info);
  }

  EvolveStoneZoneMgr& mgr = EvolveStoneZoneMgr::Instance();
  std::shared_ptr<FakeLoopPorts> fake;
  std::vector<MsgTypes> sent;
};

TEST_F(EvolveStoneZoneTest, EnterIsSentOnlyOutsideEveryZoneForAZoneWithARowAndExitOnlyInsideOne) {
  // With no current scene the answer is false, so the Exit below must send nothing.
  EXPECT_FALSE(mgr.IsInEvolveStoneZone());  // no scene yet
  mgr.Exit();
  EXPECT_TRUE(sent.empty());

  Enter(kTown);
  struct Case {
    std::int32_t scene;
    std::uint32_t zone;
    bool enterSent;
    bool exitSent;
  };
  // Zone 1 in the town may be entered but not left. Zone 9 fails on its missing row. In the quarry
  // zone 1 has a row, yet entering is refused because the player already stands in a zone's scene.
  const Case cases[] = {
      {kTown, 1, true, false},
      {kTown, 9, false, false},  // no row for zone 9
      {kQuarry, 1, false, true},
  };
  for (const Case& c : cases) {
    // The first two cases share the town, so the scene changes just once, before the quarry case.
    if (!WalkMgr::Instance().IsInSceneId(static_cast<std::uint32_t>(c.scene))) Enter(c.scene);
    sent.clear();
    mgr.EnterReq(c.zone);
    // Comparing the whole list also catches a duplicate or a wrong message type, not just a
    // missing request.
    EXPECT_EQ(sent == std::vector<MsgTypes>{MSG_EVOLVESTONEZONE_ENTER_REQ}, c.enterSent) << c.scene << " " << c.zone;
    sent.clear();
    mgr.Exit();
    EXPECT_EQ(sent == std::vector<MsgTypes>{MSG_EVOLVESTONEZONE_EXIT_REQ}, c.exitSent) << c.scene << " " << c.zone;
    EXPECT_EQ(mgr.IsInEvolveStoneZone(), c.scene == kQuarry);
  }
  // A report still held decides nothing: back in the town, exit sends nothing.
  Report(1, {311});
  // The loop ended in the quarry, and the report just received still names zone 1 after this move.
  Enter(kTown);
  sent.clear();
  mgr.Exit();
  EXPECT_TRUE(sent.empty());
}

TEST_F(EvolveStoneZoneTest, AReportSetsTheZoneAndItsBeatenNpcsAnUnknownZoneKeepsTheListAndTheExitAnswerClearsBoth) {
  int raised = 0;
  mgr.OnEvolveStoneZoneInfoAction.Add([&raised] { ++raised; });
  Report(1, {311, 312});
  ASSERT_NE(mgr.GetEvolveStoneZoneConfig(), nullptr);
  EXPECT_EQ(mgr.GetEvolveStoneZoneConfig()->SceneId, 3002u);
  EXPECT_EQ(mgr.GetWinNpcIdList(), (std::vector<std::uint32_t>{311, 312}));

  // Zone 77 has no row, so the held config becomes null, while the list shrinks from 311 and 312
  // to 312 and the event is raised a second time.
  Report(77, {312});
  EXPECT_EQ(mgr.GetEvolveStoneZoneConfig(), nullptr);
  EXPECT_EQ(mgr.GetWinNpcIdList(), (std::vector<std::uint32_t>{312}));
  EXPECT_EQ(raised, 2);

  // A report without NPCs empties the list rather than leaving 312 from the report before.
  Report(1, {});
  EXPECT_NE(mgr.GetEvolveStoneZoneConfig(), nullptr);
  EXPECT_TRUE(mgr.GetWinNpcIdList().empty());
  // Fills the list again, so that the exit answer has both a zone and an NPC to clear.
  Report(1, {311});
  ReceiveRecord(MSG_EVOLVESTONEZONE_EXIT_RES, pb::MsgEvolveStoneZoneExitRes());
  EXPECT_EQ(mgr.GetEvolveStoneZoneConfig(), nullptr);
  EXPECT_TRUE(mgr.GetWinNpcIdList().empty());
  EXPECT_EQ(raised, 4);  // the exit answer raises nothing
}

}  // namespace
