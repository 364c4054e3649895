/*
 * Exercises the picker from opening to confirmation, with ranked config rows and a bag supplied by
 * the fixture. Show opens it with a given predicate and an action that appends the row's id to
 * chosen, so that list records each confirmation across openings. Order reads the cells back in
 * display order, and Tap clicks buttons by path, which covers their wiring as well as the
 * handlers.
 */
#include "item/ui/select_item_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class SelectItemUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SelectItemUI>();
    ItemUseFixture::SetUp();
    Messages("SelectItemUI_NoSelectItem\tpick one\n");
    ui = SelectItemUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // Writes one config row; the default type is the one the first test's predicate accepts, so a
  // test names a type only to have the item rejected.
  static void Ranked(std::uint32_t id, eItemRank rank, eItemType type = eItemType::eIT_Exp) {
    Item(id, type, eItemUseType::eIUST_ForPet, "Item" + std::to_string(id)).Rank = rank;
  }
  // Opens the picker and steps three frames before the caller looks at it.
  void Show(std::function<bool(const ItemConfig&)> accept) {
    ui->ShowUI(std::move(accept), [this](const ItemConfig& row) { chosen.push_back(row.ID); });
    clock.StepFrames(3);
  }
  std::vector<std::uint32_t> Order() {
    std::vector<std::uint32_t> ids;
    for (const SelectItemGridWidget* w : ui->GetWidgets()) ids.push_back(w->GetItemConfig()->ID);
    return ids;
  }
  bool Tap(const std::string& path) {
    clock.StepFrames(2);
    return engine::UIDriver::Click("UI Root/SelectItemUI/" + path);
  }

  SelectItemUI* ui = nullptr;
  std::vector<std::uint32_t> chosen;
};

TEST_F(SelectItemUITest, AcceptedHeldItemsSortByRankThenLowerIdAndConfirmHandsBackTheChoiceOnce) {
  Ranked(30, eItemRank::eIR_White);
  Ranked(20, eItemRank::eIR_Orange);
  Ranked(10, eItemRank::eIR_White);
  Ranked(40, eItemRank::eIR_Orange, eItemType::eIT_HpValue);
  // An id past ten million with a low rank still sorts after the higher rank.
  Ranked(900000000, eItemRank::eIR_White);
  // Item 40 is held but has the wrong type, and 55 is held without a config row, so neither may
  // appear.
  Bag({{30, 1}, {20, 2}, {10, 3}, {40, 1}, {900000000, 1}, {55, 1}});
  Show([](const ItemConfig& row) { return row.ItemType == eItemType::eIT_Exp; });
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->IsNothingShown());
  // Orange 20 leads although 10 has a lower id; the three white items then follow by rising id.
  EXPECT_EQ(Order(), (std::vector<std::uint32_t>{20, 10, 30, 900000000}));
  EXPECT_EQ(ui->GetWidgets()[0]->GetParentGO()->name(), "0150000020");
  EXPECT_EQ(ui->GetSelected(), nullptr);

  // Confirming with nothing chosen is refused and the screen stays.
  ASSERT_TRUE(Tap("ConfirmButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"pick one"}));
  EXPECT_TRUE(ui->IsVisible());
  ui->GetWidgets()[0]->OnClick();
  // The second click lands on item 30, so the tick must leave item 20 and the confirmation must
  // return 30.
  ui->GetWidgets()[2]->OnClick();
  EXPECT_FALSE(ui->GetWidgets()[0]->IsCheck());
  EXPECT_TRUE(ui->GetWidgets()[2]->IsCheck());
  ASSERT_TRUE(Tap("ConfirmButton"));
  clock.StepFrames(3);
  EXPECT_EQ(chosen, (std::vector<std::uint32_t>{30}));
  EXPECT_FALSE(ui->IsVisible());
  // The confirm button never locks: the next opening confirms again at once.
  Show([](const ItemConfig& row) { return row.ID == 10; });
  // The cells of the earlier opening for 20, 30 and 900000000 must be gone, leaving the one for
  // 10.
  EXPECT_EQ(Order(), (std::vector<std::uint32_t>{10}));
  ui->GetWidgets()[0]->OnClick();
  ASSERT_TRUE(Tap("ConfirmButton"));
  // The list keeps growing across openings: 30 came from the first confirmation, 10 from this one,
  // and neither is repeated.
  EXPECT_EQ(chosen, (std::vector<std::uint32_t>{30, 10}));
}

TEST_F(SelectItemUITest, NothingAcceptedShowsTheNoticeAndMissingArgumentsOpenNothing) {
  Ranked(10, eItemRank::eIR_White);
  Bag({{10, 1}});
  // One call lacks the predicate and the next lacks the action; either gap alone must keep the
  // window closed.
  ui->ShowUI(nullptr, [this](const ItemConfig& row) { chosen.push_back(row.ID); });
  ui->ShowUI([](const ItemConfig&) { return true; }, nullptr);
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());

  // Item 10 is held but rejected, so the window opens with the notice instead of a grid.
  Show([](const ItemConfig&) { return false; });
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->IsNothingShown());
  // Closing without confirming returns nothing.
  ASSERT_TRUE(Tap("BgContainer/CloseButton"));
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
