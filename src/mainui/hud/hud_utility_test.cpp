/*
 * Checks that HudUtility's two panels exist only while a HUD root does, that widgets land under
 * the panel they are given, and that one switch hides and restores them all. The panels are
 * reached through static getters, so the tests create the root first and ask for the panels
 * afterwards.
 */
#include "mainui/hud/hud_utility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

// The HUD templates out of the content's "Hub" resources, read in place as bundles.
class HudUtilityTest : public ::testing::Test {
 protected:
  // The bundle folder is static state that outlives a single test, so TearDown clears it again.
  void SetUp() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourcePath("content").string()); }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }
};

TEST_F(HudUtilityTest, ThePanelsAreNoneUntilAHudRootWakesAndAgainOnceItIsGone) {
  EXPECT_EQ(HudUtility::GetPlayerPanelGO(), nullptr);
  EXPECT_EQ(HudUtility::GetNpcPanelGO(), nullptr);
  HudUtility::SetVisible(false);  // no root yet: nothing made, nothing to switch
  // Hiding must not create the root as a side effect.
  EXPECT_EQ(engine::GameObject::FindRoot(HudUtility::kHudRootTemplate), nullptr);
  // Widgets made before the root have no panel to stand in.
  EXPECT_EQ(HudUtility::CreateHudGameObject("PlayerName", HudUtility::GetPlayerPanelGO())->parent(), nullptr);

  engine::GameObject* root = HudUtility::CreateHudGameObject(HudUtility::kHudRootTemplate, nullptr);
  ASSERT_NE(root, nullptr);
  // Creating the root is enough to make the panels available. The pointer is asserted because the
  // next line dereferences it.
  ASSERT_NE(HudUtility::GetPlayerPanelGO(), nullptr);
  EXPECT_EQ(HudUtility::GetPlayerPanelGO()->parent(), root);
  EXPECT_EQ(HudUtility::GetNpcPanelGO()->parent(), root);
  EXPECT_EQ(HudUtility::GetNpcPanelGO()->name(), "NpcPanel");

  engine::ManualClock clock{0.1f};
  engine::Destroy(root);
  // The getters are checked after a clock step has followed Destroy, not straight after the call.
  clock.Step();
  EXPECT_EQ(HudUtility::GetPlayerPanelGO(), nullptr);
  EXPECT_EQ(HudUtility::GetNpcPanelGO(), nullptr);
}

TEST_F(HudUtilityTest, TheHeadTemplatesComeFromTheHubAndSetVisibleSwitchesThemAll) {
  ASSERT_NE(HudUtility::CreateHudGameObject(HudUtility::kHudRootTemplate, nullptr), nullptr);
  engine::GameObject* name = HudUtility::CreateHudGameObject("PlayerName", HudUtility::GetPlayerPanelGO());
  engine::GameObject* title = HudUtility::CreateHudGameObject("PlayerTitle", HudUtility::GetPlayerPanelGO());
  engine::GameObject* mark = HudUtility::CreateHudGameObject("NpcName", HudUtility::GetNpcPanelGO());
  ASSERT_NE(name, nullptr);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(HudUtility::CreateHudGameObject("LoginUI", HudUtility::GetPlayerPanelGO()), nullptr);  // a screen, not a HUD template
  mark->SetActive(false);  // a widget its owner hid stays hidden after the HUD comes back
  HudUtility::SetVisible(false);
  // The widget is inactive in the hierarchy yet keeps its own flag, so the switch acts above it.
  // That is why the NPC widget hidden by its owner stays hidden later.
  EXPECT_FALSE(name->activeInHierarchy());
  EXPECT_TRUE(name->activeSelf());
  HudUtility::SetVisible(true);
  EXPECT_TRUE(name->activeInHierarchy());
  EXPECT_TRUE(title->activeInHierarchy());
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_EQ(name->parent(), HudUtility::GetPlayerPanelGO());
  EXPECT_EQ(mark->parent(), HudUtility::GetNpcPanelGO());
}

}  // namespace
