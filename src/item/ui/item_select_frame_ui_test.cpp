/*
 * Drives the picker through its public calls, direct cell clicks and simulated taps, against a bag
 * and item rows planted by each test. A test plants rows, fills the bag, opens the picker through
 * Single or Counted, and then compares cells, labels and counts. The helpers' callbacks append to
 * one shared log, so a choice and a cancel can be told apart and counted in order. Frames are
 * stepped after opening and before a tap, so a check that skips them may see a stale screen.
 */
#include "item/ui/item_select_frame_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "core/util/engine_extends.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class ItemSelectFrameUITest : public ItemUseFixture {
 protected:
  // The screen type is registered before Instance() asks for it; a null instance ends the test
  // here, so the helpers can use ui unchecked.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ItemSelectFrameUI>();
    ItemUseFixture::SetUp();
    // The held label is built from this text: four held items give "held 4".
    Messages("ItemSelectFrameUI_0\theld {0}\n");
    ui = ItemSelectFrameUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // Item returns a reference, so the rank and description land in the planted row itself. Name and
  // description carry the id, which lets label checks tell rows apart: id 20 reads "Item20" and
  // "about 20".
  static void Ranked(std::uint32_t id, eItemRank rank) {
    ItemConfig& row = Item(id, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet, "Item" + std::to_string(id));
    row.Rank = rank;
    row.Description = "about " + std::to_string(id);
  }
  void Single(ItemSelectFrameUI::Filter filter = nullptr) {
    ui->ShowUI([this](const ItemConfig& row) { log.push_back("select " + std::to_string(row.ID)); },
               [this] { log.push_back("cancel"); }, std::move(filter));
    clock.StepFrames(3);
  }
  // The count goes into the log entry, so three of item 10 read "select 10 x3".
  void Counted(std::uint32_t need) {
    ui->ShowUI([this](std::uint32_t id, std::uint32_t n) { log.push_back("select " + std::to_string(id) + " x" + std::to_string(n)); },
               [this] { log.push_back("cancel"); }, need, nullptr);
    clock.StepFrames(3);
  }
  // Ids come in cell order with empty cells skipped, so one comparison covers both the sorting and
  // the number of filled cells.
  std::vector<std::uint32_t> Filled() {
    std::vector<std::uint32_t> ids;
    for (const auto& c : ui->GetCells()) {
      if (c->GetItemConfig() != nullptr) ids.push_back(c->GetItemConfig()->ID);
    }
    return ids;
  }
  // The path is relative to the picker's root. The result tells whether the click was delivered,
  // and callers assert it before looking at the log.
  bool Tap(const std::string& path) {
    clock.StepFrames(2);
    return engine::UIDriver::Click("UI Root/ItemSelectFrameUI/" + path);
  }

  ItemSelectFrameUI* ui = nullptr;
  std::vector<std::string> log;
};

// The orange 20 leads by rank; the whites 30 and 10 tie, and the higher id goes first.
TEST_F(ItemSelectFrameUITest, RowsSortByRankThenHigherIdInAtLeastTwentyCellsWithTheFirstChosen) {
  Ranked(10, eItemRank::eIR_White);
  Ranked(20, eItemRank::eIR_Orange);
  Ranked(30, eItemRank::eIR_White);
  Bag({{10, 1}, {20, 4}, {30, 2}});
  Single();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->IsCountPanelShown());
  EXPECT_EQ(Filled(), (std::vector<std::uint32_t>{20, 30, 10}));
  ASSERT_EQ(ui->GetCells().size(), ItemSelectFrameUI::kMinCells);
  // Three rows fill cells 0 to 2, so index 3 is the first of 17 empty cells.
  EXPECT_FALSE(ui->GetCells()[3]->IsButtonEnabled());
  EXPECT_TRUE(ui->GetCells()[0]->IsButtonEnabled());
  ASSERT_EQ(ui->GetSelected(), ui->GetCells()[0].get());
  EXPECT_TRUE(ui->GetCells()[0]->IsCheck());
  EXPECT_EQ(ui->GetNameLabel()->text(), "Item20");
  EXPECT_EQ(ui->GetHeldLabel()->text(), "held 4");
  EXPECT_EQ(ui->GetDescLabel()->text(), "about 20");

  ui->GetCells()[2]->OnClick();
  EXPECT_FALSE(ui->GetCells()[0]->IsCheck());
  EXPECT_TRUE(ui->GetCells()[2]->IsCheck());
  EXPECT_EQ(ui->GetNameLabel()->text(), "Item10");
  // The single log entry also proves that closing after a choice doesn't run the cancel action.
  ASSERT_TRUE(Tap("DetailContainer/SelectButton"));
  clock.StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"select 10"}));
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(ItemSelectFrameUITest, NothingKeptLeavesEveryCellEmptyAndSelectActsAsCancel) {
  Ranked(10, eItemRank::eIR_White);
  Bag({{10, 1}});
  Single([](const ItemConfig&) { return false; });
  EXPECT_TRUE(Filled().empty());
  EXPECT_EQ(ui->GetCells().size(), ItemSelectFrameUI::kMinCells);
  EXPECT_EQ(ui->GetSelected(), nullptr);
  EXPECT_EQ(ui->GetNameLabel()->text(), "");
  ASSERT_TRUE(Tap("DetailContainer/SelectButton"));
  clock.StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"cancel"}));
  // The blur closes with a cancel too; after closing the callbacks are gone.
  Single();
  ASSERT_TRUE(Tap("BgContainer/BlurButton"));
  clock.StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"cancel", "cancel"}));
}

// The count starts at 1 and stays between 1 and the smaller of need and held. With need 5 and 3
// held, adding 10 gives 3; with need 2, three single adds stop at 2.
TEST_F(ItemSelectFrameUITest, CountModeLimitsByNeedAndHeld) {
  Ranked(10, eItemRank::eIR_White);
  Bag({{10, 3}});
  struct Case {
    std::uint32_t need;
    std::vector<int> steps;  // positive adds, negative takes away
    std::uint32_t expected;
  };
  const std::vector<Case> cases{
      {5, {10}, 3},          // held 3 below the need
      {5, {10, -10}, 1},     // taking away more than the count gives 1
      {2, {1, 1, 1}, 2},     // the need below the held count
      {5, {1, 1, -1}, 2},
      {5, {-1}, 1},
  };
  // Reopening for each case also shows that the count returns to 1 instead of carrying over.
  for (const Case& c : cases) {
    Counted(c.need);
    ASSERT_TRUE(ui->IsCountPanelShown());
    EXPECT_EQ(ui->GetSelectCount(), 1u);
    for (int s : c.steps) {
      if (s > 0) {
        ui->AddCount(static_cast<std::uint32_t>(s));
      } else {
        ui->SubCount(static_cast<std::uint32_t>(-s));
      }
    }
    EXPECT_EQ(ui->GetSelectCount(), c.expected) << "need " << c.need;
    EXPECT_EQ(ui->GetCountLabel()->text(), std::to_string(c.expected));
    log.clear();
    ASSERT_TRUE(Tap("DetailContainer/SelectButton"));
    clock.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"select 10 x" + std::to_string(c.expected)}));
  }
  // Through the buttons, and without a chosen cell nothing moves.
  Counted(5);
  ASSERT_TRUE(Tap("NumContainer/BuyCntContainer/AddTenButton"));
  EXPECT_EQ(ui->GetCountLabel()->text(), "3");
  // Opened again while still showing, now with nothing accepted: no cell is chosen, so AddCount
  // leaves the count at 1.
  ui->ShowUI([](std::uint32_t, std::uint32_t) {}, nullptr, 5, [](const ItemConfig&) { return false; });
  clock.StepFrames(3);
  ui->AddCount(1);
  EXPECT_EQ(ui->GetSelectCount(), 1u);
}

// With 25 rows the pool grows past its minimum of 20. The second opening keeps 21, so cells 21 to
// 24 must lose their item and their button while the pool stays at 25.
TEST_F(ItemSelectFrameUITest, AShrinkingListEmptiesThePoolsTailAndTabsSwitchTheirYesAndNoChildren) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bag;
  for (std::uint32_t id = 1; id <= 25; ++id) {
    Ranked(id, eItemRank::eIR_White);
    bag.emplace_back(id, 1);
  }
  Bag(bag);
  Single();
  ASSERT_EQ(ui->GetCells().size(), 25u);
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  Single([](const ItemConfig& row) { return row.ID <= 21; });
  ASSERT_EQ(ui->GetCells().size(), 25u);
  EXPECT_EQ(Filled().size(), 21u);
  for (std::size_t k = 21; k < 25; ++k) {
    EXPECT_EQ(ui->GetCells()[k]->GetItemConfig(), nullptr) << k;
    EXPECT_FALSE(ui->GetCells()[k]->IsButtonEnabled()) << k;
  }

  engine::GameObject* tab = ui->GetHoneyTab();
  ASSERT_NE(tab, nullptr);
  // Off is tested before on, so both children have to change state in each direction.
  ItemSelectFrameUI::SetTabYesNo(tab, false);
  EXPECT_FALSE(EngineExtends::FindChildWithPath(tab, "YesSprite")->activeSelf());
  EXPECT_TRUE(EngineExtends::FindChildWithPath(tab, "NoSprite")->activeSelf());
  ItemSelectFrameUI::SetTabYesNo(tab, true);
  EXPECT_TRUE(EngineExtends::FindChildWithPath(tab, "YesSprite")->activeSelf());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(tab, "NoSprite")->activeSelf());
}

}  // namespace
