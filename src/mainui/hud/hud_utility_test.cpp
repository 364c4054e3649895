#include "mainui/hud/hud_utility.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace {

TEST(HudUtilityTest, SetVisibleSwitchesEveryHeadWidgetOfBothPanelsAndKeepsThem) {
  HudUtility::SetVisible(false);  // no root yet: nothing made, nothing to switch
  EXPECT_EQ(engine::GameObject::FindRoot("HudRoot"), nullptr);

  engine::GameObject* name = engine::GameObject::Create("Name", HudUtility::GetPlayerPanelGO());
  engine::GameObject* mark = engine::GameObject::Create("Mark", HudUtility::GetNpcPanelGO());
  mark->SetActive(false);  // a widget its owner hid stays hidden after the HUD comes back
  HudUtility::SetVisible(false);
  EXPECT_FALSE(name->activeInHierarchy());
  EXPECT_TRUE(name->activeSelf());
  HudUtility::SetVisible(true);
  EXPECT_TRUE(name->activeInHierarchy());
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_EQ(name->parent(), HudUtility::GetPlayerPanelGO());
  EXPECT_EQ(mark->parent(), HudUtility::GetNpcPanelGO());
}

}  // namespace
