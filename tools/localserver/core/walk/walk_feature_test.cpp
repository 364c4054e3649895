#include "tools/localserver/core/walk/walk_feature.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "proto/gm_command.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/server/server_clock.h"
#include "tools/localserver/core/walk/scene_ground.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

TEST(WalkFeatureTest, AConveyCarriesTheRoleToTheNextSceneAndThePositionIsStored) {
  // Made before the server, so removed after it.
  engine::log::Capture log;
  LocalServerHarness harness;
  auto walker = harness.NewClient();
  ASSERT_TRUE(walker->Play("device-walker", "Walker"));
  const auto first = walker->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cursceneid(), 0u);
  EXPECT_EQ(first->nextsceneid(), 101u);
  EXPECT_FLOAT_EQ(first->x(), 12.0f);

  walker->ReportWalk(101, 20, 0, 4);
  const auto steps = walker->WaitFor<pb::MsgWalkInfoSync>(MSG_WALK_INFO_SYNC);
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->walkstep(), 4u);
  // Into the town's convey to the route.
  walker->ReportWalk(101, 30, 0, 0);
  const auto change = walker->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->cursceneid(), 101u);
  EXPECT_EQ(change->nextsceneid(), 102u);
  EXPECT_FLOAT_EQ(change->x(), 10.0f);
  EXPECT_FLOAT_EQ(change->z(), 8.0f);
  // A late report for the old scene moves nothing; one with steps adds to the total.
  walker->ReportWalk(101, 1, 1, 9);
  walker->ReportWalk(102, 10, 12, 3);
  const auto more = walker->WaitFor<pb::MsgWalkInfoSync>(MSG_WALK_INFO_SYNC);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->walkstep(), 7u);
  // The late report raced the move, and is dropped as such; once a report of the new scene shows
  // the client followed, a report of the old one is a fault again.
  EXPECT_TRUE(log.Contains("for scene 101 dropped: sent before the move to scene 102 reached the client"));
  EXPECT_FALSE(log.Contains("dropped: the role is in scene 102"));
  walker->ReportWalk(101, 1, 1, 0);
  walker->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
  ASSERT_TRUE(walker->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
  EXPECT_TRUE(log.Contains("for scene 101 dropped: the role is in scene 102"));
  walker->Close();

  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-walker", "Walker"));
  const auto back = again->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), 102u);
  EXPECT_FLOAT_EQ(back->x(), 10.0f);
  EXPECT_FLOAT_EQ(back->z(), 12.0f);
}

// A role in the town (12, 0, 10) whose server clock stands still but for the seconds a test counts.
class WalkBoundTest : public ::testing::Test {
 public:
  WalkBoundTest()
      : harness([](LocalServerOptions& o) {
          o.secondTimer = false;
          o.clockSource = [start = UnixNow()] { return start; };
          o.entryGiftGold = 0;
        }) {}
  void SetUp() override {
    client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-walker", "Walker"));
    ASSERT_TRUE(client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  }
  void Report(std::uint32_t scene, float x, float z, std::uint32_t steps) {
    pb::WalkReq walk;
    walk.set_sceneid(scene);
    walk.set_x(x);
    walk.set_y(0);
    walk.set_z(z);
    walk.set_areaid(0);
    walk.set_stepnumber(steps);
    client->Send(MSG_WALK_REQ, walk);
  }
  // Waits until the server has handled everything sent before.
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  engine::Vector3 Stored() {
    const auto role = harness.Server().Roles().FindRole(client->LastCredentials()->accountId, 1);
    return role ? engine::Vector3(role->x, role->y, role->z) : engine::Vector3(-1, -1, -1);
  }
  void Seconds(std::int64_t n) { harness.Server().Clock().Shift(n); }
  // Walks there from where the server holds the role, as the client does.
  void WalkTo(float x, float z) {
    RoundTrip();
    client->StandsAt(101, Stored());
    client->ReportWalk(101, x, z);
    RoundTrip();
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
};

TEST_F(WalkBoundTest, AMoveFasterThanTheRolesSpeedIsRefusedAndTheRoleStaysWhereItWas) {
  // Speed 5: 5 units in one second is a walk; 48 units in 3 s is not, nor is a run of small
  // jumps that together outrun the clock.
  Seconds(1);
  Report(101, 17, 10, 0);
  RoundTrip();
  EXPECT_FLOAT_EQ(Stored().x, 17.0f);
  Seconds(3);
  Report(101, 17, 58, 0);
  const auto back = client->WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
  ASSERT_TRUE(back) << "the refused report puts the role back";
  EXPECT_FLOAT_EQ(back->x(), 17.0f);
  EXPECT_FLOAT_EQ(back->z(), 10.0f);
  RoundTrip();
  EXPECT_FLOAT_EQ(Stored().z, 10.0f);
  for (int i = 1; i <= 8; ++i) Report(101, 17, 10 + 4.0f * i, 0);
  RoundTrip();
  EXPECT_LT(Stored().z, 10 + 4.0f * 8) << "small jumps without the time to walk them";
  EXPECT_GT(client->Unread(MSG_WALK_BROCAST), 0u);
  // Standing still banks no time: ten seconds later the place is still too far for one report,
  const float before = Stored().z;
  Seconds(10);
  Report(101, 17, 70, 0);
  RoundTrip();
  EXPECT_FLOAT_EQ(Stored().z, before);
  // and walking there reaches it.
  WalkTo(17, 70);
  EXPECT_FLOAT_EQ(Stored().z, 70.0f);
}

// Along the open ground south of the shop, each case a run of reports, each after the seconds
// given, a walk of the given units from the last: speed 5, two seconds carried at most, the
// clock's second and a unit of slack.
TEST_F(WalkBoundTest, AWalkIsTakenReportByReportAtTheRolesSpeedAndStandingStillBanksNoLongStep) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, float>> reports;
    bool taken;
  };
  const Case cases[] = {
      {"a step after standing still 30 s", {{30, 5}}, true},
      {"the carried seconds and the clock's second after standing still 30 s", {{30, 15}}, true},
      {"a little more than those after standing still 30 s", {{30, 17}}, false},
      {"eight seconds of walking in one report after standing still 30 s", {{30, 40}}, false},
      {"a walk at speed, a report a second", std::vector<std::pair<int, float>>(12, {1, 5.0f}), true},
      {"a walk whose reports straddle the clock's seconds", {{1, 5}, {0, 5}, {2, 5}, {0, 5}, {2, 5}, {1, 5}}, true},
      {"reports faster than the clock", std::vector<std::pair<int, float>>(5, {0, 5.0f}), false},
      {"after a refusal, walking on at speed", std::vector<std::pair<int, float>>(4, {1, 5.0f}), true},
  };
  WalkTo(12, 5);
  float x = Stored().x;
  float dir = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client->Forget();
    float to = x;
    for (const auto& [seconds, units] : c.reports) {
      if (to + dir * units > 95.0f || to + dir * units < 5.0f) dir = -dir;
      to += dir * units;
      Seconds(seconds);
      Report(101, to, 5, 0);
      RoundTrip();
    }
    if (c.taken) {
      EXPECT_FLOAT_EQ(Stored().x, to);
      EXPECT_EQ(client->Unread(MSG_WALK_BROCAST), 0u);
    } else {
      EXPECT_NE(Stored().x, to);
      EXPECT_GT(client->Unread(MSG_WALK_BROCAST), 0u) << "the refused report puts the role back";
    }
    EXPECT_FLOAT_EQ(Stored().z, 5.0f);
    x = Stored().x;
  }
}

// Reports sent back to back share one slack: after standing still, sixty small jumps within one
// second carry the role no farther than its carried seconds, the clock's second and one slack
// together; the slack comes back with the time the role then waits.
TEST_F(WalkBoundTest, ReportsBackToBackShareOneSlack) {
  WalkTo(12, 5);
  const float from = Stored().x;
  Seconds(30);
  for (int i = 1; i <= 60; ++i) Report(101, from + 0.95f * static_cast<float>(i), 5, 0);
  RoundTrip();
  const float speed = harness.Server().Options().moveSpeed;
  const float walked = Stored().x - from;
  EXPECT_LE(walked, speed * (kWalkCreditSeconds + kWalkClockSeconds) + kWalkSlack);
  EXPECT_GE(walked, speed * (kWalkCreditSeconds + kWalkClockSeconds)) << "the allowance itself is taken";
  EXPECT_GT(client->Unread(MSG_WALK_BROCAST), 0u);
  // A second later a walk at speed is taken again.
  client->Forget();
  const float at = Stored().x;
  Seconds(1);
  Report(101, at + speed, 5, 0);
  RoundTrip();
  EXPECT_FLOAT_EQ(Stored().x, at + speed);
  EXPECT_EQ(client->Unread(MSG_WALK_BROCAST), 0u);
}

// The town's ground is the 100 by 100 floor of its scene file, less its houses and fountain: from
// open ground a step away, a report off it or inside an obstacle is refused, and one on the
// floor's very edge passes.
TEST_F(WalkBoundTest, AReportOffTheScenesWalkableGroundIsRefused) {
  struct Case {
    const char* what;
    float nearX, nearZ, x, z;
    bool stands;
  };
  const Case cases[] = {
      {"past the floor's east edge", 99.0f, 3.0f, 104.0f, 3.0f, false},
      {"in the fountain", 50.0f, 46.0f, 50.0f, 50.0f, false},
      {"the floor's edge", 99.0f, 10.0f, 100.3f, 10.0f, true},
      {"open ground by the fountain", 50.0f, 58.0f, 50.0f, 55.0f, true},
      {"below the floor", 12.0f, 2.0f, 12.0f, -3.0f, false},
      {"inside the home's walls", 14.0f, 15.0f, 14.0f, 20.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkTo(c.nearX, c.nearZ);
    const engine::Vector3 before = Stored();
    ASSERT_FLOAT_EQ(before.x, c.nearX);
    ASSERT_FLOAT_EQ(before.z, c.nearZ);
    Seconds(1);
    client->Forget();
    Report(101, c.x, c.z, 0);
    RoundTrip();
    if (c.stands) {
      EXPECT_FLOAT_EQ(Stored().x, c.x);
      EXPECT_FLOAT_EQ(Stored().z, c.z);
      EXPECT_FALSE(client->Answered(MSG_WALK_BROCAST));
    } else {
      EXPECT_FLOAT_EQ(Stored().x, before.x);
      EXPECT_FLOAT_EQ(Stored().z, before.z);
      const auto back = client->WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
      ASSERT_TRUE(back) << "the refused report puts the role back";
      EXPECT_FLOAT_EQ(back->x(), before.x);
    }
  }
}

// Three reports a second apart, 9 units each: faster than the walking speed, within the fight
// screen's speed-up that the rune tower's walks between its battles keep.
TEST(WalkFeatureTest, TheRuneTowersWalksMayKeepTheBattlesSpeedUp) {
  struct Case {
    const char* what;
    std::uint32_t scene;
    float x, z, dx, dz;
    bool thirdTaken;
  };
  const Case cases[] = {{"the town", 101, 12, 10, 9, 0, false}, {"the rune tower", 3000, 0, 8, 0, -9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalServerHarness harness([&c](LocalServerOptions& o) {
      o.secondTimer = false;
      o.clockSource = [start = UnixNow()] { return start; };
      o.startSceneId = c.scene;
      o.startX = c.x;
      o.startZ = c.z;
    });
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-walker", "Walker"));
    ASSERT_TRUE(client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
    float x = c.x, z = c.z;
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(client->RoundTrip());
      harness.Server().Clock().Shift(1);
      pb::WalkReq walk;
      walk.set_sceneid(c.scene);
      walk.set_x(x + c.dx);
      walk.set_z(z + c.dz);
      client->Send(MSG_WALK_REQ, walk);
      ASSERT_TRUE(client->RoundTrip());
      const auto role = harness.Server().Roles().FindRole(client->LastCredentials()->accountId, 1);
      ASSERT_TRUE(role);
      if (i < 3 || c.thirdTaken) {
        x += c.dx;
        z += c.dz;
      }
      EXPECT_FLOAT_EQ(role->x, x) << "report " << i;
      EXPECT_FLOAT_EQ(role->z, z) << "report " << i;
    }
  }
}

TEST(SceneGroundTest, TheGroundIsTheFloorsLessTheObstaclesWithPositionsAddedDownTheTree) {
  const auto ground = SceneGround::Parse(R"({"roots": [{"name": "S", "position": [10, 0, 0], "children": [
      {"name": "Ground", "position": [10, 0, 10], "components": [{"type": "NavWalkable", "fields": {"size": [20, 0, 20]}}]},
      {"name": "Rock", "position": [15, 1, 15], "components": [{"type": "NavObstacle", "fields": {"size": [4, 2, 4]}}]}]}]})");
  ASSERT_TRUE(ground);
  ASSERT_EQ(ground->floors.size(), 1u);
  EXPECT_FLOAT_EQ(ground->floors[0].minX, 10.0f);
  EXPECT_FLOAT_EQ(ground->floors[0].maxX, 30.0f);
  EXPECT_FLOAT_EQ(ground->floors[0].minZ, 0.0f);
  ASSERT_EQ(ground->obstacles.size(), 1u);
  EXPECT_FLOAT_EQ(ground->obstacles[0].minX, 23.0f);
  EXPECT_FALSE(SceneGround::Parse(R"({"roots": [{"name": "Empty"}]})")) << "no floor, no ground known";
  EXPECT_FALSE(SceneGround::Parse("not a scene"));
}

TEST_F(WalkBoundTest, AReportAddsNoMoreStepsThanItsTimeAllows) {
  Seconds(4);
  Report(101, 12, 12, 4000000000u);
  const auto sync = client->WaitFor<pb::MsgWalkInfoSync>(MSG_WALK_INFO_SYNC);
  ASSERT_TRUE(sync);
  // Two seconds carried however long the wait, and the clock's second: at most 2.5 steps a second.
  EXPECT_EQ(sync->walkstep(), 8u);
  Seconds(2);
  Report(101, 12, 14, 5);
  const auto more = client->WaitFor<pb::MsgWalkInfoSync>(MSG_WALK_INFO_SYNC);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->walkstep(), 13u);
}

TEST_F(WalkBoundTest, TheFlySceneRequestTakesTheMapFlysRules) {
  pb::MsgWalkForceConveyReq convey;
  convey.set_conveyid(1);  // leads to another scene: not a same-scene convey
  client->Send(MSG_WALK_FORCE_CONVEY_REQ, convey);
  struct Case {
    std::uint32_t type, quest, scene;
    const char* why;
  };
  const Case refused[] = {
      {1, 3, 102, "the path's map is not open yet"},
      {1, 3, 3002, "the quarry is on no map"},
      {1, 3, 101, "the role is in the town"},
      {2, 0, 0, "the egg place has no scene row here"},
      {0, 3, 102, "no such fly type"},
      {3, 3, 102, "no such fly type"},
  };
  for (const Case& c : refused) {
    pb::MsgWalkFlySceneReq fly;
    fly.set_flytype(c.type);
    fly.set_param1(c.quest);
    fly.set_param2(c.scene);
    client->Send(MSG_WALK_FLYSCENE_REQ, fly);
  }
  RoundTrip();
  EXPECT_EQ(client->Unread(MSG_SCENE_CHANGE), 0u);
  // Each refusal answered with its empty reply; the convey's names convey 0.
  EXPECT_EQ(client->Unread(MSG_WALK_FLYSCENE_RES), std::size(refused));
  const auto stays = client->WaitFor<pb::MsgWalkForceConveyRes>(MSG_WALK_FORCE_CONVEY_RES);
  ASSERT_TRUE(stays);
  EXPECT_EQ(stays->conveyid(), 0u);
  // Walked to the path (which opens its map) and back, the role may fly there.
  client->ReportWalk(101, 30, 0);
  ASSERT_TRUE(client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  client->ReportWalk(102, 5, 5);
  const auto home = client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(home);
  ASSERT_EQ(home->nextsceneid(), 101u);
  pb::MsgWalkFlySceneReq side;
  side.set_flytype(1);
  side.set_param1(3);
  side.set_param2(102);
  client->Send(MSG_WALK_FLYSCENE_REQ, side);
  const auto change = client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->nextsceneid(), 102u);
  EXPECT_FLOAT_EQ(change->x(), 6.0f);
  RoundTrip();
  EXPECT_EQ(client->Unread(MSG_SCENE_CHANGE), 0u) << "one fly only";
}

TEST(WalkFeatureTest, ThePetAreaOfAPlaceIsTheFirstOfItsSceneWhosePolygonHoldsIt) {
  LocalServerHarness harness;
  ServerContext& ctx = harness.Server().Context();
  EXPECT_EQ(PetAreaAt(ctx, 102, {40, 0, 30}), 1u);
  EXPECT_EQ(PetAreaAt(ctx, 102, {70, 0, 25}), 2u);
  EXPECT_EQ(PetAreaAt(ctx, 102, {10, 0, 8}), 0u);
  EXPECT_EQ(PetAreaAt(ctx, 101, {40, 0, 30}), 0u) << "another scene's areas";
}

TEST(WalkFeatureTest, AnEndedGameConnectionLeavesOneLineSayingWhatItsRoleWasDoing) {
  // Made before the server and so removed after it: the server's thread logs the watcher's end
  // while the test tears down.
  engine::log::Capture log;
  LocalServerHarness harness;
  auto watcher = harness.NewClient();
  ASSERT_TRUE(watcher->Play("device-watcher", "Watcher"));
  const auto waitFor = [&](const std::string& text) {
    for (int i = 0; i < 50 && !log.Contains(text); ++i) {
      watcher->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
      (void)watcher->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    }
    return log.Contains(text);
  };
  auto walker = harness.NewClient();
  ASSERT_TRUE(walker->Play("device-walker", "Walker"));
  walker->Close();
  EXPECT_TRUE(waitFor("game connection of role 2 (Walker) ended in the world, scene 101 at (12.0, 10.0)"));
  auto fighter = harness.NewClient();
  ASSERT_TRUE(fighter->Play("device-fighter", "Fighter"));
  pb::GMCommandMsg gm;
  gm.set_gmcommand("addpet 4 5");
  fighter->Send(MSG_GM_COMMAND, gm);
  gm.set_gmcommand("fight wild 14 3");
  fighter->Send(MSG_GM_COMMAND, gm);
  ASSERT_TRUE(fighter->WaitForFrame(MSG_FIGHT_BEGIN));
  fighter->Close();
  EXPECT_TRUE(waitFor("game connection of role 3 (Fighter) ended in a battle, round 1, in scene 101"));
  std::size_t lines = 0;
  for (const std::string& line : log.Lines()) lines += line.find("game connection of role") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 2u);
}

}  // namespace
