/*
 * Drives an ActorView on a test character through walking, riding and failed mounts, and reads the
 * results from the animators' flags. Each clock step is a frame of 0.1 seconds in which the frame
 * driver calls Run, so positions and skateboard times follow from the number of steps. The rides
 * come from the shipped models and table, plus one added row whose model does not exist.
 */
#include "world/actor/actor_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "world/actor/actor_test_support.h"
#include "world/objects/world_test_support.h"

namespace {

// A character whose animator knows every actor parameter, riding the shipped ride models.
class ActorViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A row whose model is not shipped.
    UseContentRides("7\tx\tx\t1\teIR_Green\tno_such_ride\t0\t0\t0\td\td\t0\t0\t0\n");
    npc = std::make_unique<TestNpc>(1, nullptr);
    engine::GameObject* model = engine::GameObject::Create("Model", npc->GetGameObject());
    human = model->AddComponent<engine::Animator>();
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* b : {"IsRun", "IsBike", "IsBikeRun", "IsSkate", "IsSkateRun"}) {
      c->parameters.push_back({b, engine::AnimatorParameterType::Bool});
    }
    c->parameters.push_back({"Time", engine::AnimatorParameterType::Float});
    c->parameters.push_back({"FishStart", engine::AnimatorParameterType::Trigger});
    human->SetController(c);
    // Built after the model, because the constructor looks the animator up once.
    view = std::make_unique<ActorView>(*npc);
    engine::FrameDriver::Instance().update.Add([this] { view->Run(); });
  }
  void TearDown() override { ClearContentRides(); }

  // The character's true flags, in a fixed order.
  std::string Flags() const {
    std::string s;
    for (const char* b : {"IsRun", "IsBike", "IsBikeRun", "IsSkate", "IsSkateRun"}) {
      if (human->GetBool(b)) s += std::string(s.empty() ? "" : " ") + b;
    }
    return s;
  }
  // Valid only while a ride is mounted, since GetActorRide returns null on foot.
  engine::Animator* Ride() const { return view->GetActorRide()->GetRideAnimator(); }

  std::unique_ptr<TestNpc> npc;
  engine::Animator* human = nullptr;
  std::unique_ptr<ActorView> view;
  engine::ManualClock clock{0.1f};
};

TEST_F(ActorViewTest, WalkingSetsIsRunOnceAndArrivalClearsIt) {
  view->MoveTo({3, 0, 0});
  EXPECT_TRUE(view->IsAnimState(eAS_Walk));
  EXPECT_EQ(Flags(), "IsRun");
  // Changing the flag by hand makes a second write visible: were MoveTo to set IsRun again, the
  // next check would find it.
  human->SetBool("IsRun", false);
  view->MoveTo({4, 0, 0});  // a new target while walking changes only the target
  EXPECT_EQ(Flags(), "");
  human->SetBool("IsRun", true);
  clock.StepFrames(3);  // 5.5 a second: 0.55 a frame
  EXPECT_NEAR(npc->GetPosition().x, 1.65f, 1e-4f);
  // Thirteen frames of 0.55 would reach 7.15, past the target at 4, so going idle shows that
  // arrival ended the walk.
  clock.StepFrames(10);
  EXPECT_TRUE(view->IsAnimState(eAS_Idle));
  EXPECT_EQ(Flags(), "");
  EXPECT_GT(npc->GetPosition().x, 4.0f - IMove::kArriveDistance);
}

// The gap of 0.5 counts as arrival, so Run stops before it takes a step and x stays exactly 2.
TEST_F(ActorViewTest, ATargetAlreadyReachedStopsAtTheNextFrame) {
  npc->SetPosition({2, 0, 0});
  view->MoveTo({2.5f, 0, 0});
  clock.Step();
  EXPECT_TRUE(view->IsAnimState(eAS_Idle));
  EXPECT_EQ(npc->GetPosition().x, 2.0f);
}

TEST_F(ActorViewTest, ABikeSeatsTheRiderAndRunsBothAnimators) {
  view->MoveTo({30, 0, 0});
  view->RideBike(1);
  // RideBike stops the walk first, so the bike's run flag appears only after the next MoveTo.
  EXPECT_TRUE(view->IsAnimState(eAS_Idle));
  ASSERT_NE(view->GetActorRide(), nullptr);
  engine::GameObject* bike = view->GetActorRide()->GetBikeGO();
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->transform()->parent(), human->gameObject()->transform());
  ASSERT_NE(Ride(), nullptr);
  EXPECT_EQ(Flags(), "IsBike");
  view->MoveTo({30, 0, 0});
  EXPECT_EQ(Flags(), "IsBike IsBikeRun");
  EXPECT_TRUE(Ride()->GetBool("IsBikeRun"));
  view->Stop();
  EXPECT_EQ(Flags(), "IsBike");
  EXPECT_FALSE(Ride()->GetBool("IsBikeRun"));
  EXPECT_EQ(view->GetRideCfgId(), 1u);
}

TEST_F(ActorViewTest, ASkateboardTimeRunsAtTwiceTheMovingTimeAndResetsOnArrival) {
  view->RideBike(2);
  ASSERT_NE(view->GetActorRide(), nullptr);
  EXPECT_EQ(Flags(), "IsSkate");
  view->MoveTo({100, 0, 0});
  EXPECT_EQ(Flags(), "IsSkate IsSkateRun");
  clock.StepFrames(15);
  // Fifteen frames of 0.1 seconds make 1.5 seconds of moving, and twice that is 3.
  EXPECT_NEAR(human->GetFloat("Time"), 3.0f, 1e-4f);
  EXPECT_NEAR(Ride()->GetFloat("Time"), 3.0f, 1e-4f);
  // Aiming at the object's own place makes the next frame an arrival.
  view->MoveTo({npc->GetPosition().x, 0, 0});
  clock.Step();
  EXPECT_TRUE(view->IsAnimState(eAS_Idle));
  EXPECT_EQ(human->GetFloat("Time"), 0.0f);
  EXPECT_EQ(Ride()->GetFloat("Time"), 0.0f);
  EXPECT_EQ(Flags(), "IsSkate");
}

TEST_F(ActorViewTest, DismountingWhileWalkingResetsEveryRideFlagAndDropsTheModel) {
  for (std::uint32_t id : {1u, 2u}) {
    SCOPED_TRACE(id);
    view->RideBike(id);
    // Walking on the ride first gives its run flags, and the skateboard's time, a value that
    // dismounting must clear.
    view->MoveTo({100, 0, 0});
    clock.StepFrames(5);
    engine::ObjectRef<engine::GameObject> model = view->GetActorRide()->GetBikeGO();
    view->RideBike(0);
    EXPECT_TRUE(view->IsAnimState(eAS_Idle));
    EXPECT_EQ(view->GetActorRide(), nullptr);
    EXPECT_EQ(view->GetRideCfgId(), 0u);
    EXPECT_EQ(Flags(), "");
    EXPECT_EQ(human->GetFloat("Time"), 0.0f);
    // Destruction takes effect by the next frame, so the reference is read only after a step.
    clock.Step();
    EXPECT_EQ(model.Get(), nullptr);
    view->MoveTo({100, 0, 0});  // on foot again
    EXPECT_EQ(Flags(), "IsRun");
    view->Stop();
  }
}

TEST_F(ActorViewTest, AMissingRowOrModelLeavesTheRiderOnFootAndAValidIdMountsAfterwards) {
  // Id 7 has a row but no model, and id 99 has no row; both must end the same way.
  for (std::uint32_t id : {7u, 99u}) {
    SCOPED_TRACE(id);
    view->RideBike(id);
    EXPECT_EQ(view->GetActorRide(), nullptr);
    EXPECT_EQ(view->GetRideCfgId(), 0u);
    EXPECT_EQ(human->gameObject()->transform()->childCount(), 0);
    view->MoveTo({100, 0, 0});
    EXPECT_EQ(Flags(), "IsRun");
    view->Stop();
  }
  view->RideBike(1);
  ASSERT_NE(view->GetActorRide(), nullptr);
  EXPECT_EQ(Flags(), "IsBike");
}

TEST_F(ActorViewTest, TheSameIdAgainRebuildsTheRideAndItsModel) {
  view->RideBike(1);
  engine::ObjectRef<engine::GameObject> first = view->GetActorRide()->GetBikeGO();
  view->RideBike(1);
  ASSERT_NE(view->GetActorRide(), nullptr);
  EXPECT_NE(view->GetActorRide()->GetBikeGO(), first.Get());
  EXPECT_EQ(Flags(), "IsBike");
  // The old model is gone by the next frame, and only then must the rider have a single child.
  clock.Step();
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(human->gameObject()->transform()->childCount(), 1);
}

TEST_F(ActorViewTest, TriggersReachTheCharacterAndAnObjectWithoutAnimatorOnlyChangesState) {
  view->Trigger("FishStart");
  EXPECT_TRUE(human->GetBool("FishStart"));
  TestObject bare(9, eGOT_ScenePet);
  ActorView plain(bare);
  EXPECT_EQ(plain.GetAnimator(), nullptr);
  plain.MoveTo({1, 0, 0});
  plain.RideBike(1);
  // MoveTo had entered the walk state; RideBike calls Stop before anything else, so idle holds
  // whether or not a ride is mounted.
  EXPECT_TRUE(plain.IsAnimState(eAS_Idle));
  plain.Trigger("FishStart");
}

}  // namespace
