/*
 * Drives the merge, switch and convert screens against seeded item rows and checks what the player
 * reads and what gets sent. The tests fill a bag, open a screen and call its handlers directly,
 * then compare label texts, the collected hints and the requests that SentMakes renders as lines.
 * SentMakes takes the frames it reads, so each call covers only what followed the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item/ui/synthesis/fragment_switch_ui.h"
#include "item/ui/synthesis/item_convert_ui.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "item/ui/synthesis/item_synthesis_containers.h"
#include "item/use/item_use_test_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/currency.pb.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;
using Lines = std::vector<std::string>;

// Materials: salve 1001 (two compose into 1002 for 3 gold), amber shards 110102 (fossil pieces,
// five merge into 110101 for 10 gold, and they also name a compose target, which they ignore),
// fin shards 110401 (pet pieces, ten call species 2).
class SynthesisTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<ItemPiecesMergeUI>();
    mgr.RegisterUIType<FragmentSwitchUI>();
    mgr.RegisterUIType<ItemConvertUI>();
    mgr.RegisterUIType<RewardUI>();
    ItemUseFixture::SetUp();
    Messages(
        "ItemSynthesisLeftContainer_0\tcost {0}\nItemSynthesisLeftContainer_2\tno gold\nItemSynthesisLeftContainer_6\tnot one\n"
        "PetLogicTool_2\tno materials\nPetLogicTool_5\tno fragments\nFragmentSwitchUI_0\tnone to switch\n"
        "FragmentSwitchUI_2\tfirst get:\nFragmentSwitchUI_3\thave {0}/{1}\nFragmentSwitchUI_4\tshort {0}/{1}\n"
        "ItemConvertLeftContainer_1\tno gold\nItemConvertLeftContainer_3\tcosts {0}\n");
    ItemConfig& salve = Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    salve.CompoundItemID = 1002;
    salve.ComposeNumber = 2;
    salve.ComposeCostGold = 3;
    Item(1002, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Rich Salve");
    ItemConfig& amber = Item(110102, eItemType::eIT_FossilPieces, eItemUseType::eIUST_CantUse, "Amber Shard");
    amber.Param1 = 5.0f;
    amber.Param2 = 110101.0f;
    amber.MergeCostGold = 10;
    amber.CompoundItemID = 1002;
    amber.ComposeNumber = 1;
    Item(110101, eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, "Amber Fossil");
    ItemConfig& fin = Item(110401, eItemType::eIT_PetPieces, eItemUseType::eIUST_CantUse, "Fin Shard");
    fin.Param1 = 10.0f;
    fin.Param2 = 2.0f;
    // Enough for the costs in these tests, so gold blocks a make only where a test lowers it.
    Gold(100000);
  }
  static void Gold(std::uint64_t amount) {
    // The amount goes in through the currency sync message, the way it would arrive from the
    // server.
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Gold));
    c->set_number(amount);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // The merge and compose requests sent since the last call, as "type item all".
  Lines SentMakes() {
    Lines out;
    // Frames of other types are passed over, so a test compares only these five requests.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_ITEM_COMPOSE_REQ) {
        const auto r = Parse<pb::MsgItemComposeReq>(f);
        out.push_back(fmt::format("compose {} {}", r.itemid(), r.isallmerge()));
      } else if (f.type == MSG_MERGE_ITEM_REQ) {
        const auto r = Parse<pb::MsgMergeItemReq>(f);
        out.push_back(fmt::format("fossil {} {}", r.itemid(), r.isallmerge()));
      } else if (f.type == MSG_MERGE_PETPIECES_ITEM_REQ) {
        const auto r = Parse<pb::MsgMergePetPiecesItemReq>(f);
        out.push_back(fmt::format("pet {} {}", r.itemid(), r.isallmerge()));
      } else if (f.type == MSG_ITEM_SYNTHESIS_ITEM_REQ) {
        const auto r = Parse<pb::MsgItemSynthesisItemReq>(f);
        out.push_back(fmt::format("switch {} {}", r.cfgid(), r.number()));
      } else if (f.type == MSG_ITEM_CONVERSION_ITEM_REQ) {
        const auto r = Parse<pb::MsgItemConversionItemReq>(f);
        out.push_back(fmt::format("convert {} {} {}", r.cfgid(), r.number(), r.isgetdiamond()));
      }
    }
    return out;
  }
  // The returned panel belongs to the merge screen, so the reference holds only while that screen
  // exists.
  ItemSynthesisLeftContainer& Merge(std::uint32_t material) {
    ItemPiecesMergeUI* ui = ItemPiecesMergeUI::Instance();
    ui->Show(material);
    return *ui->GetLeft();
  }
};

TEST_F(SynthesisTest, TheAllButtonMakesAtMost999AndShowsAndChecksTheirCost) {
  // 5000 salves at 2 each would make 2500, so the cap of 999 applies and the cost is 999 times 3,
  // which is 2997.
  Bag({{1001, 5000}});
  ItemSynthesisLeftContainer& left = Merge(1001);
  EXPECT_EQ(left.GetTotalCount(), 999u);
  EXPECT_EQ(left.GetTotalCost(), 2997u);
  EXPECT_EQ(left.GetAllCostLabel()->text(), "cost 2997");
  EXPECT_EQ(left.GetSingleCostLabel()->text(), "cost 3");
  EXPECT_EQ(left.GetCurrentLabel()->text(), "[000000]5000[-]");
  Gold(2996);  // one short of the 999
  Bag({{1001, 5000}});
  // The all button needs 2997 and is refused, while the single one needs 3 and goes through: one
  // hint and one request.
  left.OnAllClick();
  left.OnSingleClick();
  EXPECT_EQ(hints, (Lines{"no gold"}));
  EXPECT_EQ(SentMakes(), (Lines{"compose 1001 false"}));
  Gold(2997);
  // Gold equal to the cost is enough, and the handler reads it at the press.
  left.OnAllClick();
  EXPECT_EQ(SentMakes(), (Lines{"compose 1001 true"}));
}

TEST_F(SynthesisTest, OneShortOfAMaterialSendsNothing) {
  Bag({{1001, 1}});
  ItemSynthesisLeftContainer& left = Merge(1001);
  EXPECT_EQ(left.GetCurrentLabel()->text(), "[FF0000]1[-]");
  left.OnSingleClick();  // no way to obtain it listed
  // One salve is less than a set, so the count and the total cost are 0; the press passes the gold
  // check and ends in the hint for not even one.
  left.OnAllClick();
  EXPECT_EQ(hints, (Lines{"no materials", "not one"}));
  EXPECT_TRUE(SentMakes().empty());
  // The panel closes its owner only on the way to the approach screen, which needs an access entry
  // on the row.
  EXPECT_TRUE(ItemPiecesMergeUI::Instance()->IsVisible());
}

TEST_F(SynthesisTest, PieceTypesComeBeforeComposeAndNameTheirTarget) {
  // Amber also names compose target 1002 with a need of 1, so its case fails if compose is tested
  // first.
  const struct {
    std::uint32_t material;
    eSynthesisKind kind;
    eRewardItemType target;
    std::uint32_t id;
    std::uint32_t need;
  } cases[] = {
      {110102, eSynthesisKind::FossilPieces, eRewardItemType::eRTT_Item, 110101, 5},
      {110401, eSynthesisKind::PetPieces, eRewardItemType::eRTT_Pet, 2, 10},
      {1001, eSynthesisKind::Compose, eRewardItemType::eRTT_Item, 1002, 2},
  };
  for (const auto& c : cases) {
    const auto r = SynthesisRecipe::For(*ItemConfigMgr::Instance().GetConfig(c.material));
    ASSERT_TRUE(r) << c.material;
    EXPECT_EQ(r->kind, c.kind) << c.material;
    EXPECT_EQ(r->target.rwdType, c.target) << c.material;
    EXPECT_EQ(r->target.id, c.id) << c.material;
    EXPECT_EQ(r->needItem, c.need) << c.material;
  }
  EXPECT_FALSE(SynthesisRecipe::For(*ItemConfigMgr::Instance().GetConfig(1002)));  // no target
  // Exactly one set of each, so the all button counts 10 / 10 = 1 and still sends its request with
  // the flag true.
  Bag({{110102, 5}, {110401, 10}});
  Merge(110102).OnSingleClick();
  Merge(110401).OnAllClick();
  EXPECT_EQ(SentMakes(), (Lines{"fossil 110102 false", "pet 110401 true"}));
}

TEST_F(SynthesisTest, AMergeResultShowsTheRewardOnlyForAKnownItem) {
  Bag({{110102, 5}});
  Merge(110102);
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  // The unknown item goes first, while no reward has been shown. The known one then gets the same
  // three frames, which proves the first wait was long enough for a reward to appear.
  pb::MsgMergeItemRes res;
  res.set_itemid(424242);  // no row
  res.set_itemnumber(1);
  Receive(MSG_MERGE_ITEM_RES, res);
  clock.StepFrames(3);
  EXPECT_FALSE(reward->IsVisible());
  res.set_itemid(110101);
  Receive(MSG_MERGE_ITEM_RES, res);
  clock.StepFrames(3);
  EXPECT_TRUE(reward->IsVisible());
}

TEST_F(SynthesisTest, FragmentSwitchKeepsWithinItsMaximumAndNeedsTheKindHeld) {
  auto row = std::make_shared<ItemSynthesisConfig>();
  row->ID = 4;
  row->OldItemId = 1002;
  row->NewItemId = 1001;
  row->NewItemName = "Salve";
  // Three old items for one new: 10 held allow 10 / 3 = 3 switches, with one item left over.
  row->ConvertRatio = {3, 1};
  ItemSynthesisConfigMgr::Instance().config.Set(4, row);
  Bag({{1002, 10}});
  FragmentSwitchUI* ui = FragmentSwitchUI::Instance();
  // The 2 is the need that the label sets against the held count of item 1001, hence 0/2 while
  // none is held.
  ui->Show(*row, 2);
  EXPECT_EQ(ui->GetMax(), 3u);
  ui->OnMax();
  EXPECT_EQ(ui->GetNumLabel()->text(), "3/3");
  ui->OnAdd();
  EXPECT_EQ(ui->GetCurrent(), 3u);
  EXPECT_EQ(ui->GetNeedLabel()->text(), "short 0/2");
  ui->OnConvert();  // none of the received kind held
  EXPECT_EQ(hints, (Lines{"first get:Salve"}));
  EXPECT_TRUE(SentMakes().empty());
  // The open screen follows the bag without another Show. Item 1002 is not named here and stays
  // held, as the request for 3 switches still goes out.
  Bag({{1001, 2}});
  EXPECT_EQ(ui->GetNeedLabel()->text(), "have 2/2");
  ui->OnConvert();
  // 4 is the row's ID and 3 the number of switches, not the 9 items given up.
  EXPECT_EQ(SentMakes(), (Lines{"switch 4 3"}));
  // Fewer than one switch needs: 0 of 0, and the switch refuses.
  Bag({{1002, 2}});
  EXPECT_EQ(ui->GetNumLabel()->text(), "0/0");
  ui->OnConvert();
  EXPECT_EQ(hints.back(), "none to switch");
}

TEST_F(SynthesisTest, ConversionCountsFollowTheRatioAndShowZeroOfZeroWhenShort) {
  auto row = std::make_shared<ItemConvertConfig>();
  row->ID = 3;
  row->OldItemId = 1002;
  row->NewItemId = 1001;
  // Two old items for one new, so 7 held allow 3 conversions with one item left over.
  row->ConvertRatio = {2, 1};
  row->ConvertDiamond = 5;
  row->CostGold = 7;
  ItemConvertConfigMgr::Instance().config.Set(3, row);
  Bag({{1002, 7}});
  ItemConvertUI* ui = ItemConvertUI::Instance();
  ui->Show(*row);
  ItemConvertLeftContainer& left = *ui->GetLeft();
  ASSERT_EQ(ui->GetTargets().size(), 2u);  // the item first, then diamonds
  EXPECT_EQ(left.GetSelected()->rwdType, eRewardItemType::eRTT_Item);
  EXPECT_EQ(left.GetNumLabel()->text(), "1/3");
  // Three conversions give up 3 times 2 = 6 items, yield 3 and cost 3 times 7 = 21 gold.
  left.Request(3);
  EXPECT_EQ(left.GetReceivedWidget()->GetRewardItem()->number, 3u);
  EXPECT_EQ(left.GetGivenWidget()->GetRewardItem()->number, 6u);
  EXPECT_EQ(left.GetCostLabel()->text(), "costs 21");
  left.Request(4);  // above the maximum
  // A count of 0 is ignored and not raised to 1, so the current count is still 3 after both calls.
  left.Request(0);
  EXPECT_EQ(left.GetCurrent(), 3u);
  // Changing the target keeps the count: 3 conversions at 5 diamonds each are 15, and the request
  // carries true for diamonds.
  ui->OnSelect(ui->GetTargets()[1]);
  EXPECT_EQ(left.GetReceivedWidget()->GetRewardItem()->number, 15u);
  left.OnConvert();
  EXPECT_EQ(SentMakes(), (Lines{"convert 3 3 true"}));
  // One held is below the ratio of 2, so no conversion is possible and the press ends in a hint
  // with nothing sent.
  Bag({{1002, 1}});
  ui->Refresh(0);
  EXPECT_EQ(left.GetNumLabel()->text(), "0/0");
  EXPECT_EQ(left.GetGivenWidget()->GetRewardItem()->number, 2u);  // one conversion's amount
  left.OnConvert();
  EXPECT_EQ(hints, (Lines{"none to switch"}));
  EXPECT_TRUE(SentMakes().empty());
  // The two targets have indexes 0 and 1, so 2 is refused.
  EXPECT_FALSE(ui->Refresh(2));
}

}  // namespace
