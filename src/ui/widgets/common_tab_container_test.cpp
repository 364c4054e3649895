/*
 * Checks the tab row on hand-built objects: finding tabs, selecting, refusing, growing, hiding and
 * scrolling. Listeners push each reported index into a vector, so both the number and the order of
 * reports are tested. Marks are read from the sprites' active state, and clicks are sent through
 * the toolkit button to cover the whole path back to the row.
 */
#include "ui/widgets/common_tab_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"

namespace {

// Gives the tab all three named parts that CommonTabButton looks up.
engine::GameObject* MakeTab(engine::GameObject* row, const std::string& name) {
  engine::GameObject* tab = engine::GameObject::Create(name, row);
  tab->AddComponent<engine::UIButton>();
  engine::GameObject::Create("SelectSprite", tab);
  engine::GameObject::Create("NoSelectSprite", tab);
  engine::GameObject::Create("Redpoint", tab);
  return tab;
}

// A row under a clipping panel, with three tabs and a child that is no tab.
struct TabRow {
  // Members are initialized in the order they are declared, so the view exists before its panel
  // and before the row placed below it.
  engine::GameObject* view = engine::GameObject::Create("View");
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::GameObject* row = engine::GameObject::Create("Row", view);
  engine::UIGrid* grid = row->AddComponent<engine::UIGrid>();
  TabRow() {
    for (const char* n : {"TabButton1", "TabButton2", "TabButton3"}) MakeTab(row, n);
    // Does not start with the tab prefix, so the count must stay at 3.
    engine::GameObject::Create("Other", row);
  }
  // Reads the sprite itself, so a test sees what is displayed and not what the container
  // remembers.
  static bool Marked(CommonTabButton* tab) {
    return tab->GetRootObject()->transform()->Find("SelectSprite")->gameObject()->activeSelf();
  }
};

TEST(CommonTabContainerTest, FindsTheNumberedTabsAndSelectsOnlyAChange) {
  TabRow r;
  std::vector<std::int32_t> chosen;
  CommonTabContainer tabs(r.row, [&](std::int32_t i) { chosen.push_back(i); });
  ASSERT_EQ(tabs.GetTabCount(), 3);
  // Nothing is selected at the start, so even selecting index 0 counts as a change.
  EXPECT_EQ(tabs.GetIndex(), -1);
  EXPECT_EQ(tabs.GetTabButton(3), nullptr);
  EXPECT_EQ(tabs.GetTabButton(-1), nullptr);
  EXPECT_EQ(tabs.GetTabButton(2)->GetRootObject()->name(), "TabButton3");

  tabs.Select(1, false);
  // The same index again: no second report may follow.
  tabs.Select(1, false);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{1}));
  // Forced, so the unchanged index is reported a second time.
  tabs.Select(1, true);
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_TRUE(TabRow::Marked(tabs.GetTabButton(1)));
  EXPECT_FALSE(TabRow::Marked(tabs.GetTabButton(0)));

  // A click on a tab reaches the row.
  tabs.GetTabButton(2)->GetRootObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(tabs.GetIndex(), 2);
  EXPECT_EQ(chosen.back(), 2);
}

TEST(CommonTabContainerTest, ARefusedTabChangesNothing) {
  TabRow r;
  std::vector<std::int32_t> chosen;
  // The predicate refuses index 2 only.
  CommonTabContainer tabs(
      r.row, [&](std::int32_t i) { chosen.push_back(i); }, [](std::int32_t i) { return i != 2; });
  tabs.Select(0);
  tabs.Select(2);
  EXPECT_EQ(tabs.GetIndex(), 0);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{0}));
  // Select(0) had cleared this mark, and the refused call must not set it.
  EXPECT_FALSE(TabRow::Marked(tabs.GetTabButton(2)));
}

TEST(CommonTabContainerTest, RefreshGrowsByCloningTheFirstTabAndHidesTheSurplus) {
  TabRow r;
  std::vector<std::int32_t> chosen;
  CommonTabContainer tabs(r.row, [&](std::int32_t i) { chosen.push_back(i); });
  // Selecting the second tab first means the clones of the first must not upset the mark at index
  // 1.
  tabs.Select(1);
  std::vector<std::int32_t> refreshed;
  // Grows the row from 3 tabs to 5, so indexes 3 and 4 are clones; the callback must still see all
  // five in order.
  tabs.Refresh(5, [&](std::int32_t i, engine::GameObject* go) {
    refreshed.push_back(i);
    EXPECT_NE(go, nullptr);
  });
  EXPECT_EQ(refreshed, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  ASSERT_EQ(tabs.GetTabCount(), 5);
  EXPECT_EQ(tabs.GetTabButton(4)->GetRootObject()->parent(), r.row);
  // Exactly one mark is left after cloning, at index 1.
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(TabRow::Marked(tabs.GetTabButton(i)), i == 1) << i;
  // A clone's click selects its own index.
  tabs.GetTabButton(4)->GetRootObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(chosen.back(), 4);

  // A null callback is allowed: the refresh then only shows, hides and marks.
  tabs.Refresh(2, nullptr);
  EXPECT_TRUE(tabs.GetTabButton(1)->IsVisible());
  EXPECT_FALSE(tabs.GetTabButton(2)->IsVisible());
  std::vector<std::int32_t> active;
  // Only the tabs left active by the count of 2 are visited.
  tabs.Refresh([&](std::int32_t i, engine::GameObject*) { active.push_back(i); });
  EXPECT_EQ(active, (std::vector<std::int32_t>{0, 1}));
  std::int32_t all = 0;
  tabs.RefreshWithTabButton([&](std::int32_t, CommonTabButton*) { ++all; });
  // The three hidden tabs are still in the list and counted here.
  EXPECT_EQ(all, 5);
}

TEST(CommonTabContainerTest, TabsShowTheirMarksAndReportSelectionChanges) {
  engine::GameObject* row = engine::GameObject::Create("Row");
  engine::GameObject* go = MakeTab(row, "TabButton1");
  std::vector<bool> told;
  // A tab can stand alone without a container; the null select action is harmless as long as its
  // click does nothing.
  CommonTabButton tab(go, 0, nullptr, [&](engine::GameObject* root, bool v) {
    EXPECT_EQ(root, go);
    told.push_back(v);
  });
  tab.SetSelect(false);
  EXPECT_FALSE(go->transform()->Find("SelectSprite")->gameObject()->activeSelf());
  EXPECT_TRUE(go->transform()->Find("NoSelectSprite")->gameObject()->activeSelf());
  tab.SetRedpoint(false);
  EXPECT_FALSE(go->transform()->Find("Redpoint")->gameObject()->activeSelf());
  // One SetSelect gives one report, and SetRedpoint adds none.
  EXPECT_EQ(told, (std::vector<bool>{false}));
  // Switches off the parent and not the tab, which is what tells the two kinds of active apart.
  row->SetActive(false);
  EXPECT_FALSE(tab.IsVisible());  // active in the scene, not only itself
}

TEST(CommonTabContainerTest, ScrollToPlacesTheClippingPanel) {
  TabRow r;
  // No listener is needed, since scrolling does not touch the selection.
  CommonTabContainer tabs(r.row, nullptr);
  // The pair is opposite, 120 and -120, so the clipping window stays in place while the content
  // moves.
  tabs.ScrollTo(engine::Vector3(0, 120, 0), engine::Vector2(0, -120));
  EXPECT_FLOAT_EQ(r.view->transform()->localPosition().y, 120.0f);
  EXPECT_FLOAT_EQ(r.panel->clipOffset.y, -120.0f);
}

}  // namespace
