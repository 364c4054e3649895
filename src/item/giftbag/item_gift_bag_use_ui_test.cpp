/*
 * Drives the gift bag dialog the way a player would and reads the outcome from the use requests
 * the client sent. Bags are rows in the item table, taps go through the UI driver, and the
 * fixture's helpers turn sent frames and ticks into values a test can compare. One test follows a
 * choose-one bag from an empty selection to its request; the other covers a bag without a choice,
 * the reuse of a long list for a short bag, and an id that is no gift bag.
 */
#include "item/giftbag/item_gift_bag_use_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "core/util/engine_extends.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class ItemGiftBagUseUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ItemGiftBagUseUI>();
    ItemUseFixture::SetUp();
    Messages("ItemGiftBagUseUI_SelectOne\tchoose one\n");
    // Ids 1001 to 1025 cover the largest bag used below, whose 23 contents end at 1023.
    for (std::uint32_t id = 1; id <= 25; ++id) Item(1000 + id, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet);
    Bag({{5001, 2}, {5002, 2}, {5003, 2}});
    ui = ItemGiftBagUseUI::Instance();
    // A fatal failure in SetUp keeps the test body from running, which matters because the helpers
    // use ui unchecked.
    ASSERT_NE(ui, nullptr);
  }
  // Content k is item 1000 + k in amount k, so contents = 3 gives items 1001, 1002 and 1003 in
  // amounts 1, 2 and 3.
  ItemConfig& GiftBag(std::uint32_t id, eItemType type, std::uint32_t contents) {
    ItemConfig& row = Item(id, type, eItemUseType::eIUST_ForPet, "Bag");
    row.GiftItem.clear();
    row.GiftItemNumber.clear();
    for (std::uint32_t k = 1; k <= contents; ++k) {
      row.GiftItem.push_back(1000 + k);
      row.GiftItemNumber.push_back(k);
    }
    return row;
  }
  bool TapContent(std::size_t i) {
    clock.StepFrames(3);
    return engine::UIDriver::Click(EngineExtends::FindChildWithPath(ui->GetWidgets()[i]->GetGameObject(), "RwdItemButton"));
  }
  // Renders a use request as item id, number and param1: "5001 1 1003" is one bag 5001 with
  // content 1003 picked.
  std::vector<std::string> Uses() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_USE_ITEM_REQ) continue;
      const auto req = Parse<pb::MsgUseItemReq>(f);
      out.push_back(std::to_string(req.itemid()) + " " + std::to_string(req.itemnumber()) + " " + std::to_string(req.param1()));
    }
    return out;
  }
  std::size_t Ticked() const {
    std::size_t n = 0;
    for (const auto& w : ui->GetWidgets()) n += w->IsCheck() ? 1 : 0;
    return n;
  }

  ItemGiftBagUseUI* ui = nullptr;
};

TEST_F(ItemGiftBagUseUITest, AChooseOneBagTicksOneContentAndNeedsItToOpen) {
  GiftBag(5001, eItemType::eIT_GiftBagSelect, 3);
  ui->ShowGiftBagItem(5001);
  ASSERT_TRUE(ui->IsVisible());
  // Confirming with nothing ticked must send nothing and leave the dialog open for a choice.
  ui->OnOk();
  EXPECT_TRUE(Uses().empty());
  EXPECT_TRUE(ui->IsVisible());
  ASSERT_TRUE(TapContent(1));
  ASSERT_TRUE(TapContent(1));  // the ticked one stays ticked
  EXPECT_EQ(ui->GetCheckItemId(), 1002u);
  ASSERT_TRUE(TapContent(2));
  EXPECT_EQ(Ticked(), 1u);
  EXPECT_EQ(ui->GetCheckItemId(), 1003u);
  ui->OnOk();
  EXPECT_EQ(Uses(), std::vector<std::string>{"5001 1 1003"});
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(ItemGiftBagUseUITest, ARandomBagTicksNothingAndABigBagGrowsTheListThatASmallerOneHides) {
  GiftBag(5002, eItemType::eIT_GiftBagRandom, 23);
  GiftBag(5003, eItemType::eIT_GiftBagAll, 2);
  ui->ShowGiftBagItem(5002);
  ASSERT_EQ(ui->GetWidgets().size(), 23u);
  EXPECT_EQ(ui->GetWidgets()[22]->GetItemId(), 1023u);
  // The object's name ends in the zero-based index, 22, while the item id counts from one: 1000 +
  // 23.
  EXPECT_EQ(ui->GetWidgets()[22]->GetGameObject()->name(), "100022");
  ASSERT_TRUE(TapContent(0));
  EXPECT_EQ(Ticked(), 0u);
  ui->OnOk();
  // The last number is 0 because no content was picked.
  EXPECT_EQ(Uses(), std::vector<std::string>{"5002 1 0"});

  ui->ShowGiftBagItem(5003);
  std::size_t shown = 0;
  for (const auto& w : ui->GetWidgets()) shown += w->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 2u);
  // The entry at index 5 outlives the 23-content bag but must not keep its old item 1006.
  EXPECT_EQ(ui->GetWidgets()[5]->GetItemId(), 0u);

  // Not a gift bag: nothing shows.
  ui->SetVisible(false, false);
  // Item 1001 is an experience item. The dialog was hidden just before, so only this call could
  // make it visible again.
  ui->ShowGiftBagItem(1001);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
