/*
 * Drives the bag screen from outside and reads back what its cells, labels and buttons show. The
 * fixture fills two tabs and leaves a third empty, so listing, selection and tab changes can be
 * checked against known items. Some changes need frames to settle, so tests step the clock before
 * they read the grid. Other cases follow the use button through to the frames sent, and check
 * which buttons an item's row earns.
 */
#include "item/ui/bag/bag_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "item/use/item_use_test_fixture.h"
#include "config/tables/world_map_config.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/bike.pb.h"
#include "world/actor/bike_mgr.h"
#include "proto/function_token.pb.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace {

using item_use_test::ItemUseFixture;
using Names = std::vector<std::string>;

// The consumables: an orange scene letter, blue, green and white salves (the white one composes),
// and a material in another tab.
class BagUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<BagUI>();
    ItemUseFixture::SetUp();
    Messages("ItemUseFailed_OnlyFightUse\tbattle only {0}\nItemUseFailed_CantUse\tcannot use {0}\n");
    Consumable(600001, eItemUseType::eIUST_Scene, eItemRank::eIR_Orange, "Letter");
    Consumable(1003, eItemUseType::eIUST_ForPet, eItemRank::eIR_Blue, "Full Salve");
    Consumable(1002, eItemUseType::eIUST_ForPet, eItemRank::eIR_Green, "Rich Salve");
    Consumable(1001, eItemUseType::eIUST_ForPet, eItemRank::eIR_White, "Salve");
    Item(8001, eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, "Stone").BagCategory = eBagItemCategory::Material;
    Bag({{1001, 3}, {1002, 1}, {1003, 2}, {600001, 1}, {8001, 4}});
    bag = BagUI::Instance();
    ASSERT_NE(bag, nullptr);
  }
  static ItemConfig& Consumable(std::uint32_t id, eItemUseType use, eItemRank rank, const std::string& name) {
    ItemConfig& row = Item(id, eItemType::eIT_HpValue, use, name);
    row.Rank = rank;
    row.BagCategory = eBagItemCategory::Consumables;
    return row;
  }
  // Tab number 1 is the consumables tab. The three frames let the screen open and the grid lay out
  // its cells before a test reads them.
  void Open(std::int32_t tab = 1) {
    bag->ShowUIByTabType(tab);
    clock.StepFrames(3);
  }
  // The cells' object names in the order the grid's layout placed them (rows down, then across).
  Names CellNames() const {
    std::vector<std::pair<engine::Vector3, std::string>> cells;
    engine::GameObject* grid = bag->GetItemContainer()->GetItemGrid()->GetUIGrid()->gameObject();
    for (engine::Transform* t : grid->transform()->children()) {
      if (t->gameObject()->activeSelf()) cells.emplace_back(t->localPosition(), t->gameObject()->name());
    }
    // A higher y is a higher row, so y sorts downwards and x upwards: (0, 0), (100, 0), (0, -100)
    // stay in that order. The comparison is exact, so cells of one row need the very same y.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    Names names;
    for (const auto& c : cells) names.push_back(c.second);
    return names;
  }
  std::uint32_t Selected() const {
    const BagUIItemInfo* s = bag->GetItemContainer()->GetSelected();
    return s != nullptr && s->itemInfo ? s->itemInfo->itemid() : 0u;
  }
  // Reads the marks on the cells themselves, apart from the container's own selection that
  // Selected reports. Checking both shows a mark left on an old cell or missing from the new one.
  std::vector<std::uint32_t> Checked() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [key, cell] : bag->GetItemContainer()->GetItemGrid()->GetAllGridItem()) {
      if (cell->IsCheck()) ids.push_back(cell->GetBagUIItemInfo()->itemInfo->itemid());
    }
    return ids;
  }
  // Builds a fresh entry that is not the object a cell holds, so a selection made with it has to
  // be matched by item and not by address.
  BagUIItemInfo Entry(std::uint32_t id) const {
    return BagUIItemInfo(eBagUIItemType::eBUIIT_Item, ItemMgr::Instance().GetItemInfo(id));
  }

  BagUI* bag = nullptr;
};

// The expected numbers fit 200000000 - rank x 10000000 + id: rank 5 with id 600001 gives
// 150600001. Padding to ten digits makes text order equal number order, so a higher rank comes
// first and, within a rank, the lower id. An id of ten million or more runs into the rank's
// digits, as the last row shows.
TEST(BagUIItemSort, CellsAreNamedByRankThenIdInTenDigits) {
  const struct {
    std::int32_t rank;
    std::uint32_t id;
    const char* name;
  } cases[] = {
      {5, 600001, "0150600001"},  // orange first
      {1, 1001, "0190001001"},
      {3, 1003, "0170001003"},
      {1, 99999999, "0289999999"},  // a long id keeps ten digits
  };
  for (const auto& c : cases) EXPECT_EQ(BagUIItem::SortName(BagUIItem::SortValue(c.rank, c.id)), c.name) << c.id;
  // An empty cell's value is above those of the rows, so it sorts behind them.
  EXPECT_EQ(BagUIItem::SortName(BagUIItem::kEmptyValue), "0900000000");
  EXPECT_EQ(BagUIItemInfo(eBagUIItemType::eBUIIT_Bike, 7).GetValue(), 200000007u);
}

TEST_F(BagUITest, TheTabListsItsItemsByRankAndIdWithTheFirstSelected) {
  Open();
  ASSERT_TRUE(bag->IsVisible());
  EXPECT_EQ(bag->GetTabType(), eBagItemCategory::Consumables);
  EXPECT_EQ(CellNames(), (Names{"0150600001", "0170001003", "0180001002", "0190001001"}));
  EXPECT_EQ(Selected(), 600001u);
  EXPECT_EQ(Checked(), (std::vector<std::uint32_t>{600001}));
  EXPECT_FALSE(bag->IsNullSpriteShown());
  // Opening again while open changes nothing.
  const BagUIItemInfo pick = Entry(1002);
  // The pick is moved off the first cell beforehand, since a reset to 600001 would otherwise go
  // unseen.
  bag->SelectItemInfo(&pick);
  bag->ShowUIByTabType(2);
  EXPECT_EQ(bag->GetTabType(), eBagItemCategory::Consumables);
  EXPECT_EQ(Selected(), 1002u);
}

// A refill draws again every cell whose item, row, atlas table or launch state changed, and keeps
// what the other cells show.
TEST_F(BagUITest, ARefillRedrawsTheCellsWhoseItemChanged) {
  // Looks the cell up afresh on each call, since a refill may put an item in another cell. Cells
  // without an entry are skipped, and null means the item has no cell.
  const auto cell = [this](std::uint32_t id) -> engine::GameObject* {
    for (const auto& [key, item] : bag->GetItemContainer()->GetItemGrid()->GetAllGridItem()) {
      if (item->GetBagUIItemInfo() != nullptr && item->GetBagUIItemInfo()->itemInfo->itemid() == id) return item->GetGameObject();
    }
    return nullptr;
  };
  const auto number = [&](std::uint32_t id) {
    return EngineExtends::GetChildControl<engine::UILabel>(cell(id), "NumberBgSprite/NumberLabel")->text();
  };
  const auto frame = [&](std::uint32_t id) {
    const auto* bg = EngineExtends::GetChildControl<engine::UISprite>(cell(id), "BgSprite");
    return bg->atlasName + "/" + bg->spriteName;
  };
  Open();
  ASSERT_NE(cell(1001), nullptr);
  EXPECT_EQ(number(1001), "3");
  const std::string white = frame(1001);
  // A sync names only the stacks that change: 1001 is not in it and must keep its 3 and its frame.
  Bag({{1002, 9}});
  clock.StepFrames(2);
  EXPECT_EQ(number(1002), "9");
  EXPECT_EQ(number(1001), "3");
  EXPECT_EQ(frame(1001), white);
  // A new row for a held record: the cell takes its rank.
  Consumable(1001, eItemUseType::eIUST_ForPet, eItemRank::eIR_Blue, "Salve");
  // The count of 1003 is the same as before, so this sync serves just to start a refill. The cell
  // of 1001 must be redrawn because its row changed, though its stack did not.
  Bag({{1003, 2}});
  clock.StepFrames(2);
  EXPECT_EQ(cell(1001)->name(), BagUIItem::SortName(BagUIItem::SortValue(static_cast<std::int32_t>(eItemRank::eIR_Blue), 1001)));
  EXPECT_NE(frame(1001), white);
  // The launch swaps the frames' atlas for every cell.
  const std::string blue = frame(1001);
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  Bag({{1003, 2}});
  clock.StepFrames(2);
  EXPECT_NE(frame(1001), blue);
  UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
}

TEST_F(BagUITest, TheSelectionSurvivesSyncsWhileHeldAndFallsToTheFirstCell) {
  Open();
  const BagUIItemInfo pick = Entry(1002);
  bag->SelectItemInfo(&pick);
  EXPECT_EQ(Checked(), (std::vector<std::uint32_t>{1002}));
  Bag({{1001, 1}});  // another item changes
  // Read with no frame in between: the pick has to hold at once.
  EXPECT_EQ(Selected(), 1002u);
  EXPECT_EQ(Checked(), (std::vector<std::uint32_t>{1002}));
  // A count of 0 takes the stack out of the bag. Its cell goes, so the selection falls back to the
  // first one, 600001.
  Bag({{1002, 0}});  // the selected one is used up
  clock.StepFrames(2);
  EXPECT_EQ(Selected(), 600001u);
  EXPECT_EQ(CellNames(), (Names{"0150600001", "0170001003", "0190001001"}));
  // A tab change selects the first cell of the new tab; an empty tab shows the empty picture.
  bag->GetTabContainer()->Select(1);
  // Select counts tabs from 0, so 1 is the material tab here, while 1 given to Open means the
  // consumables.
  EXPECT_EQ(Selected(), 8001u);
  EXPECT_FALSE(bag->IsNullSpriteShown());
  bag->GetTabContainer()->Select(2);
  EXPECT_EQ(Selected(), 0u);
  EXPECT_TRUE(bag->IsNullSpriteShown());
  EXPECT_FALSE(bag->GetItemContainer()->GetInfoWidget()->IsVisible());
  // Closing clears the selection: reopening on the same tab selects the first cell again.
  bag->GetTabContainer()->Select(0);
  bag->SelectItemInfo(&pick);
  bag->SetVisible(false, false);
  Open();
  EXPECT_EQ(Selected(), 600001u);
}

// ButtonsFor is called on bare rows, with no bag opened. The four flags are, in order, use, hold,
// sell and convert.
TEST_F(BagUITest, TheDetailButtonsFollowTheItemsKind) {
  using B = BagItemInfoWidget::Buttons;
  auto convert = std::make_shared<ItemConvertConfig>();
  convert->ID = 1;
  // The conversion is found by the old item's id, 7. Rows made below default to id 5 and so do not
  // match it.
  convert->OldItemId = 7;
  ItemConvertConfigMgr::Instance().config.Set(1, convert);
  const auto row = [](eItemType type, eItemUseType use, std::int32_t price, std::uint32_t id = 5) {
    ItemConfig r;
    r.ID = id;
    r.ItemType = type;
    r.UseType = use;
    r.SalePrice = price;
    return r;
  };
  ItemConfig composes = row(eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, 0);
  composes.CompoundItemID = 9;
  ItemConfig holdable = row(eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, 0);
  holdable.IsCarry = true;
  // Use type alone does not settle the use button: fossil pieces, the permit and an item that
  // composes have it although they are marked as not usable. A price alone does not settle selling
  // either, since a TM and a story item at 80 get no sell button.
  const struct {
    const char* what;
    ItemConfig item;
    B shown;
  } cases[] = {
      {"pet item with a price", row(eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, 50), {true, false, true, false}},
      {"battle only", row(eItemType::eIT_HpValue, eItemUseType::eIUST_FightUse, 5), {false, false, true, false}},
      {"cannot use, no price", row(eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, 0), {}},
      {"fossil pieces", row(eItemType::eIT_FossilPieces, eItemUseType::eIUST_CantUse, 5), {true, false, true, false}},
      {"traffic permit", row(eItemType::eIT_TrafficPermit, eItemUseType::eIUST_CantUse, 0), {true, false, false, false}},
      {"composes", composes, {true, false, false, false}},
      {"a TM never sells", row(eItemType::eIT_TM, eItemUseType::eIUST_ForPet, 80), {true, false, false, false}},
      {"a story item never sells", row(eItemType::eIT_StoryItem, eItemUseType::eIUST_Scene, 80), {true, false, false, false}},
      {"converts", row(eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, 0, 7), {false, false, false, true}},
      {"held while the function is locked", holdable, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(BagItemInfoWidget::ButtonsFor(c.item), c.shown) << c.what;
  FunctionTokenMgr::Instance().Init();
  pb::FunctionTokenSync open;
  open.set_ischange(false);
  auto* token = open.add_functiontokens();
  token->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_WearItem));
  token->set_isopen(1);
  // The holdable item earns its hold button once this token is open; until then, the last row
  // above expects no button.
  Receive(MSG_FUNCTION_TOKEN_SYNC, open);
  EXPECT_EQ(BagItemInfoWidget::ButtonsFor(holdable), (B{false, true, false, false}));
  FunctionTokenMgr::Instance().Release();
}

TEST_F(BagUITest, UseWalksToAScenePointFartherThanTwoAndClosesTheBag) {
  ItemConfig& letter = const_cast<ItemConfig&>(*ItemConfigMgr::Instance().GetConfig(600001));
  letter.SceneID = 101;
  letter.Position = engine::Vector3(2.0f, 0.0f, 0.0f);
  Open();
  BagItemInfoWidget* panel = bag->GetItemContainer()->GetInfoWidget();
  fakes->position = engine::Vector3(0.0f, 0.0f, 0.0f);  // exactly 2.0 away: used at once
  panel->OnUseClick();
  EXPECT_TRUE(fakes->log.empty());
  // Item id and count lead the text. Reading also empties the list, so later checks see just what
  // was sent since.
  EXPECT_EQ(SentUses(), (Names{"600001 1 0 0 0"}));
  EXPECT_TRUE(bag->IsVisible());
  fakes->position = engine::Vector3(-0.5f, 0.0f, 0.0f);  // 2.5 away: walk first
  panel->OnUseClick();
  EXPECT_EQ(fakes->log, (Names{"walk 101 (2, 0, 0)"}));
  clock.StepFrames(3);
  EXPECT_FALSE(bag->IsVisible());
  EXPECT_TRUE(SentUses().empty());
  // The bag is already closed when the walk ends, so the waiting use must not need the open
  // screen.
  fakes->walkDone(true);
  EXPECT_EQ(SentUses(), (Names{"600001 1 0 0 0"}));
}

TEST_F(BagUITest, UseRefusesBattleAndUnusableItemsByName) {
  Consumable(2001, eItemUseType::eIUST_FightUse, eItemRank::eIR_White, "Orb");
  Item(8002, eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, "Pebble").BagCategory = eBagItemCategory::Consumables;
  Bag({{2001, 1}, {8002, 1}});
  Open();
  for (std::uint32_t id : {2001u, 8002u}) {
    const BagUIItemInfo entry = Entry(id);
    bag->SelectItemInfo(&entry);
    bag->GetItemContainer()->GetInfoWidget()->OnUseClick();
  }
  EXPECT_EQ(hints, (Names{"battle only Orb", "cannot use Pebble"}));
  EXPECT_TRUE(SentUses().empty());
}

TEST_F(BagUITest, TheRidePageRidesOrDismountsTheSelectedRide) {
  Messages("BagUI_RideInfo_UseWalk\twalk\nBagUI_RideInfo_UseBike\tride\nBagUI_RideInfo_UseSkateBoard\tskate\n");
  // Ride 8 has the higher rank and is also the one being ridden, so the page opens on it with the
  // walk text.
  for (const auto& [id, type, rank] : {std::tuple{7u, eRideType::eRT_Bike, eItemRank::eIR_Green},
                                       std::tuple{8u, eRideType::eRT_SkateBoard, eItemRank::eIR_Blue}}) {
    auto bike = std::make_shared<BikeConfig>();
    bike->ID = id;
    bike->RideType = type;
    bike->Rank = rank;
    bike->Description = "Ride " + std::to_string(id);
    bike->SaleNumber = 40;
    BikeConfigMgr::Instance().config.Set(id, bike);
  }
  BikeMgr::Instance().Init();
  pb::MsgBikeInfoSync rides;
  rides.add_havebikeid(7);
  rides.add_havebikeid(8);
  rides.set_ridebikeid(8);
  Receive(MSG_BIKE_INFO_SYNC, rides);
  Open();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BagUI/BackContainer/RideButton"));
  BagUIRideContainer* page = bag->GetRideContainer();
  EXPECT_TRUE(page->IsVisible());
  EXPECT_FALSE(bag->GetItemContainer()->IsVisible());
  BagUIRideInfoWidget* panel = page->GetInfoWidget();
  EXPECT_EQ(panel->GetBikeCfgId(), 8u);  // the higher rank first
  EXPECT_EQ(panel->GetUseLabel()->text(), "walk");
  const BagUIItemInfo bike(eBagUIItemType::eBUIIT_Bike, 7);
  bag->SelectItemInfo(&bike);
  EXPECT_EQ(panel->GetUseLabel()->text(), "ride");
  const BagUIItemInfo ridden(eBagUIItemType::eBUIIT_Bike, 8);
  bag->SelectItemInfo(&ridden);
  panel->OnUseClick();  // the ridden one: get off
  // Other frames may be among those sent, so only ride requests are kept. A ride id of 0 asks to
  // get off.
  std::vector<std::uint32_t> asked;
  for (const SentFrame& f : TakeSent()) {
    if (f.type == MSG_RIDE_BIKE_REQ) asked.push_back(Parse<pb::MsgRideBikeReq>(f).ridebikeid());
  }
  EXPECT_EQ(asked, (std::vector<std::uint32_t>{0}));
  clock.StepFrames(3);
  EXPECT_FALSE(bag->IsVisible());
  BikeMgr::Instance().Release();
}

}  // namespace
