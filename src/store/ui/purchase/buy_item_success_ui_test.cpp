/*
 * Feeds purchase answers in as received messages and checks what the success screen shows, sends
 * and releases. SetUp creates the screen and runs Init, so it is subscribed before the first
 * answer arrives. Piece fills both fashion tables, BikeBought and StylishBought deliver an answer,
 * and Frames lets the screen act before the checks. The preview count shows whether a model was
 * left open. The last test covers the incubator dialog, which shares only the fixture.
 */
#include "store/ui/purchase/buy_item_success_ui.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rotate.h"
#include "proto/stylish.pb.h"
#include "store/ui/purchase/buy_incubator_ui.h"
#include "store/ui/purchase/purchase_test_support.h"

namespace {

constexpr const char* kSuccRoot = "UI Root/BuyItemSuccessUI/";

class BuyItemSuccessUITest : public PurchaseScreenTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<BuyItemSuccessUI>();
    UIMgr::Instance().RegisterUIType<BuyIncubatorUI>();
    PurchaseScreenTest::SetUp();
    // Only bikes 1 and 3 have rows; a test that needs an unknown bike uses another id.
    Bikes({{1, true}, {3, true}});
    // Created at game entry: it hears purchases while closed.
    ui = BuyItemSuccessUI::Instance();
    ASSERT_NE(ui, nullptr);
    // The subscription is made in Init. Its flag makes a repeated call add nothing.
    ui->Init();
  }
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    Frames();
    PurchaseScreenTest::TearDown();
  }
  // A fashion piece and the store row selling it (row = 1000 + piece).
  static void Piece(std::uint32_t id, eStylishType type) {
    auto piece = std::make_shared<StylishConfig>();
    piece->ID = id;
    piece->StylishType = type;
    piece->Param = 1;
    StylishConfigMgr::Instance().config.Set(id, piece);
    auto offer = std::make_shared<StylishStoreConfig>();
    offer->ID = 1000 + id;
    offer->StylishId = id;
    StylishStoreConfigMgr::Instance().config.Set(1000 + id, offer);
  }
  static void BikeBought(std::uint32_t bike) {
    pb::MsgBuyBikeRes res;
    res.set_buycfgid(bike);
    Receive(MSG_BUY_BIKE_RES, res);
  }
  static void StylishBought(std::uint32_t code, std::uint32_t storeId) {
    pb::MsgBagStylishBuyRes res;
    res.set_errorcode(code);
    res.set_stylishstoreid(storeId);
    Receive(MSG_BAGSTYLISH_BUY_RES, res);
  }
  // Counts the previews of the whole manager, so 0 means that none is open anywhere.
  static std::size_t Previews() { return ModelPreviewMgr::Instance().GetPreviewCount(); }

  BuyItemSuccessUI* ui = nullptr;
};

TEST_F(BuyItemSuccessUITest, ABoughtBikeShowsAndRidesFromTheScreen) {
  Own({1});
  BikeBought(3);
  Frames();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetRideContainer()->IsVisible());
  EXPECT_FALSE(ui->GetStylishContainer()->IsVisible());
  EXPECT_EQ(Previews(), 1u);
  // Cleared here so that the ride request is the only frame counted below.
  TakeSent();
  ASSERT_TRUE(Click(std::string(kSuccRoot) + "BikeContainer/WearButton"));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_RIDE_BIKE_REQ));
  // Bike 3 is the one shown; riding the owned bike 1 instead would fail here.
  EXPECT_EQ(Parse<pb::MsgRideBikeReq>(sent[0]).ridebikeid(), 3u);
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_FALSE(ui->GetRideContainer()->IsVisible());
  EXPECT_EQ(Previews(), 0u) << "closing releases the preview";
}

TEST_F(BuyItemSuccessUITest, ABikeMissingFromTheTableOpensTheScreenWithoutAContainer) {
  // Bike 99 has no row, so Show returns before it makes the container visible, while the handler
  // opens the screen regardless.
  BikeBought(99);
  Frames();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->GetRideContainer()->IsVisible());
  EXPECT_EQ(Previews(), 0u);
}

TEST_F(BuyItemSuccessUITest, ARefusedBikePurchaseNamingBikeZeroOpensNothing) {
  // OnBuyBikeAction does not test for 0 and would open the screen as it does for bike 99. The test
  // therefore pins that a refusal raises no purchase event.
  BikeBought(0);
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(Previews(), 0u);
}

TEST_F(BuyItemSuccessUITest, OnlyASuccessfulStylishPurchaseOfAKnownRowOpens) {
  Piece(201, eStylishType::eST_Hat);
  // One answer for each early return: a known row with an error code, then code 0 with a row the
  // store table lacks.
  StylishBought(1, 1201);
  StylishBought(0, 5555);
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(Previews(), 0u);
  // The same row as in the first answer, so the code alone makes the difference.
  StylishBought(0, 1201);
  Frames();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetStylishContainer()->IsVisible());
  EXPECT_EQ(ui->GetStylishContainer()->GetStylishCfgId(), 201u);
}

TEST_F(BuyItemSuccessUITest, TwoPurchasesInARowKeepOnePreviewPerContainer) {
  Piece(201, eStylishType::eST_Hat);
  Piece(301, eStylishType::eST_Face);
  StylishBought(0, 1201);
  // No frame runs between the two answers, so the second Show must itself close the preview the
  // first one has just made.
  StylishBought(0, 1301);
  Frames();
  EXPECT_EQ(Previews(), 1u);
  EXPECT_EQ(ui->GetStylishContainer()->GetStylishCfgId(), 301u);
  // A bike after them: both containers show until the screen closes.
  BikeBought(1);
  Frames();
  // One preview for the hat's successor and one for the bike: the limit holds per container, not
  // for the screen.
  EXPECT_EQ(Previews(), 2u);
  EXPECT_TRUE(ui->GetStylishContainer()->IsVisible());
  EXPECT_TRUE(ui->GetRideContainer()->IsVisible());
  ASSERT_TRUE(Click(std::string(kSuccRoot) + "BlurButton"));
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(Previews(), 0u);
}

TEST_F(BuyItemSuccessUITest, TheCameraFramesEachSlotAndTheModelTurns) {
  // The hair preview keeps the template's camera: the reference for "own placement".
  Piece(101, eStylishType::eST_Hair);
  StylishBought(0, 1101);
  Frames();
  ModelBasePreview* hair = ui->GetStylishContainer()->GetModelPreview();
  ASSERT_NE(hair, nullptr);
  // Copied by value, because the next purchase closes this preview and the hair pointer must not
  // be used after that.
  const engine::Vector3 own = hair->GetCamera()->transform()->localPosition();
  struct Case {
    eStylishType type;
    float height;  // < 0: the preview's own placement
    float scale;
  };
  const Case cases[] = {
      {eStylishType::eST_Accessory, 4.5f, 2.5f}, {eStylishType::eST_Hat, 4.5f, 2.5f},   {eStylishType::eST_Face, 3.2f, 2.5f},
      {eStylishType::eST_Body, 2.2f, 2.0f},      {eStylishType::eST_Watch, 2.3f, 2.5f}, {eStylishType::eST_Bag, 2.3f, 2.5f},
      {eStylishType::eST_Leg, 1.2f, 2.5f},       {eStylishType::eST_Shorts, 1.2f, 2.5f}, {eStylishType::eST_Socks, 1.1f, 2.5f},
      {eStylishType::eST_Shoe, 0.4f, 2.5f},      {eStylishType::eST_Hair, -1.0f, 2.5f},
  };
  std::uint32_t id = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The id grows before use, so the first case is piece 501, sold by store row 1501.
    Piece(++id, c.type);
    StylishBought(0, 1000 + id);
    Frames(1);
    ModelBasePreview* preview = ui->GetStylishContainer()->GetModelPreview();
    ASSERT_NE(preview, nullptr);
    const engine::Vector3 at = preview->GetCamera()->transform()->localPosition();
    // Hair has no camera height, so its camera must stand where the first hair preview's did.
    if (c.height < 0.0f) {
      EXPECT_FLOAT_EQ(at.y, own.y);
      EXPECT_FLOAT_EQ(at.z, own.z);
    } else {
      EXPECT_FLOAT_EQ(at.x, 0.0f);
      EXPECT_FLOAT_EQ(at.y, c.height);
      EXPECT_FLOAT_EQ(at.z, -2.0f);
    }
    engine::GameObject* model = preview->GetModelGameObject();
    ASSERT_NE(model, nullptr);
    // The body case tells replacing from multiplying: SetScale(2.0) must give 2.0 times the base
    // scale, not 2.5 * 2.0 = 5.
    EXPECT_FLOAT_EQ(model->transform()->localScale().y, preview->GetBaseScale() * c.scale);
    const engine::Rotate* turner = model->GetComponent<engine::Rotate>();
    ASSERT_NE(turner, nullptr);
    EXPECT_FLOAT_EQ(turner->axis.y, -40.0f);
    // The screen stays open through all eleven cases, so each purchase must have closed the
    // preview before it.
    EXPECT_EQ(Previews(), 1u);
  }
}

TEST_F(BuyItemSuccessUITest, WearingClosesTheScreenAndAsksOnlyForAPieceTheTableHas) {
  Piece(201, eStylishType::eST_Hat);
  // The listed round has to come first, since the other one empties the table.
  for (const bool stillListed : {true, false}) {
    SCOPED_TRACE(stillListed ? "listed" : "gone from a reloaded table");
    StylishBought(0, 1201);
    Frames();
    ASSERT_TRUE(ui->IsVisible());
    // Emptied while the piece is on show: the wear button must look the piece up at the press and
    // not rely on the lookup made when it was shown.
    if (!stillListed) StylishConfigMgr::Instance().config.Clear();
    TakeSent();
    ASSERT_TRUE(Click(std::string(kSuccRoot) + "StylishContainer/WearButton"));
    Frames();
    EXPECT_FALSE(ui->IsVisible());
    const std::vector<SentFrame> sent = TakeSent();
    if (stillListed) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_WEARSTYLISH_CHANGE_REQ));
      EXPECT_EQ(Parse<pb::MsgWearStylishChangeReq>(sent[0]).stylishcfgid(), 201u);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST_F(BuyItemSuccessUITest, TheIncubatorDialogShowsItsPriceAndEveryButtonOnlyCloses) {
  BuyIncubatorUI* dialog = BuyIncubatorUI::Instance();
  ASSERT_NE(dialog, nullptr);
  // Far more than the price of 100, so an unchanged balance at the end shows that nothing was
  // bought, not that the diamonds were lacking.
  Diamonds(5000);
  for (const char* button : {"BgContainer/CloseButton", "BgContainer/BlurButton", "BuyButton"}) {
    SCOPED_TRACE(button);
    // Each button closes the dialog, so every round opens it anew and checks that the price text
    // is there again.
    dialog->SetVisible(true, false);
    Frames();
    EXPECT_EQ(dialog->GetDiamondsLabel()->text(), "100");
    TakeSent();
    ASSERT_TRUE(Click(std::string("UI Root/BuyIncubatorUI/") + button));
    Frames();
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 5000u);
  }
}

}  // namespace
