/*
 * Checks the shared walk rules through NpcMove on a bare test object, then the move commands that
 * drive an actor view. The walk tests place the object and read its position back. The command
 * tests use a fake view that records its calls and whose animation state is set by hand, so
 * walking and arrival need no real movement.
 */
#include "world/objects/i_move.h"

#include <gtest/gtest.h>

#include "world/objects/object_command_move.h"
#include "world/objects/world_test_support.h"

namespace {

TEST(IMove, ArrivalIsBelowPointEightHorizontallyAtAnyHeight) {
  TestObject o(1, eGOT_Npc);
  NpcMove move(&o);
  const struct {
    float dx;
    float dy;
    bool arrived;
  } cases[] = {{0.79f, 0.0f, true}, {0.79f, 30.0f, true}, {0.79f, -30.0f, true}, {0.8f, 0.0f, false}, {0.81f, 0.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
    // The object stands dx from the target's x of 10, while dy raises or lowers the target only.
    // The 0.8 case pins the limit itself as not yet arrived.
    o.SetPosition({10.0f + c.dx, 0.0f, 0.0f});
    move.SetTargetPosition({10.0f, c.dy, 0.0f});
    EXPECT_EQ(move.IsReachTargetPos(), c.arrived);
  }
}

TEST(IMove, StepIsRoundedToTwoDecimalsAndNotShortenedNearTheTarget) {
  TestObject o(1, eGOT_Npc);
  NpcMove move(&o);
  move.SetTargetPosition({5, 0, 0});
  move.Move(0.123f);
  EXPECT_NEAR(o.GetPosition().x, 0.12f, 1e-6f);
  move.Move(0.004f);  // rounds to no step
  EXPECT_NEAR(o.GetPosition().x, 0.12f, 1e-6f);
  o.SetPosition({4.9f, 0, 0});
  // Only 0.1 is left to the target, yet the whole step of 1.0 is taken: 4.9 + 1.0 = 5.9.
  move.Move(1.0f);
  EXPECT_NEAR(o.GetPosition().x, 5.9f, 1e-5f);  // past the target by less than a step
  o.SetPosition({5, 0, 0});
  move.Move(1.0f);  // no direction at the target
  EXPECT_EQ(o.GetPosition(), (engine::Vector3{5, 0, 0}));
}

TEST(IMove, StepFollowsTheFullDirectionHeightIncluded) {
  TestObject o(1, eGOT_Npc);
  NpcMove move(&o);
  // The direction (3, 4, 0) has length 5, so a step of 1 gives 3/5 = 0.6 in x and 4/5 = 0.8 in y.
  move.SetTargetPosition({3, 4, 0});
  move.Move(1.0f);
  EXPECT_NEAR(o.GetPosition().x, 0.6f, 1e-6f);
  EXPECT_NEAR(o.GetPosition().y, 0.8f, 1e-6f);
}

TEST(IMove, CreateMovePicksByClass) {
  // A null row is enough here, as CreateMove looks at the class and never reads the config.
  TestNpc npc(1, nullptr);
  TestObject pet(2, eGOT_ScenePet);
  TestObject drop(3, eGOT_DropItem);
  TestObject claimsNpc(4, eGOT_Npc);  // the kind alone does not make an NPC
  EXPECT_NE(dynamic_cast<NpcMove*>(IMove::CreateMove(&npc).get()), nullptr);
  EXPECT_EQ(IMove::CreateMove(&pet), nullptr);
  EXPECT_EQ(IMove::CreateMove(&drop), nullptr);
  EXPECT_EQ(IMove::CreateMove(&claimsNpc), nullptr);
  EXPECT_EQ(IMove::CreateMove(nullptr), nullptr);
}

class MoveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object.Init();  // the queue; no factory is installed, so the view comes next
    object.SetActorView(std::make_unique<FakeActorView>());
    // The object takes ownership of the view, so the fixture keeps only a plain pointer for
    // inspecting it.
    view = static_cast<FakeActorView*>(object.GetActorView());
  }
  TestObject object{1, eGOT_Npc};
  FakeActorView* view = nullptr;
};

TEST_F(MoveCommandTest, MoveRunsWhileEitherWalkingStateHolds) {
  auto* queue = object.GetCommandMgr();
  queue->Push(std::make_unique<ObjectCommandMove>(&object, engine::Vector3{4, 0, 4}));
  queue->Run();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"MoveTo"}));
  EXPECT_EQ(view->target, (engine::Vector3{4, 0, 4}));
  EXPECT_TRUE(queue->hasCommand());
  // Going from walk to run must not count as arriving, so the command has to stay queued.
  view->state = eAS_Run;
  queue->Run();
  EXPECT_TRUE(queue->hasCommand());
  view->state = eAS_Idle;  // arrived
  queue->Run();
  EXPECT_FALSE(queue->hasCommand());
}

TEST_F(MoveCommandTest, CancelStopsOnlyAWalk) {
  // Idle and fishing stand for the states that a cancelled move must leave alone.
  for (eAnimState state : {eAS_Walk, eAS_Run, eAS_Idle, eAS_Fish}) {
    SCOPED_TRACE(state);
    view->calls.clear();
    view->state = state;
    ObjectCommandMove move(&object, {1, 0, 1});
    move.Cancel();
    const bool walking = state == eAS_Walk || state == eAS_Run;
    EXPECT_EQ(view->calls.size(), walking ? 1u : 0u);
  }
}

TEST_F(MoveCommandTest, StopMoveStopsAndEndsAtOnce) {
  auto* queue = object.GetCommandMgr();
  view->state = eAS_Walk;
  queue->Push(std::make_unique<ObjectCommandStopMove>(&object));
  queue->Run();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"Stop"}));
  EXPECT_FALSE(queue->hasCommand());
}

TEST(MoveCommand, WithoutAnActorViewAMoveEndsAtOnce) {
  TestObject drop(1, eGOT_DropItem);
  // The command is driven by hand, without a queue, so each of its three calls meets the missing
  // view.
  ObjectCommandMove move(&drop, {1, 0, 1});
  move.Start();
  EXPECT_TRUE(move.Run());
  // Passes by not crashing: with no view, Cancel must not reach for Stop.
  move.Cancel();
}

}  // namespace
