/*
 * Tests the auto-walk against the real WalkMgr, stage switching and a small navigation mesh, with
 * a test player in place of the game's. The fixture enters scene 101, builds the mesh and puts the
 * player at (10, 0, 10); Walk then advances the clock and calls AutoWalkMgr::Run until a condition
 * holds. Callbacks are recorded as optional pairs, so a test can tell a callback that was not
 * called from one that reported failure. The managers are singletons shared between tests, which
 * is why set-up and tear-down register and release them in pairs.
 */
#include "world/walk/auto_walk_mgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/stage_test_support.h"
#include "engine/nav/nav_mesh.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

using Result = std::optional<std::pair<bool, bool>>;

// A walk check the test turns on and off.
struct Refuser : ICheckCanWalk {
  bool IsCanWalk() override { return !refuses; }
  bool refuses = false;
};

// The town (101, a convey to the route) and the route (102) in one large area, over a flat mesh
// from (0, 0) to (60, 60) with a wall across x 40..42 from z 0 to 50.
class AutoWalkTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    for (std::int32_t id : {101, 102}) {
      auto scene = std::make_shared<SceneConfig>();
      scene->ID = id;
      SceneConfigMgr::Instance().config.Add(id, scene);
    }
    auto convey = std::make_shared<ConveyConfig>();
    convey->ID = 1;
    convey->SceneId = 101;
    convey->ToScene = 102;
    convey->CenterPosition = {30, 0, 2};
    // The rect spans x 28 to 32 and z 0 to 4 with CenterPosition in its middle, so a walk to the
    // centre brings the player into the convey.
    convey->ConveyRect = engine::Rect(28, 0, 4, 4);
    convey->ToPosition = {10, 0, 8};
    SceneConfigMgr::Instance().config.Find(101)->get()->ConveyCfgMgr.config.Add(1, convey);
    auto area = std::make_shared<LargeAreaConfig>();
    area->LargeAreaId = 1;
    // Both scenes share one large area, so a route between them is sought through conveys and not
    // through area crossings.
    area->SceneId = {101, 102};
    LargeAreaConfigMgr::Instance().config.Add(1, area);

    player = std::make_unique<TestObject>(7, eGOT_Player);
    view = new HopView(player->GetGameObject());
    // The player owns the view from here on; the raw pointer stays only for checking its walking
    // flag.
    player->SetActorView(std::unique_ptr<IActorView>(view));
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    walk.sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    SceneObjectMgr::Instance().Init();
    walk.Init();
    walk.RegCheckCanWalk(&refuser);
    autoWalk.Init();
    ReceiveSceneChange(101, {10, 0, 10});
    // Run does nothing while a stage switch is in progress, so the switch must be over before a
    // test can walk.
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{0, -1, 0}, {60, 0, 60}});
    // The box leaves only the strip from z 50 to 60 open between the two halves of the ground.
    ground.obstacles.push_back({{40, -1, 0}, {42, 3, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    player->SetPosition({10, 0, 10});
  }
  void TearDown() override {
    autoWalk.Release();
    // The refuser is a member of the fixture while WalkMgr outlives it, so it must be taken out
    // before the fixture is destroyed.
    walk.UnRegCheckCanWalk(&refuser);
    walk.Release();
    SceneObjectMgr::Instance().Release();
    engine::NavMesh::Clear();
  }
  // Keeps a reference, so the result variable must outlive the request. It stays empty until the
  // callback runs, which is what lets a test prove that a request was dropped silently.
  AutoWalkMgr::Callback Record(Result& into) {
    return [&into](bool finished, bool fromClick) { into = std::make_pair(finished, fromClick); };
  }
  // Frames of the walk (the modules' order: the stage switch, then the auto-walk).
  int Walk(const std::function<bool()>& done, int limit = 400) {
    int frames = 0;
    // The limit stops a walk that does not arrive from looping forever, so callers check the
    // outcome themselves afterwards. With a condition that is always false, exactly limit frames
    // are run.
    while (!done() && frames < limit) {
      clock.Step();
      autoWalk.Run();
      ++frames;
    }
    return frames;
  }
  // Height is left out; the targets are compared on the ground plane only.
  float DistanceTo(engine::Vector3 p) const {
    const engine::Vector3 at = player->GetPosition();
    return std::hypot(at.x - p.x, at.z - p.z);
  }

  WalkMgr& walk = WalkMgr::Instance();
  AutoWalkMgr& autoWalk = AutoWalkMgr::Instance();
  std::unique_ptr<TestObject> player;
  HopView* view = nullptr;
  std::vector<MsgTypes> sent;
  Refuser refuser;
};

TEST_F(AutoWalkTest, APointInTheSceneIsReachedAroundTheWallAndTheCallbackSaysFinished) {
  Result result;
  int ends = 0;
  autoWalk.OnAutoWalkEndAction.Add([&] { ++ends; });
  autoWalk.WalkToCurScenePosition({50, 0, 10}, Record(result));
  ASSERT_TRUE(autoWalk.IsAutoWalk());
  // A straight walk needs just a start and an end, so more than two corners shows that the path
  // bends.
  EXPECT_GT(autoWalk.GetPath().size(), 2u);  // around the wall's end
  Walk([&] { return result.has_value(); });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, std::make_pair(true, false));
  // A corner counts as reached within 0.2, so 0.3 leaves a little slack.
  EXPECT_LT(DistanceTo({50, 0, 10}), 0.3f);
  EXPECT_FALSE(autoWalk.IsAutoWalk());
  EXPECT_EQ(autoWalk.GetTargetSceneId(), 0);
  EXPECT_FALSE(view->walking);
  // The event is raised after the callback but inside the same Run, so it is already counted when
  // Walk sees the result and stops.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(autoWalk.GetEndReason(), "");
  EXPECT_FALSE(sent.empty());  // the steps were reported
}

// The mesh ends at z 60 and the reach is 20: a target at z 75 is 15 away and moves to the edge,
// while one at z 120 is 60 away and needs the second target.
TEST_F(AutoWalkTest, UnreachableTargetsFallBackToTheNearestMeshPointThenTheSecondTarget) {
  struct Case {
    const char* what;
    engine::Vector3 target;
    engine::Vector3 second;
    std::optional<engine::Vector3> end;  // none: the request fails at once
  };
  const Case cases[] = {
      {"15 units off the mesh: its nearest mesh point", {20, 0, 75}, {}, engine::Vector3{20, 0, 60}},
      {"too far off: the second target", {20, 0, 120}, {5, 0, 30}, engine::Vector3{5, 0, 30}},
      {"too far off without a second target", {20, 0, 120}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has moved the player, and the expected failure text quotes this starting
    // point.
    player->SetPosition({10, 0, 10});
    Result result;
    autoWalk.WalkToCurScenePosition(c.target, Record(result), c.second);
    if (!c.end) {
      // No frame has run yet: the failure is reported from inside the request call.
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(*result, std::make_pair(false, false));
      EXPECT_FALSE(autoWalk.IsAutoWalk());
      EXPECT_EQ(autoWalk.GetEndReason(), "no path on the navigation mesh of scene 101 from (10.0, 0.0, 10.0) to (20.0, 120.0)");
      continue;
    }
    Walk([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::make_pair(true, false));
    EXPECT_LT(DistanceTo(*c.end), 0.8f);
  }
}

TEST_F(AutoWalkTest, ARequestEndsByReplacementCancellingOrAForbiddenWalk) {
  Result first;
  Result second;
  autoWalk.WalkToCurScenePosition({30, 0, 30}, Record(first));
  Walk([] { return false; }, 3);
  autoWalk.WalkToCurScenePosition({10, 0, 40}, Record(second));
  EXPECT_FALSE(first.has_value());  // dropped without a call
  autoWalk.Clear(true);              // the joystick takes over
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, std::make_pair(false, false));
  EXPECT_FALSE(first.has_value());
  // Clear by itself records no reason; that is left to EndEarly.
  EXPECT_EQ(autoWalk.GetEndReason(), "");  // ended by the player, for no fault

  Result third;
  autoWalk.WalkToCurScenePosition({30, 0, 30}, Record(third));
  Walk([] { return false; }, 2);
  // Nothing happens at once. The refusal shows when a step of the walk asks the checks, hence the
  // few frames that follow.
  refuser.refuses = true;  // the next step finds walking forbidden
  Walk([&] { return third.has_value(); }, 3);
  ASSERT_TRUE(third.has_value());
  EXPECT_EQ(*third, std::make_pair(false, false));
  EXPECT_FALSE(view->walking);
  EXPECT_NE(autoWalk.GetEndReason().find("walking is not allowed now ("), std::string::npos) << autoWalk.GetEndReason();
  // Checked apart from the opening bracket, because the demangled name can carry a namespace in
  // front of the type name.
  EXPECT_NE(autoWalk.GetEndReason().find("Refuser)"), std::string::npos) << autoWalk.GetEndReason();
  refuser.refuses = false;

  // A callback that asks for the next walk keeps it.
  Result fourth;
  // Clear empties the old request before it calls this, so the request made inside survives the
  // Clear.
  autoWalk.WalkToCurScenePosition({30, 0, 30}, [&](bool, bool) { autoWalk.WalkToCurScenePosition({12, 0, 12}, Record(fourth)); });
  autoWalk.Clear(true);
  EXPECT_TRUE(autoWalk.IsAutoWalk());
  Walk([&] { return fourth.has_value(); });
  ASSERT_TRUE(fourth.has_value());
  EXPECT_TRUE(fourth->first);
}

TEST_F(AutoWalkTest, AnotherSceneIsReachedThroughTheConveyAfterTheSceneChange) {
  Result result;
  autoWalk.WalkToScenePos(102, {20, 0, 10}, Record(result));
  ASSERT_TRUE(autoWalk.IsAutoWalk());
  Walk([&] { return walk.GetConveyConfig() != nullptr; });
  ASSERT_NE(walk.GetConveyConfig(), nullptr);
  // The extra frames show that standing at the convey neither finishes nor drops the request.
  Walk([] { return false; }, 5);
  EXPECT_FALSE(result.has_value());  // waiting at the convey
  EXPECT_EQ(autoWalk.GetTargetSceneId(), 102);

  // Stands in for the server's answer to the convey, with the position from its ToPosition. The
  // finished switch then triggers planning in scene 102, where the target can be walked to
  // directly.
  ReceiveSceneChange(102, {10, 0, 8});
  Walk([&] { return result.has_value(); });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, std::make_pair(true, false));
  EXPECT_TRUE(walk.IsInSceneId(102));
  EXPECT_LT(DistanceTo({20, 0, 10}), 0.3f);
}

TEST_F(AutoWalkTest, ASceneWithoutARouteOrAnyOtherStageEndsTheRequest) {
  Result result;
  // The fixture's only large area holds 101 and 102, so the lookup for 103 fails and the request
  // ends before any step.
  autoWalk.WalkToScenePos(103, {1, 0, 1}, Record(result));  // in no large area
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, std::make_pair(false, false));
  EXPECT_EQ(autoWalk.GetEndReason(), "scene 103 is in no large area");

  Result login;
  autoWalk.WalkToCurScenePosition({30, 0, 30}, Record(login));
  // Raised by hand, without a real switch. The request lies in the current scene, so any stage
  // switch ends it, whichever stage follows.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Login, eGS_Main);
  ASSERT_TRUE(login.has_value());
  EXPECT_FALSE(login->first);
  EXPECT_EQ(autoWalk.GetEndReason(), "a stage switch ended it");
}

}  // namespace
