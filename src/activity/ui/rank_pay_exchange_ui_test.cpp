// The pay rank's pet exchange window on its shipped template: which bag pets are offered, picking
// up to ten, the totals, the selection cleared by a bag sync and the exchange by bag position.
#include "activity/ui/rank_pay_exchange_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/manager/rank_pay_mgr.h"
#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_grid_item.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/rank.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using pet_widget_test::Egg;
using pet_widget_test::Pet;
using ExchangePets = std::vector<std::shared_ptr<pb::MsgPetInfo>>;

// The tests feed the bag in through its network message, click the cells' own buttons and read
// back the frames the client sent.
class RankPayExchangeUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    // The type is registered first so that Instance() can hand out the window further down.
    UIMgr::Instance().RegisterUIType<RankPayExchangeUI>();
    NetScreenFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    pet_widget_test::FillTables();
    // Species 1, 3 and 4 have rows; species 2 has none.
    ConfigUtility::FilleConfig<std::uint32_t, PayPetExchangeCurrencyConfig>(
        "n\nID\tPetId\tAncientSilver\tAncientGold\n1\t1\t10\t1\n2\t3\t20\t0\n3\t4\t30\t2\n",
        PayPetExchangeCurrencyConfigMgr::Instance().config, "paypetexchangecurrency");
    // Only the text for type 2 is supplied, the level type that the chooser starts with and the
    // first test expects in the label.
    Messages("PetUI_Computer_SortType2\tBy level\n");
    PetMgr::Instance().Init();
    RankPayMgr::Instance().Init();
    ui = RankPayExchangeUI::Instance();
    ASSERT_NE(ui, nullptr);
    (void)TakeSent();
  }
  void TearDown() override {
    RankPayMgr::Instance().Release();
    PetMgr::Instance().Release();
    PayPetExchangeCurrencyConfigMgr::Instance().config.Clear();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Going through the message fills the store and also fires the sync action, which the second
  // test needs to see the selection cleared.
  static void Bag(const ExchangePets& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  void Pick(std::uint64_t id) {
    PetGridItem* cell = ui->GetAllPetContainer()->GetGrid()->GetValue(id);
    // A failed assert leaves only this helper, so the test itself goes on with the pick not made.
    ASSERT_NE(cell, nullptr) << id;
    cell->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  std::vector<std::uint64_t> Picked() const {
    std::vector<std::uint64_t> ids;
    for (const RankPayExchangePetInfo& p : ui->GetSelectPetInfoList()) ids.push_back(p.PetObjId);
    return ids;
  }
  std::size_t ShownSlots() const {
    std::size_t n = 0;
    // Counts the active slots. It needs all ten slots to exist in the template, since
    // GetExchangeSlot gives null for a missing one.
    for (std::size_t i = 0; i < RankPayExchangeUI::kMaxSelect; ++i) n += ui->GetExchangeSlot(i)->GetGameObject()->activeSelf() ? 1 : 0;
    return n;
  }

  RankPayExchangeUI* ui = nullptr;
};

TEST_F(RankPayExchangeUITest, OnlyBagPetsWithARowAreOfferedAndThreePicksAddUpTheirRows) {
  // Of five bag pets, 2 is an egg and 3 is of species 2, which has no row, so 1, 4 and 5 remain.
  Bag({Pet(1, 1), Egg(2, 1, 0), Pet(3, 2), Pet(4, 3), Pet(5, 4)});
  ui->SetVisible(true, false);
  EXPECT_EQ(ui->GetAllPetContainer()->GetGrid()->GetCount(), 3);
  EXPECT_EQ(ui->GetAllPetContainer()->GetGrid()->GetValue(2), nullptr) << "an egg";
  EXPECT_EQ(ui->GetAllPetContainer()->GetGrid()->GetValue(3), nullptr) << "no row";
  EXPECT_EQ(ui->GetAllPetContainer()->GetSortLabel()->text(), "By level");
  EXPECT_NE(ui->GetAllPetContainer()->GetSortContainer(), nullptr);
  // Pets 1, 4 and 5 use the rows 10/1, 20/0 and 30/2, which makes 60 silver and 3 gold. The second
  // click on 4 must add nothing.
  for (const std::uint64_t id : {1u, 4u, 5u, 4u}) Pick(id);
  EXPECT_EQ(Picked(), (std::vector<std::uint64_t>{1, 4, 5})) << "a repeat pick keeps one entry";
  EXPECT_EQ(ui->GetSilverValueLabel()->text(), "60");
  EXPECT_EQ(ui->GetGoldValueLabel()->text(), "3");
  EXPECT_EQ(ShownSlots(), 3u);
  EXPECT_TRUE(ui->GetAllPetContainer()->GetGrid()->GetValue(4)->IsSelected());

  // A slot click drops its pet.
  ui->GetExchangeSlot(1)->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Slot 1 held pet 4, the second pick. Its 20 silver leave the total, 60 - 20 = 40, and pet 5
  // moves up.
  EXPECT_EQ(Picked(), (std::vector<std::uint64_t>{1, 5}));
  EXPECT_EQ(ui->GetSilverValueLabel()->text(), "40");
  EXPECT_FALSE(ui->GetAllPetContainer()->GetGrid()->GetValue(4)->IsSelected());
}

TEST_F(RankPayExchangeUITest, AnEleventhPickChangesNothingAndABagSyncClearsTheSelection) {
  ExchangePets bag;
  // All eleven pets share the row of species 1, so each pick is worth 10 silver: ten make 100, and
  // a counted eleventh would show 110.
  for (std::uint64_t id = 1; id <= 11; ++id) bag.push_back(Pet(id, 1));
  Bag(bag);
  ui->SetVisible(true, false);
  for (std::uint64_t id = 1; id <= 11; ++id) Pick(id);
  EXPECT_EQ(Picked().size(), RankPayExchangeUI::kMaxSelect);
  EXPECT_FALSE(ui->GetAllPetContainer()->GetGrid()->GetValue(11)->IsSelected());
  EXPECT_EQ(ShownSlots(), 10u);
  EXPECT_EQ(ui->GetSilverValueLabel()->text(), "100");

  // The same bag is sent again, which shows that the sync itself clears the selection, not a
  // difference in its content.
  Bag(bag);
  EXPECT_TRUE(Picked().empty());
  EXPECT_EQ(ShownSlots(), 0u);
  EXPECT_EQ(ui->GetSilverValueLabel()->text(), "0");
  EXPECT_FALSE(ui->GetAllPetContainer()->GetGrid()->GetValue(1)->IsSelected());
}

TEST_F(RankPayExchangeUITest, TheExchangeHandsInThePicksByBagPositionAndNothingWithoutOne) {
  // The object ids 7, 8 and 9 differ from the bag positions 1, 2 and 3, so a request that carried
  // ids by mistake would fail below.
  Bag({Pet(7, 2), Pet(8, 4), Pet(9, 1)});
  ui->SetVisible(true, false);
  // The handler is called directly, so the result does not depend on the state of the button.
  ui->OnExchangeClicked();
  EXPECT_TRUE(TakeSent().empty());
  Pick(9);
  Pick(8);
  ui->OnExchangeClicked();
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_RANK_PAY_EXCHANGE_REQ);
  const auto req = Parse<pb::MsgRankPayExchangeReq>(sent[0]);
  ASSERT_EQ(req.petposinfo_size(), 2);
  // Pet 9 sits at position 3 and was picked first, pet 8 at position 2 came second: the request
  // keeps the picking order, not the bag order.
  EXPECT_EQ(req.petposinfo(0).posindex(), 3u);
  EXPECT_EQ(req.petposinfo(0).container(), static_cast<std::uint32_t>(ePCT_BagContainer));
  EXPECT_EQ(req.petposinfo(1).posindex(), 2u);
}

}  // namespace
