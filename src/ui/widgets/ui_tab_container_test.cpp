/*
 * Builds a bar with the child names the container expects and checks selection through both a
 * button's click event and direct calls. The recorded action calls show which attempts got
 * through.
 */
#include "ui/widgets/ui_tab_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"

namespace {

engine::GameObject* MakeBar(std::int32_t tabs) {
  engine::GameObject* bar = engine::GameObject::Create("Bar");
  for (std::int32_t n = 1; n <= tabs; ++n) {
    engine::GameObject* tab = engine::GameObject::Create("Tab" + std::to_string(n) + "Button", bar);
    tab->AddComponent<engine::UIButton>();
    engine::GameObject::Create("SelectedSprite", tab);
    engine::GameObject::Create("NoSelectedSprite", tab);
  }
  return bar;
}

// Reads the sprite's own flag, so hiding the tab above it would not change the result.
bool Selected(engine::GameObject* bar, std::int32_t n) {
  return bar->transform()->Find("Tab" + std::to_string(n) + "Button/SelectedSprite")->gameObject()->activeSelf();
}

TEST(UITabContainerTest, ClickSelectsOneTabAndRunsTheActionEvenForTheCurrentTab) {
  engine::GameObject* bar = MakeBar(3);
  std::vector<std::int32_t> chosen;
  UITabContainer tabs(bar, [&](std::int32_t n) { chosen.push_back(n); }, 3);
  // Just the starting value: no tab has been selected and no action has run.
  EXPECT_EQ(tabs.GetCurTabIndex(), 1);

  engine::Transform* second = bar->transform()->Find("Tab2Button");
  // Goes through the handler the widget registered; the direct call below then selects the same
  // tab again.
  second->gameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  tabs.SelectTab(2);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2, 2}));
  EXPECT_TRUE(Selected(bar, 2));
  EXPECT_FALSE(Selected(bar, 1));

  tabs.SetClickCheckFunc([](std::int32_t n) { return n != 3; });
  // The check refuses 3, while 4 does not exist, so neither reaches the action.
  tabs.SelectTab(3);
  tabs.SelectTab(4);
  EXPECT_EQ(chosen.size(), 2u);
  tabs.SetTabVisible(2, false);
  EXPECT_EQ(tabs.GetCurTabIndex(), 2);
}

TEST(UITabContainerTest, ABarWithoutTabsReportsTabOne) {
  UITabContainer tabs(MakeBar(0), nullptr, 0);
  tabs.SelectTab(1);
  EXPECT_EQ(tabs.GetCurTabIndex(), 1);
}

}  // namespace
