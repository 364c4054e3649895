/*
 * Runs the two character stages against the stage templates in the source tree, with hooks that
 * record what was asked for instead of building real pets or avatars. Frames pass only when a test
 * steps the manual clock, so the moment between asking for a pet and its appearance can be
 * checked.
 */
#include "ui/widgets/ui3d_player_pet_widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/time/clock.h"
#include "ui/widgets/ui3d_object_pos_mgr.h"
#include "ui/widgets/ui3d_player_title_widget.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "tests/support/source_tree.h"

namespace {

// The hooks write into this fixture's two lists, which are new for each test. The simulated asset
// folder is global state, so TearDown unsets it.
class UI3dPlayerPetWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    // The pet's delayed show goes through CoDelegator, so the world is given one.
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    UIWidgetHooks& hooks = UIWidgetHooks::Instance();
    hooks.createPetObjectSkin = [this](std::uint32_t id, std::int32_t sex, bool shiny) {
      // The request is kept as text: pet 25 with sex value 2 and the shiny flag becomes
      // "25/2/shiny".
      asked.push_back(std::to_string(id) + "/" + std::to_string(sex) + (shiny ? "/shiny" : ""));
      return engine::GameObject::Create("Pet" + std::to_string(id));
    };
    hooks.dressAvatar = [this](engine::GameObject* player, std::int32_t role, const pb::MsgPlayerAvatarInfo&) {
      dressed.push_back(player->name() + "/" + std::to_string(role));
    };
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  static float StageY(const UI3dBaseWidget& w) { return w.GetStageGameObject()->transform()->position().y; }

  std::vector<std::string> asked;
  std::vector<std::string> dressed;
  engine::ManualClock clock{0.1f};
};

// The exact heights hold only if POS_Y_VALUE still has its first value when the test starts.
// Showing a again takes the fourth place, -20300, and not its old one, as every showing moves the
// next place down by 100.
TEST_F(UI3dPlayerPetWidgetTest, EachShowingPlacesItsStageLowerThanAnyBefore) {
  UI3dPlayerPetWidget a;
  UI3dPlayerPetWidget b;
  UI3dPlayerPetWidget c;
  ASSERT_NE(a.GetStageGameObject(), nullptr);
  EXPECT_FALSE(a.IsVisible());
  EXPECT_EQ(a.GetStageGameObject()->parent(), UI3dObjectPosMgr::Instance().GetParentGO());
  a.SetVisible(true);
  b.SetVisible(true);
  c.SetVisible(true);
  EXPECT_FLOAT_EQ(StageY(a), -20000.0f);
  EXPECT_FLOAT_EQ(StageY(b), -20100.0f);
  EXPECT_FLOAT_EQ(StageY(c), -20200.0f);
  a.SetVisible(false);
  a.SetVisible(true);
  EXPECT_FLOAT_EQ(StageY(a), -20300.0f);
}

TEST_F(UI3dPlayerPetWidgetTest, ThePetBesideTheCharacterShowsOneFrameLaterTurnedToTheCamera) {
  UI3dPlayerPetWidget stage;
  stage.SetVisible(true);
  UICreatePlayerInfo player;
  UICreatePetInfo pet{25, ePetSexType::ePST_Female, true};
  stage.ShowPlayerAndPet(player, &pet);
  engine::GameObject* root = stage.GetModelGameObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "PlayerAndPetGameObject");
  EXPECT_EQ(root->parent()->name(), "GamePos");
  EXPECT_EQ(asked, (std::vector<std::string>{"25/2/shiny"}));
  ASSERT_EQ(dressed.size(), 1u);
  EXPECT_EQ(dressed[0], "hero(Clone)/1");  // a plain record builds the male character
  engine::Transform* petTs = root->transform()->Find("Pet25");
  ASSERT_NE(petTs, nullptr);
  engine::GameObject* petGO = petTs->gameObject();
  EXPECT_FALSE(petGO->activeSelf());
  EXPECT_FALSE(petGO->GetComponent<engine::Animator>()->enabled());
  EXPECT_FLOAT_EQ(petTs->localPosition().x, 1.5f);
  // Before this step the pet is hidden but already placed; two frames are enough for the one-frame
  // delay to have run.
  clock.StepFrames(2);
  EXPECT_TRUE(petGO->activeSelf());
  // The angle reads back within 0 to 360, so -160 becomes -160 + 360 = 200.
  EXPECT_NEAR(petTs->localEulerAngles().y, 200.0f, 1e-3f);  // -160 degrees
}

TEST_F(UI3dPlayerPetWidgetTest, HidingClearsTheModelBeforeThePetWouldShow) {
  UI3dPlayerPetWidget stage;
  stage.SetVisible(true);
  UICreatePlayerInfo player;
  player.roleType = ePlayerRoleType::ePST_RoleFemale;
  UICreatePetInfo pet{7, ePetSexType::ePST_Male, false};
  stage.ShowPlayerAndPet(player, &pet);
  EXPECT_EQ(dressed, (std::vector<std::string>{"heroine(Clone)/2"}));
  // No frame has passed since the pet was asked for, so its delayed show is still waiting when the
  // model is destroyed.
  stage.SetVisible(false);
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);
  clock.StepFrames(3);  // the delayed show finds nothing
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);
}

TEST_F(UI3dPlayerPetWidgetTest, ACharacterAloneStandsWhereItIsAskedAndTurnsWithTheStage) {
  UI3dPlayerPetWidget stage;
  stage.SetVisible(true);
  stage.ShowPlayer(UICreatePlayerInfo{}, engine::Vector3(0, 0, 2));
  engine::GameObject* root = stage.GetModelGameObject();
  ASSERT_NE(root, nullptr);
  engine::Transform* hero = root->transform()->Find("hero(Clone)");
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(hero->localPosition().z, 2.0f);
  // The 180 degrees come from BuildPlayer, which faces the character to the camera; ShowPlayer
  // sets only the position.
  EXPECT_NEAR(hero->localEulerAngles().y, 180.0f, 1e-3f);
  EXPECT_TRUE(asked.empty());
  // The turn lands on the model root, so the character keeps its own local angle below it.
  stage.Rotate(90.0f);
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(UI3dPlayerPetWidgetTest, TheTitleStageShowsTheCharacterAloneUnderItsOwnRoot) {
  UI3dPlayerTitleWidget stage;
  ASSERT_NE(stage.GetStageGameObject(), nullptr);
  EXPECT_EQ(stage.GetStageGameObject()->name(), "PlayerObjectPos(Clone)");
  stage.SetVisible(true);
  UICreatePlayerInfo female;
  female.roleType = ePlayerRoleType::ePST_RoleFemale;
  stage.ShowPlayer(female, engine::Vector3(0, 0, 1));
  engine::GameObject* root = stage.GetModelGameObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "PlayerGameObject");
  EXPECT_EQ(root->parent()->name(), "GamePos");
  ASSERT_EQ(dressed.size(), 1u);
  // Only the part from the slash on is compared, so "heroine(Clone)/2" gives "/2" and the check
  // does not depend on the model's name.
  EXPECT_EQ(dressed[0].substr(dressed[0].find('/')), "/2");
  stage.SetVisible(false);
  EXPECT_EQ(stage.GetModelGameObject(), nullptr);
}

}  // namespace
