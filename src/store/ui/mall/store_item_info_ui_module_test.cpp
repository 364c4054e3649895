/*
 * Runs the goods list on a widget tree built by hand and on the fixture's store table. SetUp gives
 * the items their types before it builds the module; the tests then open it, click tabs through
 * their buttons and push new counts. They read back the store ids in the grid, the marked tab and
 * a cell's limit text.
 */
#include "store/ui/mall/store_item_info_ui_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "store/ui/mall/store_ui_test_fixture.h"

namespace {

using store_ui_test::StoreScreenTest;
using Tab = eStoreUITabType;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// The module's own layout: four split tabs and a scrolling grid of goods cells.
engine::GameObject* MakeInfoModule(engine::GameObject* parent) {
  // Names and nesting must match the paths that the module and its tabs look up, such as
  // "ScrollView/Grid" and "ItemSplitContainer" with "TabButton1" to "TabButton4" below it.
  engine::GameObject* root = Child(parent, "ItemInfo");
  engine::GameObject* tabs = Child(root, "ItemSplitContainer");
  for (int i = 1; i <= 4; ++i) {
    engine::GameObject* tab = Child(tabs, "TabButton" + std::to_string(i));
    tab->AddComponent<engine::UISprite>();
    // The tab widget looks for the button on the tab object itself; without it there is no click
    // handler.
    tab->AddComponent<engine::UIButton>();
    // Plain objects are enough here, as the tab widget only switches these four on and off.
    for (const char* part : {"NameLabel", "SelectedSprite", "NameNoSelectedLabel", "UnSelectedSprite"}) Child(tab, part);
  }
  engine::GameObject* view = Child(root, "ScrollView");
  view->AddComponent<engine::UIPanel>();
  view->AddComponent<engine::UIScrollView>();
  Child(view, "Grid")->AddComponent<engine::UIGrid>();
  // The cell stands beside the grid, not in it: the module finds it at "ScrollView/ItemButton" and
  // hands it to MallGrid separately.
  engine::GameObject* cell = Child(view, "ItemButton");
  cell->AddComponent<engine::UIButton>();
  Child(cell, "RwdItemWidget");
  Child(cell, "NameLabel")->AddComponent<engine::UILabel>();
  engine::GameObject* number = Child(cell, "NumberContainer");
  Child(number, "ItemSprite")->AddComponent<engine::UISprite>();
  Child(number, "CostLabel")->AddComponent<engine::UILabel>();
  engine::GameObject* limit = Child(cell, "CanBuyLimitTitleLabel");
  limit->AddComponent<engine::UILabel>();
  Child(limit, "CanBuyLimitLabel")->AddComponent<engine::UILabel>();
  return root;
}

class StoreItemInfoUIModuleTest : public StoreScreenTest {
 protected:
  void SetUp() override {
    // Must come first, since Typed copies item rows that the fixture has put in the table.
    StoreScreenTest::SetUp();
    // The fixture's fixed goods on the store table, by item type: 1001, 1002 and 1003 salves
    // (medicine), 2001 to 2003 orbs (balls); here also an unlisted type and an other good.
    Typed(1001, eItemType::eIT_HpValue);
    Typed(1002, eItemType::eIT_HpValue);
    Typed(1003, eItemType::eIT_HpValue);
    for (std::uint32_t orb : {2001u, 2002u, 2003u, 100003u, 100005u}) Typed(orb, eItemType::eIT_Ball);
    Typed(8001, eItemType::eIT_Fossil);
    // Items 3001 and 3002 are created before Typed copies them.
    Item(3001, "Odd Token", eItemRank::eIR_White);
    Typed(3001, static_cast<eItemType>(500));
    Item(3002, "Rare Token", eItemRank::eIR_White);
    Typed(3002, static_cast<eItemType>(1050));
    // Store rows 20 and 21 sell the two odd items, so their absence from the tabs comes from the
    // item type and not from a missing row.
    Row(20, 3001, 1, eStoreType::eST_Gold, 10, 0, 0);
    Row(21, 3002, 1, eStoreType::eST_Gold, 10, 0, 0);
    module = std::make_unique<StoreItemInfoUIModule>(MakeInfoModule(uiRoot));
  }
  void TearDown() override {
    // Destroying the module takes its handlers off the store manager before the fixture's own
    // teardown runs.
    module.reset();
    StoreScreenTest::TearDown();
  }
  static void Typed(std::uint32_t id, eItemType type) {
    // Replaces the table's row with a copy that differs only in type, so the name and other
    // columns stay. The id must already have a row, as it is dereferenced.
    auto row = std::make_shared<ItemConfig>(*ItemConfigMgr::Instance().GetConfig(id));
    row->ItemType = type;
    ItemConfigMgr::Instance().config.Set(id, row);
  }
  std::vector<std::uint32_t> Listed() {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, widget] : module->GetMallWidgetDict()->GetAllGridItem()) ids.push_back(id);
    // Sorted so that the expected lists do not depend on the order in which the grid hands out its
    // cells.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  void ClickTab(Tab tab) {
    engine::GameObject* go = module->GetSplitTabContainer()->GetTab(tab)->GetParentGO();
    ASSERT_NE(go, nullptr);
    // Goes through the button, so the click runs the whole path: tab widget, container, then the
    // module's onTabChanged.
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }

  std::unique_ptr<StoreItemInfoUIModule> module;
};

TEST_F(StoreItemInfoUIModuleTest, EachSplitTabListsItsItemTypesAndTheTypesBetweenAreListedNowhere) {
  // Drawn before opening, because opening is what reads the day's goods into the grid.
  Drawn({5, 6});
  module->SetVisible(true);
  EXPECT_EQ(module->GetTabType(), Tab::eSUITT_DailyPurchase);
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{5, 6}));
  EXPECT_TRUE(module->GetSplitTabContainer()->GetTab(Tab::eSUITT_DailyPurchase)->IsSelected());
  // Store rows 3 (behind a gym) and 9 (behind an NPC talk) stay locked here.
  const std::pair<Tab, std::vector<std::uint32_t>> tabs[] = {
      {Tab::eSUITT_Medichine, {1, 4}},
      {Tab::eSUITT_Ball, {2, 8}},
      {Tab::eSUITT_Other, {10}},
  };
  for (const auto& [tab, ids] : tabs) {
    SCOPED_TRACE(static_cast<int>(tab));
    ClickTab(tab);
    EXPECT_EQ(module->GetTabType(), tab);
    EXPECT_EQ(Listed(), ids);
    // Looks at all four tabs, so a previous tab left marked would fail as well.
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(module->GetSplitTabContainer()->GetTab(static_cast<Tab>(t))->IsSelected(), t == static_cast<int>(tab));
  }
  std::vector<std::uint32_t> everywhere;
  for (Tab tab : {Tab::eSUITT_Medichine, Tab::eSUITT_Ball, Tab::eSUITT_Other}) {
    // ListGoods is static and reads the tables directly, so this scan needs no tab clicks. Type
    // 500 lies between medicines and balls, type 1050 between balls and other goods.
    for (const auto& good : StoreItemInfoUIModule::ListGoods(tab)) everywhere.push_back(good->GetStoreId());
  }
  EXPECT_EQ(std::count(everywhere.begin(), everywhere.end(), 20u), 0) << "type 500";
  EXPECT_EQ(std::count(everywhere.begin(), everywhere.end(), 21u), 0) << "type 1050";
}

TEST_F(StoreItemInfoUIModuleTest, ACountsPushRefreshesTheListedCellsInPlaceAndReopeningReturnsToTheDrawnGoods) {
  module->SetVisible(true);
  ClickTab(Tab::eSUITT_Medichine);
  StoreItemWidget* salve = module->GetMallWidgetDict()->GetValue(1);
  ASSERT_NE(salve, nullptr);
  EXPECT_EQ(salve->GetCanBuyLeftLabel()->text(), "5/5");
  Counts({{1, 2}});
  // A rebuilt list would have made a new cell and left salve dangling; the same pointer shows that
  // the push updated it in place. 2 of 5 bought leaves 3.
  EXPECT_EQ(module->GetMallWidgetDict()->GetValue(1), salve) << "the same cell";
  EXPECT_EQ(salve->GetCanBuyLeftLabel()->text(), "3/5");

  module->SetVisible(false);
  Counts({{1, 3}});
  // A module still listening would show 2/5. The cell can be read because closing does not empty
  // the grid.
  EXPECT_EQ(salve->GetCanBuyLeftLabel()->text(), "3/5") << "closed: no longer listening";
  // Reopening clears the grid, so salve must not be used from here on. Nothing is drawn in this
  // test, hence the empty list.
  module->SetVisible(true);
  EXPECT_EQ(module->GetTabType(), Tab::eSUITT_DailyPurchase);
  EXPECT_TRUE(Listed().empty());
}

}  // namespace
