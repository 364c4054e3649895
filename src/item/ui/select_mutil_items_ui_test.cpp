/*
 * Drives the item-choosing screen with simulated taps and checks the labels, the hints and the
 * uses it sends. The fixture sets up three gift bags that differ in type but not in contents. Each
 * test opens the screen with ShowUI, passing a bag's row and a wanted content id, or 0 for none.
 * The count, the choice and the confirm button are then worked through the same screen object.
 */
#include "item/ui/select_mutil_items_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class SelectMutilItemsUITest : public ItemUseFixture {
 protected:
  // The screen type is registered ahead of the base SetUp, and the instance is fetched last, once
  // the messages and item rows exist.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SelectMutilItemsUI>();
    ItemUseFixture::SetUp();
    Messages("SelectMutilItemsUI_0\tchoose one\nSelectMutilItemsUI_1\tat least one\nSelectMutilItemsUI_2\tall held\n"
             "SelectMutilItemsUI_5\tPick one\n");
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    Item(2001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Tonic");
    for (const auto& [id, type] : std::vector<std::pair<std::uint32_t, eItemType>>{
             {3001, eItemType::eIT_GiftBagSelect}, {3002, eItemType::eIT_GiftBagRandom}, {3003, eItemType::eIT_GiftBagAll}}) {
      // Same contents in each bag, so a difference in outcome comes from the item type alone.
      ItemConfig& bag = Item(id, type, eItemUseType::eIUST_GiftBag, "Pack");
      bag.GiftItem = {1001, 2001};
      bag.GiftItemNumber = {5, 10};
    }
    ui = SelectMutilItemsUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  bool Tap(const std::string& path) {
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/SelectMutilItemsUI/" + path);
  }
  SelectMutilItemsUI* ui = nullptr;
};

TEST_F(SelectMutilItemsUITest, AChooseOneBagNeedsAChoiceAndSendsItWithTheCount) {
  Bag({{3001, 3}});
  ui->ShowUI(*ItemConfigMgr::Instance().GetConfig(3001), 0);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetTitleLabel()->text(), "Pick one");
  EXPECT_EQ(ui->GetCountLabel()->text(), "1/3");
  ASSERT_EQ(ui->GetWidgets().size(), 2u);
  ASSERT_TRUE(Tap("ConfirmButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"choose one"}));
  EXPECT_TRUE(SentUses().empty());
  // The count opens at 1, so minus is refused with a hint. Three adds then go 1 to 2, 2 to 3, and
  // a refusal at the 3 held.
  ASSERT_TRUE(Tap("RoofContainer/MinusButton"));
  EXPECT_EQ(hints.back(), "at least one");
  ASSERT_TRUE(Tap("RoofContainer/AddButton"));
  ASSERT_TRUE(Tap("RoofContainer/AddButton"));
  ASSERT_TRUE(Tap("RoofContainer/AddButton"));
  EXPECT_EQ(hints.back(), "all held");
  EXPECT_EQ(ui->GetCountLabel()->text(), "3/3");
  ui->GetWidgets()[1]->OnClick();
  EXPECT_TRUE(ui->GetWidgets()[1]->IsCheck());
  ASSERT_TRUE(Tap("ConfirmButton"));
  // Bag id, count, then the chosen content's id; the bag types without a choice send 0 in that
  // third place.
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"3001 3 2001 0 0"}));
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(SelectMutilItemsUITest, RandomAndAllBagsSendWithoutAChoiceAndTheWantedContentIsChosenFirst) {
  Bag({{3002, 1}, {3003, 2}});
  for (const std::uint32_t bag : {3002u, 3003u}) {
    ui->ShowUI(*ItemConfigMgr::Instance().GetConfig(bag), 0);
    ui->GetWidgets()[0]->OnClick();  // nothing can be chosen
    EXPECT_EQ(ui->GetSelected(), nullptr);
    ASSERT_TRUE(Tap("ConfirmButton"));
    EXPECT_EQ(SentUses(), (std::vector<std::string>{std::to_string(bag) + " 1 0 0 0"}));
    clock.StepFrames(30);
  }
  Bag({{3001, 1}});
  ui->ShowUI(*ItemConfigMgr::Instance().GetConfig(3001), 2001);
  ASSERT_NE(ui->GetSelected(), nullptr);
  EXPECT_EQ(ui->GetSelected()->GetItemConfig()->ID, 2001u);
  ui->SetVisible(false, false);
  clock.StepFrames(30);
  // 9999 is not among the contents, so nothing is chosen, and the 2001 of the previous opening
  // does not carry over.
  ui->ShowUI(*ItemConfigMgr::Instance().GetConfig(3001), 9999);
  EXPECT_EQ(ui->GetSelected(), nullptr);
}

TEST_F(SelectMutilItemsUITest, MaxWithNothingHeldReadsZeroOfZero) {
  ui->ShowUI(*ItemConfigMgr::Instance().GetConfig(3003), 0);
  // No Bag call was made, so the maximum is 0 and the count follows it down instead of stopping at
  // 1.
  ASSERT_TRUE(Tap("RoofContainer/MaxButton"));
  EXPECT_EQ(ui->GetCountLabel()->text(), "0/0");
  ASSERT_TRUE(Tap("RoofContainer/MinusButton"));
  EXPECT_EQ(hints.back(), "at least one");
}

}  // namespace
