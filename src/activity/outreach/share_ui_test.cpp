// The player card on its shipped template and stage: the team's pets stand on the form's anchors
// (an egg stays off the card), the models go with the form, and the forms a caller may name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/outreach/share_ui.h"
#include "core/util/mesh_sorting_order.h"
#include "engine/render/renderer.h"
#include "engine/core/game_object.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/fx/fx_scene_components.h"

namespace {

// The stage and form checks work on real ShareUI objects; the fake part is the model factory,
// which SetUp puts into UIWidgetHooks. SetUp then sends a team of three through the normal message
// path, so a test only has to open the card and look at what was built.
class ShareUITest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    RegisterFxTemplateComponents();  // as the assembled client does: the stage's anchors carry their render order
    UIMgr::Instance().RegisterUIType<ShareUI>();
    ActivityMgrTest::SetUp();
    PetMgr::Instance().Init();
    // This factory notes the species and returns a root named after it, such as "Pet4", with a
    // child "Body" that carries a Renderer. Both names matter: Standing reports the root's name
    // and the render-order test finds the mesh by the path "Pet4/Body".
    UIWidgetHooks::Instance().createPetObjectSkin = [this](std::uint32_t species, std::int32_t, bool) {
      made.push_back(species);
      engine::GameObject* pet = engine::GameObject::Create("Pet" + std::to_string(species));
      engine::GameObject::Create("Body", pet)->AddComponent<engine::Renderer>();
      return pet;
    };
    // The egg sits in slot 2, between species 4 in slot 1 and species 9 in slot 3, so a test can
    // tell a slot left empty from pets moved up to fill the gap.
    pb::MsgPetInfo egg = pet_test::Pet(3, 12);
    egg.set_isegg(true);
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet_test::Pet(1, 4)}, {2, egg}, {3, pet_test::Pet(2, 9)}}));
    ui = ShareUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    // The hook captured this fixture and the hooks singleton outlives it, so a hook left in place
    // would write to a destroyed object.
    UIWidgetHooks::Instance().createPetObjectSkin = nullptr;
    PetMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  // The species standing on the stage form's pet anchors, by slot.
  std::vector<std::string> Standing(std::uint32_t form) const {
    std::vector<std::string> names;
    SharePosGOFormContainer* stage = ui->GetSharePosGameObject()->GetSharePosForm(form);
    for (std::uint32_t slot = 1; slot <= SharePosGOFormContainer::kPetSlots; ++slot) {
      engine::GameObject* anchor = stage->GetPetPosGO(slot);
      if (anchor == nullptr) continue;
      for (engine::Transform* child : anchor->transform()->children()) {
        // A model already marked destroyed may still hang under its anchor, and it must not count
        // as standing there.
        if (!child->gameObject()->IsDestroyed()) names.push_back(std::to_string(slot) + " " + child->gameObject()->name());
      }
    }
    return names;
  }

  ShareUI* ui = nullptr;
  // Species in the order their models were asked for. Closing the card does not empty it, so it
  // grows with each opening unless a test clears it.
  std::vector<std::uint32_t> made;
};

TEST_F(ShareUITest, AFormShowsTheTeamWithoutItsEggAndClosingTakesTheModelsAway) {
  ui->ShowUI(2);
  // Opening and closing are both given three frames before anything is checked.
  clock.StepFrames(3);
  ASSERT_TRUE(ui->IsVisible());
  ASSERT_NE(ui->GetSharePosGameObject(), nullptr);
  EXPECT_TRUE(ui->GetSharePosGameObject()->IsVisible());
  EXPECT_TRUE(ui->GetForm(2)->IsVisible());
  EXPECT_FALSE(ui->GetForm(1)->IsVisible());
  // Exactly two entries show that no model was requested for the egg and none was built twice.
  EXPECT_EQ(made, (std::vector<std::uint32_t>{4, 9}));
  EXPECT_EQ(ui->GetForm(2)->GetPetCount(), 2u);
  // Species 9 stays on anchor 3: pets keep their team slot, and the egg's anchor 2 stays empty.
  EXPECT_EQ(Standing(2), (std::vector<std::string>{"1 Pet4", "3 Pet9"}));
  for (std::uint32_t gym = 1; gym <= ShareFormContainer::kBadgeCount; ++gym) {
    ASSERT_NE(ui->GetForm(2)->GetBadge(gym), nullptr) << gym;
    EXPECT_FALSE(ui->GetForm(2)->GetBadge(gym)->IsOwn()) << gym;
  }
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  // The form's own count and the models on the stage are separate state, so both are checked after
  // closing.
  EXPECT_EQ(ui->GetForm(2)->GetPetCount(), 0u);
  EXPECT_TRUE(Standing(2).empty());
  EXPECT_FALSE(ui->GetSharePosGameObject()->IsVisible());
}

TEST_F(ShareUITest, AFormIndexWithoutAFormOpensTheBareCardAndTheRandomFormOpensNothing) {
  // The random form is tried before any other opening, so the hidden card cannot be the result of
  // an earlier close.
  ui->ShowWithRandomIndex();
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
  // Index 3 has no form behind it: the card itself becomes visible, both forms stay hidden and no
  // pet model is requested.
  ui->ShowUI(3);
  clock.StepFrames(3);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->GetForm(1)->IsVisible());
  EXPECT_FALSE(ui->GetForm(2)->IsVisible());
  EXPECT_TRUE(made.empty());
}

TEST_F(ShareUITest, EveryOpeningGivesThePetMeshesTheRenderOrderOfTheirAnchors) {
  // The anchors sort what stands on them when they first wake; later models need the form's refresh.
  for (const int opening : {1, 2}) {
    made.clear();
    ui->ShowUI(2);
    clock.StepFrames(3);
    SharePosGOFormContainer* stage = ui->GetSharePosGameObject()->GetSharePosForm(2);
    // The pairs repeat the team from SetUp, slot 1 with species 4 and slot 3 with species 9.
    for (const auto& [slot, species] : {std::pair{1u, 4u}, std::pair{3u, 9u}}) {
      engine::Transform* body = stage->GetPetPosGO(slot)->transform()->Find("Pet" + std::to_string(species) + "/Body");
      ASSERT_NE(body, nullptr) << opening << " " << slot;
      const auto* sorting = body->gameObject()->GetComponent<MeshSortingOrder>();
      ASSERT_NE(sorting, nullptr) << opening << " " << slot;
      EXPECT_EQ(sorting->layerName, "Default") << opening << " " << slot;
      EXPECT_EQ(sorting->order, 10) << opening << " " << slot;
    }
    // Closing takes the first round's models away, so the second round examines newly built ones
    // on anchors that have already woken.
    ui->SetVisible(false, false);
    clock.StepFrames(3);
  }
}

}  // namespace
