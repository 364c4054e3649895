/*
 * Opens the sandbag screen, its source picker and the token screen on a small hand-made config,
 * presses their buttons and checks labels, message boxes and sent requests. SetUp builds the item,
 * training, price and text tables and plugs in a fake holdings object that the tests edit
 * directly. Press clicks a button by path and steps frames, Text and Box read what is shown, and
 * Sent gathers the switch requests.
 */
#include "pet/ui/convert/sandbag_convert_ui.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "pet/pet_test_support.h"
#include "pet/ui/convert/convert_diamond_ui.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/ui/convert/sandbag_item_select_ui.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/pet_train.pb.h"
#include "ui/dialog/message_box_ui.h"

namespace {

// Green pets train with x01 (item rank 1), x02 (rank 2) and x03 (rank 3): 90x fire, 91x water,
// 92x grass. A rank 2 switch costs 10 diamonds an item.
class SandbagConvertUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    ItemConfigMgr::Instance().Clear();
    for (std::uint32_t type = 0; type < 3; ++type) {
      for (std::uint32_t rank = 1; rank <= 3; ++rank) {
        auto row = std::make_shared<ItemConfig>();
        // The id encodes type and rank: type 1 and rank 2 give 900 + 10 + 2 = 912, named "Bag912".
        row->ID = 900 + type * 10 + rank;
        row->Name = "Bag" + std::to_string(row->ID);
        row->Rank = static_cast<eItemRank>(rank);
        ItemConfigMgr::Instance().config.Set(row->ID, row);
      }
    }
    // Row 4 belongs to blue pets and must not turn up when the screen is opened for green ones.
    // Its items 931 to 933 get no ItemConfig row above.
    ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(
        "n\nId\tPetType\tPetRank\tItemId\n1\tePAT_Fire\tePR_Green\t901;902;903\n2\tePAT_Water\tePR_Green\t911;912;913\n"
        "3\tePAT_Grass\tePR_Green\t921;922;923\n4\tePAT_Fire\tePR_Blue\t931;932;933\n",
        PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
    // Only rank 2 has a switch price here, so tests that check a cost use the rank 2 items 902 and
    // 912.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\nPetTrain_ItemSwitch_Rank2_CostDiamond\t10\nLotteryToken_Convert_Diamond\t5\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    Messages("SandbagConvertUI_0\tpick first\nSandbagConvertUI_1\tno source\nItemSynthesisLeftContainer_0\tCost: {0}\n"
             "LackDiamond\tno diamonds\nSandbagItemSelectUI_0\tpick one\nConvertDiamondUI_0\tno tokens\n");
    // The port shares this object with the fixture, so a test that changes holdings->items or
    // holdings->diamond changes what the screens read next.
    PetPorts::Instance().holdings = holdings;
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
    holdings->items = {{912, 4}, {911, 5}};
  }

  void Frames() { clock.StepFrames(20); }
  // Invokes the button's click event directly. A failed ASSERT leaves only this helper, so the
  // calling test goes on and may fail again further down.
  void Press(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames();
  }
  void Press(const std::string& path) { Press(ui->GetParentGO(), path); }
  // A missing label gives back its path instead of an empty string, so the failed comparison names
  // it.
  std::string Text(engine::GameObject* root, const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(root, path);
    return label != nullptr ? label->text() : "<no label " + path + ">";
  }
  std::string Text(const std::string& path) const { return Text(ui->GetParentGO(), path); }
  // An empty string means that no message box is open.
  std::string Box() const {
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box->IsVisible() ? Text(box->GetParentGO(), "ContentLabel") : "";
  }
  // Other kinds of frame are skipped, so an empty result means no switch request, not that nothing
  // at all was sent.
  std::vector<pb::MsgPetTrainItemChangeReq> Sent() {
    std::vector<pb::MsgPetTrainItemChangeReq> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PETTRAIN_ITEMCHANGE_REQ) out.push_back(Parse<pb::MsgPetTrainItemChangeReq>(f));
    }
    return out;
  }
  // Opens on the fire items and picks the rank 2 water bag as the source.
  void OpenWithSource() {
    // The 2 is the pet rank, which picks the green rows. The target has to be selected before the
    // source, because a new target clears the source.
    ui->Show(2, {901, 902, 903}, [this] { ++closed; });
    Frames();
    ui->SelectTarget(902);
    ui->SetSource(912);
  }

  SandbagConvertUI* ui = SandbagConvertUI::Instance();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  int closed = 0;
};

// Covers the filling of cells and the rule that a source lives only as long as the target it was
// picked for.
TEST_F(SandbagConvertUITest, ThreeTargetsFillThreeCellsAndANewTargetDropsTheSource) {
  // An empty id list returns before anything is loaded or shown.
  ui->Show(2, {}, nullptr);
  EXPECT_FALSE(ui->IsVisible());
  ui->Show(2, {901, 902, 903}, [this] { ++closed; });
  Frames();
  for (std::size_t i = 0; i < SandbagConvertUI::kTargets; ++i) {
    // Cells 0 to 2 hold 901 to 903; the two left over are cleared and report id 0.
    EXPECT_EQ(ui->GetTargetWidget(i)->GetItemId(), i < 3 ? 901 + i : 0u) << i;
    EXPECT_EQ(ui->GetTargetWidget(i)->IsSelect(), i == 0) << i;
  }
  EXPECT_EQ(ui->GetToItemId(), 901u);
  EXPECT_EQ(Text("LeftContainer/TopContainer/ItemNameLabel1"), "no source");
  EXPECT_EQ(Text("LeftContainer/DownContainer/NumLabel"), "0/0");

  ui->SelectTarget(902);
  ui->SetSource(912);
  EXPECT_EQ(ui->GetCount(), 1);
  ui->SelectTarget(902);  // the target already: nothing changes
  EXPECT_EQ(ui->GetFromItemId(), 912u);
  ui->SelectTarget(903);
  EXPECT_EQ(ui->GetFromItemId(), 0u);
  EXPECT_EQ(ui->GetCount(), 0);
  EXPECT_TRUE(ui->GetTargetWidget(2)->IsSelect());
  EXPECT_FALSE(ui->GetTargetWidget(1)->IsSelect());

  Press("BgContainer/BackBgSprite/CloseButton");
  // The close action passed to Show runs once, from OnAfterClose.
  EXPECT_EQ(closed, 1);
}

// Walks the count through both limits with 4 bags held, then converts and plays back two answers.
TEST_F(SandbagConvertUITest, TheCountStaysWithinOneAndWhatIsHeldAndThePriceFollowsIt) {
  OpenWithSource();
  // The count starts at 1, and minus asks for 0, which is raised back to 1.
  Press("LeftContainer/DownContainer/MinusButton");
  EXPECT_EQ(ui->GetCount(), 1);
  Press("LeftContainer/DownContainer/MaxButton");
  EXPECT_EQ(ui->GetCount(), 4);
  // Max has set the count to 4, so this asks for 5 and is cut back to the 4 held.
  Press("LeftContainer/DownContainer/AddButton");
  EXPECT_EQ(ui->GetCount(), 4);
  EXPECT_EQ(Text("LeftContainer/DownContainer/NumLabel"), "4/4");
  Press("LeftContainer/DownContainer/MinusButton");
  // The count is now 3, and 3 bags at 10 diamonds cost 30.
  EXPECT_EQ(Text("LeftContainer/DownContainer/ExpendLabel"), "Cost: 30");
  EXPECT_EQ(Text("LeftContainer/TopContainer/ItemNameLabel1"), "Bag912");
  EXPECT_EQ(ui->GetTargetWidget(1)->GetItemId(), 902u);

  // One diamond short is refused; exactly 30, further down, is enough.
  holdings->diamond = 29;
  Press("LeftContainer/DownContainer/ConverButton");
  EXPECT_EQ(Box(), "no diamonds");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/OkButton"));
  Frames();
  EXPECT_TRUE(Sent().empty());
  holdings->diamond = 30;
  Press("LeftContainer/DownContainer/ConverButton");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_tuple(sent[0].srcitemid(), sent[0].targetitemid(), sent[0].number()), std::make_tuple(912u, 902u, 3u));

  // The answer: one bag left clamps the count; none left drops the source.
  holdings->items[912] = 1;
  // The screen ignores the payload, so the request is reused as the answer. The count of 3 drops
  // to 1 because the holdings now say 1.
  Receive(MSG_PETTRAIN_ITEMCHANGE_RES, sent[0]);
  EXPECT_EQ(ui->GetCount(), 1);
  holdings->items.erase(912);
  Receive(MSG_PETTRAIN_ITEMCHANGE_RES, sent[0]);
  EXPECT_EQ(ui->GetFromItemId(), 0u);
  EXPECT_EQ(Text("LeftContainer/DownContainer/NumLabel"), "0/0");
}

TEST_F(SandbagConvertUITest, AZeroCountAndAPricePast32BitsAreRefusedBeforeAnythingIsSent) {
  ui->Show(2, {901, 902, 903}, nullptr);
  Frames();
  // No source has been chosen, so the count is 0 and the box asks for one.
  Press("LeftContainer/DownContainer/ConverButton");
  EXPECT_EQ(Box(), "pick first");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/OkButton"));
  Frames();
  // More bags than a 32-bit price can pay for, and the diamonds to match.
  holdings->items[912] = std::numeric_limits<std::uint32_t>::max();
  holdings->diamond = std::numeric_limits<std::uint64_t>::max();
  ui->SelectTarget(902);
  ui->SetSource(912);
  // With 4294967295 bags held, the count stops at the int32 maximum of 2147483647. At 10 diamonds
  // each that costs 21474836470, far past 4294967295, so the price is refused although the player
  // has the diamonds.
  ui->OnMax();
  EXPECT_EQ(ui->GetCount(), std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(ui->GetCostDiamond(), std::numeric_limits<std::uint32_t>::max());
  Press("LeftContainer/DownContainer/ConverButton");
  EXPECT_EQ(Box(), "no diamonds");
  EXPECT_TRUE(Sent().empty());
}

// The player holds the target itself, a bag of the wrong rank and a blue pet's item, so each way
// of being left out is tried. 922 has the right rank but is not held.
TEST_F(SandbagConvertUITest, TheSourcePickerOffersHeldItemsOfTheTargetsRankButNeverTheTarget) {
  holdings->items = {{912, 4}, {911, 5}, {902, 2}, {932, 1}};
  ui->Show(2, {901, 902, 903}, nullptr);
  Frames();
  ui->SelectTarget(902);
  Press("LeftContainer/TopContainer/RwdItemWidget1");
  SandbagItemSelectUI* picker = SandbagItemSelectUI::Instance();
  ASSERT_TRUE(picker->IsVisible());
  EXPECT_EQ(picker->GetItemIds(), std::vector<std::uint32_t>{912});  // not 902 (target), 911 (rank 1), 932 (blue pets)
  // Confirming with nothing picked shows a box and leaves the pop-up open for the pick that
  // follows.
  Press(picker->GetParentGO(), "ConfirmButton");
  EXPECT_EQ(Box(), "pick one");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/OkButton"));
  Frames();
  picker->OnCellClick(912);
  EXPECT_TRUE(picker->GetGrid()->GetValue(0)->IsSelect());
  // Cells are named by their place in the list, counted from 1 and padded to four digits.
  EXPECT_EQ(picker->GetGrid()->GetValue(0)->GetGameObject()->name(), "0001");
  Press(picker->GetParentGO(), "ConfirmButton");
  EXPECT_FALSE(picker->IsVisible());
  EXPECT_EQ(ui->GetFromItemId(), 912u);
  // A source taken over from the picker starts at a count of 1.
  EXPECT_EQ(ui->GetCount(), 1);
}

// Checks the token screen's two paths: without tokens a hint appears and the host is not called;
// with tokens it is called once and the screen closes.
TEST_F(SandbagConvertUITest, TheTokenScreenShowsTokensAndDiamondsAndConvertsOnlyWithTokens) {
  int sent = 0;
  PetConvertHosts::Instance().convertLotteryToken = [&sent] { ++sent; };
  ConvertDiamondUI* tokens = ConvertDiamondUI::Instance();
  tokens->CheckLoadResource();
  tokens->SetVisible(true, false);
  Frames();
  Press(tokens->GetParentGO(), "OkButton");
  EXPECT_EQ(hints, std::vector<std::string>{"no tokens"});
  EXPECT_EQ(sent, 0);
  holdings->items[ConvertDiamondUI::kLotteryTokenItemId] = 7;
  PetConvertHosts::Instance().onTokenConvertSuccess.Invoke(0u);
  EXPECT_EQ(Text(tokens->GetParentGO(), "ConvertBody/Currency1/Value"), "7");
  // 7 tokens at the configured 5 diamonds each make 35.
  EXPECT_EQ(Text(tokens->GetParentGO(), "ConvertBody/Currency2/Value"), "35");
  Press(tokens->GetParentGO(), "OkButton");
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(tokens->IsVisible());
}

}  // namespace
