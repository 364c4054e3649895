/*
 * Plays animations through an actor on a hand-built model and watches when the finish action runs.
 * The fixture loads a species row, names the body child after it and gives the body an animator
 * with its own clip and triggers. The tests step the fixture's clock frame by frame, so the moment
 * of the finish follows from the clip's length rather than from real time.
 */
#include "battle/object/pet_actor.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config_test_support.h"
#include "engine/core/transform.h"
#include "pet/view/pet_view_test_support.h"

namespace {

class PetActorTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    using C = pet_config_test::Cells;
    // ID 1 is the species the tests pass to the actor, and ResourceName must match the body
    // child's name below, or the actor finds no animator.
    ConfigUtility::FilleConfig<int32_t, PetConfig>(pet_config_test::PetText({C{{"ID", "1"}, {"ResourceName", "m_emberkit"}}}),
                                                   PetConfigMgr::Instance().config, "pet");
    model = engine::GameObject::Create("Model");
    engine::GameObject* body = engine::GameObject::Create("m_emberkit", model);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->animationClips.push_back({"Die", 0.75f, false, {}});
    controller->parameters = {{"Enter", engine::AnimatorParameterType::Trigger}, {"Die", engine::AnimatorParameterType::Trigger}};
    animator = body->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }

  engine::GameObject* model = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(PetActorTest, FinishComesAfterTheClipLength) {
  PetActor actor(model, 1);
  ASSERT_EQ(actor.GetAnimator(), animator);
  int finished = 0;
  actor.Trigger(ePetAnimationType::ePAT_Die, [&] { ++finished; });
  EXPECT_TRUE(animator->GetBool("Die"));
  // Seven frames make 0.7 s, short of the clip's 0.75 s; two more make 0.9 s, past it.
  clock.StepFrames(7, 0.1f);
  EXPECT_EQ(finished, 0);
  clock.StepFrames(2, 0.1f);
  EXPECT_EQ(finished, 1);
  // Another second shows that the action isn't called again.
  clock.StepFrames(10, 0.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(PetActorTest, WithoutAnAnimatorTheFinishComesAtOnce) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  PetActor actor(bare, 1);
  EXPECT_EQ(actor.GetAnimator(), nullptr);
  int finished = 0;
  actor.Trigger(ePetAnimationType::ePAT_Enter, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  actor.Trigger(ePetAnimationType::ePAT_Enter);  // nothing to play on
  actor.Pause();
}

TEST_F(PetActorTest, TriggerWithoutActionAndPause) {
  PetActor actor(model, 1);
  actor.Trigger(ePetAnimationType::ePAT_Enter);
  EXPECT_TRUE(animator->GetBool("Enter"));
  actor.Trigger(ePetAnimationType::ePAT_Die, nullptr);  // an animator but no action: nothing is played
  EXPECT_FALSE(animator->GetBool("Die"));
  actor.Pause();
  EXPECT_FALSE(animator->enabled());
  actor.Resume();
  EXPECT_TRUE(animator->enabled());
}

}  // namespace
