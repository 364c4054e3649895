/*
 * Drives the follow view by hand and compares the triggers set on a real animator with the motion
 * states told to a recording pet. Two species rows, one that walks and one that does not, cover
 * both ways idling can go.
 */
#include "pet/view/pet_follow_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config_test_support.h"
#include "pet/view/pet_view_test_support.h"
#include "world/actor/follow_pet_object.h"

namespace {

// A follow pet that only records the motion states it is told.
class RecordingPet : public FollowPetObject {
 public:
  explicit RecordingPet(std::uint32_t petCfgId) : FollowPetObject(std::make_unique<FollowPetInfoAdapter>(petCfgId), nullptr) {}
  // Takes the place of the pet's own handling, so the states can be compared in the order they
  // came.
  void OnMotionStateChanged(std::int32_t state) override { states.push_back(state); }
  std::vector<std::int32_t> states;
};

// Species 1 walks, species 2 cannot.
class PetFollowViewTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"IsWalking", "1"}}, C{{"ID", "2"}, {"IsWalking", "0"}}}),
        PetConfigMgr::Instance().config, "pet");
    auto controller = std::make_shared<engine::AnimatorController>();
    // The animator gets the three triggers as parameters, so setting one can be read back.
    for (const char* t : {"SceneIdle", "SceneRun", "SceneWalk"}) controller->parameters.push_back({t, engine::AnimatorParameterType::Trigger});
    animator = engine::GameObject::Create("Body")->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }
  // Returns the triggers now set and clears them, so each call shows only what happened since the
  // last one. The order is that of the list, not the order of setting.
  std::vector<std::string> Triggers() {
    std::vector<std::string> set;
    for (const char* t : {"SceneIdle", "SceneRun", "SceneWalk"}) {
      if (animator->GetBool(t)) set.push_back(t);
      animator->ResetTrigger(t);
    }
    return set;
  }

  engine::Animator* animator = nullptr;
};

TEST_F(PetFollowViewTest, AWalkingPetIdlesRunsAndWalks) {
  RecordingPet pet(1);
  PetFollowView view(pet, animator);
  // This one comes from the constructor.
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"SceneIdle"}));
  view.DoRun();
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"SceneRun"}));
  view.DoIdle();
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"SceneIdle"}));
  view.DoWalk();  // walking reports no motion state
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"SceneWalk"}));
  // 2 is from running and 1 from idling; the constructor and the walk add nothing.
  EXPECT_EQ(pet.states, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(PetFollowViewTest, APetThatCannotWalkRunsInsteadOfIdling) {
  RecordingPet pet(2);
  PetFollowView view(pet, animator);
  // Clears the constructor's idle trigger, which would otherwise show up in the check below.
  Triggers();
  view.DoIdle();
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"SceneRun"}));
  EXPECT_EQ(pet.states, (std::vector<std::int32_t>{2}));
}

TEST_F(PetFollowViewTest, WithoutAnAnimatorOnlyTheMotionStateIsTold) {
  RecordingPet pet(1);
  // The triggers go nowhere, but the motion states must still reach the pet.
  PetFollowView view(pet, nullptr);
  view.DoRun();
  view.DoIdle();
  EXPECT_EQ(pet.states, (std::vector<std::int32_t>{2, 1}));
}

}  // namespace
