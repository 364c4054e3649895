#include "tools/localserver/core/walk/walk_feature.h"

#include <gtest/gtest.h>

#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

TEST(WalkFeatureTest, AConveyCarriesTheRoleToTheNextSceneAndThePositionIsStored) {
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

TEST(WalkFeatureTest, FlightsAndSameSceneConveysNeedTheirRows) {
  LocalServerHarness harness;
  auto flyer = harness.NewClient();
  ASSERT_TRUE(flyer->Play("device-flyer", "Flyer"));
  ASSERT_TRUE(flyer->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  pb::MsgWalkForceConveyReq convey;
  convey.set_conveyid(1);  // leads to another scene: not a same-scene convey
  flyer->Send(MSG_WALK_FORCE_CONVEY_REQ, convey);
  pb::MsgWalkFlySceneReq egg;
  egg.set_flytype(2);  // the egg place has no scene row here
  flyer->Send(MSG_WALK_FLYSCENE_REQ, egg);
  pb::MsgWalkFlySceneReq quest;
  quest.set_flytype(1);
  quest.set_param1(1);
  quest.set_param2(102);
  flyer->Send(MSG_WALK_FLYSCENE_REQ, quest);
  const auto change = flyer->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->nextsceneid(), 102u);
  EXPECT_FLOAT_EQ(change->x(), 6.0f);
  flyer->Pump();
  EXPECT_EQ(flyer->Unread(MSG_WALK_FORCE_CONVEY_RES), 0u);
}

}  // namespace
