/*
 * Drives the sale screen through the item-use fixture: a bag is filled, the window is opened for
 * one item, and the count, labels, sent frames and hints are checked. SetUp prepares two rows, a
 * cheap item for the step buttons and one priced high enough to pass 32 bits. SentSales turns the
 * captured traffic into id and count pairs, so the sell test can compare what was sent before it
 * feeds in a reply.
 */
#include "item/ui/sale/item_sale_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;
using Lines = std::vector<std::string>;

class ItemSaleUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ItemSaleUI>();
    ItemUseFixture::SetUp();
    Messages("ItemSaleUI_SaleSuccess\tsold\n");
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve").SalePrice = 50;
    Item(8001, eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, "Ingot").SalePrice = 2000000000;
    Bag({{1001, 12}, {8001, 3}});
    ui = ItemSaleUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // Frames of other types are skipped, so unrelated traffic cannot fail a comparison.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> SentSales() {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sales;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_SALE_ITEM_REQ) continue;
      const auto req = Parse<pb::MsgSaleItemReq>(f);
      sales.emplace_back(req.itemid(), req.number());
    }
    return sales;
  }

  ItemSaleUI* ui = nullptr;
};

TEST_F(ItemSaleUITest, TheStepButtonsStayBetweenOneAndTheHolding) {
  ui->ShowWithItemId(1001);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetSaleNumber(), 1u);
  const struct {
    void (ItemSaleUI::*press)();
    std::uint32_t count;
  } steps[] = {
      {&ItemSaleUI::OnAddTen, 11},   {&ItemSaleUI::OnAddTen, 12},    {&ItemSaleUI::OnAddOne, 12},
      {&ItemSaleUI::OnMinusTen, 2},  {&ItemSaleUI::OnMinusTen, 1},   {&ItemSaleUI::OnMinusOne, 1},
      {&ItemSaleUI::OnAddOne, 2},    {&ItemSaleUI::OnMinusOne, 1},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    (ui->*steps[i].press)();
    EXPECT_EQ(ui->GetSaleNumber(), steps[i].count) << "step " << i;
  }
  EXPECT_EQ(ui->GetSaleNumberLabel()->text(), "1");
  EXPECT_EQ(ui->GetTotalLabel()->text(), "50");
}

TEST_F(ItemSaleUITest, TheTotalIsComputedIn64Bits) {
  ui->ShowWithItemId(8001);
  ui->SetSaleNumber(3);
  // 3 x 2000000000 is 6000000000, above the unsigned 32-bit maximum of 4294967295.
  EXPECT_EQ(ui->GetTotalLabel()->text(), "6000000000");
  EXPECT_EQ(ItemSaleUI::Total(4000000000u, 2000000000), 8000000000000000000ull);
  ui->SetSaleNumber(0);  // ignored
  EXPECT_EQ(ui->GetSaleNumber(), 3u);
}

TEST_F(ItemSaleUITest, AnItemNotHeldOpensNothing) {
  ui->ShowWithItemId(4242);
  // The row for 1001 exists here, so the zero count alone has to keep the window shut.
  Bag({{1001, 0}});
  ui->ShowWithItemId(1001);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(ui->GetItemId(), 0u);
}

TEST_F(ItemSaleUITest, SellSendsOnceAndTheHintWaitsForTheReply) {
  ui->ShowWithItemId(1001);
  ui->OnAddTen();
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ItemSaleUI/BuyButton"));
  clock.StepFrames(3);
  // Comparing the whole list proves that exactly one request went out, not just that one is
  // present.
  EXPECT_EQ(SentSales(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1001, 11}}));
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_TRUE(hints.empty());
  pb::MsgSaleItemRes res;
  res.set_itemid(1001);
  res.set_number(11);
  Receive(MSG_SALE_ITEM_RES, res);
  clock.StepFrames(1);
  EXPECT_EQ(hints, (Lines{"sold"}));
}

}  // namespace
