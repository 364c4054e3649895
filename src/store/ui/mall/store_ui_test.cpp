/*
 * Plays both sides of the store window: server messages are pushed in, widgets are clicked by path
 * or the window is called directly, the clock is stepped, and labels, selected tabs, hints and
 * sent requests are read back. StoreUITest works on the goods tab and on switching categories;
 * StoreGiftBagTabTest puts gift bag rows on top of the same screen. The window, the managers and
 * the config tables are singletons, so rows and hooks set by a test have to be taken back when it
 * ends. The counts on the cells follow the server's pushes, which is why a purchase is followed by
 * a push before its effect is read.
 */
#include "store/ui/mall/store_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "item/giftbag/gift_bag_mgr.h"
#include "proto/gift_bag.pb.h"
#include "store/ui/mall/store_buy_item_module.h"
#include "store/ui/mall/store_ui_gift_bag_category_module.h"
#include "store/ui/mall/store_ui_secret_category_module.h"
#include "store/ui/mall/store_ui_test_fixture.h"
#include "ui/common/common_store_hosts.h"
#include "ui/ui_context_mgr.h"

namespace {

using store_ui_test::StoreScreenTest;
using Lines = std::vector<std::string>;
// Full path from the UI root, as the click driver takes it; Panel() paths start at the window's
// parent object instead.
constexpr const char* kGoods = "UI Root/StoreUI/MallContainer/ItemContainer";

// The helpers look the window and its cells up again at each call, so none of them holds a cell
// across a rebuild of the list.
class StoreUITest : public StoreScreenTest {
 protected:
  StoreUISecretCategoryModule* Secret() { return StoreUI::Instance()->GetSecretModule(); }
  // The listed goods' store ids in the grid's name order, each with its cell's name.
  std::vector<std::pair<std::string, std::uint32_t>> Listed() {
    std::vector<std::pair<std::string, std::uint32_t>> out;
    for (const auto& [id, widget] : Secret()->GetMallWidgetDict()->GetAllGridItem()) {
      out.emplace_back(widget->GetGameObject()->name(), id);
    }
    // Pairs compare by name first, so the result does not depend on the order in which the grid
    // hands out its cells; the id would decide only between equal names.
    std::sort(out.begin(), out.end());
    return out;
  }
  // Keeps the order of Listed(), so one comparison checks both which goods are shown and how they
  // are sorted.
  std::vector<std::uint32_t> ListedIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& [name, id] : Listed()) ids.push_back(id);
    return ids;
  }
  std::string LeftText(std::uint32_t id) {
    StoreItemWidget* w = Secret()->GetMallWidgetDict()->GetValue(id);
    // A dash covers two cases: the good has no cell, or its cell hides the limit title. activeSelf
    // reads the title's own flag, so a closed parent panel does not turn the answer into a dash.
    if (w == nullptr || !w->GetCanBuyLeftTitleLabel()->gameObject()->activeSelf()) return "-";
    return w->GetCanBuyLeftLabel()->text();
  }
  // One flag per category tab in button order; comparing the whole vector also proves that no
  // second tab is selected.
  std::vector<bool> SelectedTabs() {
    std::vector<bool> out;
    for (const auto& b : StoreUI::Instance()->GetTabButtons()) out.push_back(b->IsSelected());
    return out;
  }
  engine::GameObject* Panel(const char* path) { return EngineExtends::FindChildWithPath(StoreUI::Instance()->GetParentGO(), path); }
};

TEST_F(StoreUITest, TheGoodsTabListsDrawnThenFixedGoodsByCurrencyRankAndId) {
  // The push comes before the window opens, so the drawn goods must be kept by the store manager
  // until the list is built. Id 42 has no store row.
  Drawn({5, 6, 42});
  StoreUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetCurrentModule(), Secret());
  EXPECT_EQ(Secret()->GetTabIndex(), 1u);
  // The names are sort keys. In 2180001002 the second digit 1 means drawn gold (2 drawn diamond, 4
  // fixed gold, 5 fixed diamond), the third falls as the rank rises (9 white, 8 green, 7 blue, 6
  // purple), and the rest is the item id padded with zeros: item 1002 of store row 6.
  const std::vector<std::pair<std::string, std::uint32_t>> expected{
      {"2180001002", 6},  // drawn gold, green
      {"2260100003", 5},  // drawn diamond, purple
      {"2490001001", 1},  // fixed gold, white, lower id first
      {"2490002001", 2},
      {"2570001003", 4},  // fixed diamond, blue
  };
  EXPECT_EQ(Listed(), expected) << "the gym good, the NPC-talk good and the drawn good without a row stay out";
  EXPECT_EQ(LeftText(1), "5/5");
  EXPECT_EQ(LeftText(5), "5/5");
  EXPECT_EQ(LeftText(2), "-") << "no daily limit, no title";
  EXPECT_EQ(Secret()->GetMallWidgetDict()->GetValue(1)->GetCostLabel()->text(), "50");

  // Laid out in name order in the grid.
  clock.StepFrames(2);
  // The grid's own child order has to agree with the string sort in Listed(), or players would see
  // another order than the one checked above.
  engine::UIGrid* grid = Secret()->GetMallWidgetDict()->GetUIGrid();
  std::vector<std::string> shown;
  for (engine::Transform* child : grid->GetChildList()) shown.push_back(child->gameObject()->name());
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], expected[i].first);

  // Flipping the flags redraws nothing; the counts push does. Rows 9 (blue, NPC 77) and 3 (green,
  // gym scene 2) then sort ahead of the white rows 1 and 2 among the fixed gold goods, and a limit
  // of 5 less 2 bought reads 3/5.
  talked = true;
  gymPassed = true;
  Counts({{1, 2}});
  EXPECT_EQ(ListedIds(), (std::vector<std::uint32_t>{6, 5, 9, 3, 1, 2, 4})) << "a counts push relists the rules met now, higher ranks first";
  EXPECT_EQ(LeftText(1), "3/5");
  // Nine bought against a limit of 5 would wrap around in an unsigned subtraction, so this pins
  // the floor at zero.
  Counts({{1, 9}});
  EXPECT_EQ(LeftText(1), "0/5") << "at or above the limit nothing is left";
}

TEST_F(StoreUITest, ACountsPushRedrawsWithoutSpringingBackAndAnotherTabSpringsToItsStart) {
  StoreUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  // Lets movement started by the opening run out before a scroll position is set by hand.
  clock.StepFrames(120);
  engine::GameObject* view = Panel("MallContainer/ItemContainer/ScrollView");
  ASSERT_NE(view, nullptr);
  const engine::Vector3 scrolled(0.0f, 180.0f, 0.0f);
  view->transform()->SetLocalPosition(scrolled);
  Counts({{1, 1}});
  clock.StepFrames(60);
  // Compared exactly: a spring back towards the start would have moved y off 180 within these
  // frames.
  EXPECT_EQ(view->transform()->localPosition().y, scrolled.y);
  EXPECT_EQ(LeftText(1), "4/5");

  Secret()->ChangeTab(2);
  clock.StepFrames(120);
  // The start of the list is at y = -37; the tolerance allows for a spring that stops just short
  // of it.
  EXPECT_NEAR(view->transform()->localPosition().y, -37.0f, 0.5f);
  // Currency counts before rank: good 8 is blue but costs gold, so it precedes the orange good 10,
  // which costs diamonds.
  EXPECT_EQ(ListedIds(), (std::vector<std::uint32_t>{8, 10}));
  const auto& subTabs = Secret()->GetTabContainer()->GetTabWidgets();
  ASSERT_EQ(subTabs.size(), 2u);
  EXPECT_FALSE(subTabs[0]->IsSelected());
  EXPECT_TRUE(subTabs[1]->IsSelected());
  const engine::UILabel* name =
      EngineExtends::GetChildControl<engine::UILabel>(Panel("MallContainer/ItemContainer/ItemSplitContainer"), "TabButton2/NameLabel");
  EXPECT_EQ(name->text(), "Specials");
}

TEST_F(StoreUITest, GatedTabsKeepThePreviousTabAndTheSelectedTabReopensItsModule) {
  StoreUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  // Sub-tab 2 is a marker. Reopening the module goes back to sub-tab 1, so a 2 after a refused
  // click shows that the module was neither closed nor reopened.
  Secret()->ChangeTab(2);
  const std::vector<bool> first{true, false, false, false, false, false, false};

  struct Gate {
    const char* what;
    eStoreCategoryType tab;
    Lines hint;
  } gates[] = {
      {"the league store's function is closed, with no unlock row", eStoreCategoryType::eSCT_Master, {"not open"}},
      {"the guild store without a guild", eStoreCategoryType::eSCT_Consorita, {"join a guild"}},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    // Cleared for each case, so the comparison below also proves that one click gives exactly one
    // hint.
    hints.clear();
    ui->OnTabClicked(g.tab);
    EXPECT_EQ(hints, g.hint);
    EXPECT_EQ(SelectedTabs(), first);
    EXPECT_EQ(ui->GetCurrentModule(), Secret());
    EXPECT_EQ(Secret()->GetTabIndex(), 2u) << "the open module was not touched";
  }
  // With an unlock row present, the same closed function answers with the row's own reminder
  // instead of the general message. The fixture's TearDown clears this table.
  auto reminder = std::make_shared<FunctionUnlockConfig>();
  reminder->UnlockReminder = "Reach level 20";
  FunctionUnlockConfigMgr::Instance().config.Set(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_PvpLeague), reminder);
  hints.clear();
  ui->OnTabClicked(eStoreCategoryType::eSCT_Master);
  EXPECT_EQ(hints, (Lines{"Reach level 20"}));

  // The selected tab's click closes and reopens its module, which returns to sub-tab 1.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/TabContainer/NewScrollView/Grid/TabButton1"));
  EXPECT_EQ(Secret()->GetTabIndex(), 1u);

  // The fixture has already opened the guild function, so membership was what held this tab back.
  // The hook sits in a singleton and is reset below.
  CommonStoreHosts::Instance().isJoinedConsortia = [] { return true; };
  ui->OnTabClicked(eStoreCategoryType::eSCT_Consorita);
  EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, false, false, false, true, false, false}));
  EXPECT_EQ(ui->GetCurrentModule(), ui->GetCategoryModule(eStoreCategoryType::eSCT_Consorita));
  EXPECT_TRUE(Panel("MallContainer/CrossServerContainer")->activeSelf());
  EXPECT_FALSE(Panel("MallContainer/ItemContainer")->activeSelf());
  CommonStoreHosts::Instance().isJoinedConsortia = nullptr;
}

TEST_F(StoreUITest, AClickBuysThroughTheDialogAndOnlyASuccessShowsTheHint) {
  Money(1000, 0);
  StoreUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  clock.StepFrames(3);
  // Cells are found by their sort name, not by store id: this is store row 1, which sells item
  // 1001.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kGoods) + "/ScrollView/ItemGrid/2490001001"));
  BuyItemUI* dialog = BuyItemUI::Instance();
  ASSERT_TRUE(dialog->IsVisible());
  EXPECT_EQ(Secret()->GetStoreItemInfo()->GetStoreId(), 1u);
  clock.StepFrames(3);
  // The dialog starts at a count of 1, so one click makes it 2: 2 x 50 = 100, and the request
  // carries id 1 with count 2.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyItemUI/BuyCntContainer/AddOneButton"));
  EXPECT_EQ(dialog->GetTotalCostLabel()->text(), "100");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/BuyItemUI/BuyButton"));
  EXPECT_EQ(SentBuys(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}}));

  // Emptied so that the refusal can be checked for silence. Code 3 is a refusal and code 0 a
  // success.
  hints.clear();
  Answer(1, 2, 3);
  EXPECT_TRUE(hints.empty()) << "a refusal shows nothing";
  EXPECT_TRUE(dialog->IsVisible());
  Answer(1, 2, 0);
  EXPECT_EQ(hints, (Lines{"bought"}));
  Counts({{1, 2}});
  EXPECT_FALSE(dialog->IsVisible()) << "the counts push rebuilds the list, which closes the dialog";
  EXPECT_EQ(LeftText(1), "3/5");
}

TEST_F(StoreUITest, ClosingAScreenOpenedOverTheStoreReopensItsCategory) {
  CommonStoreHosts::Instance().isJoinedConsortia = [] { return true; };
  StoreUI* ui = StoreUI::Instance();
  ui->Init();
  ui->ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
  clock.StepFrames(2);
  ASSERT_EQ(ui->GetCurrentModule(), ui->GetCategoryModule(eStoreCategoryType::eSCT_Arena));
  ASSERT_EQ(UIContextMgr::Instance().GetContextList().size(), 1u);
  // Hides the window as a screen opened over it would; its context entry has to survive this,
  // because its action is run next.
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  ASSERT_FALSE(ui->IsVisible());
  // Runs the stored action by hand. It must bring back the arena category that was open, not the
  // goods tab.
  UIContextMgr::Instance().GetContextList().front().openUIAction();
  clock.StepFrames(2);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetCurrentModule(), ui->GetCategoryModule(eStoreCategoryType::eSCT_Arena));
  EXPECT_EQ(ui->GetUIInfoModule<IStoreInfoUIModule>(), nullptr);
  CommonStoreHosts::Instance().isJoinedConsortia = nullptr;
}

// The seventh tab lists the store's gift bags of the chosen split tab, each with what its
// tightest limit leaves as the server's counts say; a click sends the diamond purchase of that
// bag, whatever the client thinks of the price or the limit.
class StoreGiftBagTabTest : public StoreUITest {
 protected:
  // The base comes first because the gift bag manager works on its connection; TearDown undoes the
  // steps in reverse.
  void SetUp() override {
    StoreUITest::SetUp();
    GiftBagMgr::Instance().Init();
    // id, price, day, week, lifetime limits, split tab, shown in the store
    GiftBag(1, 60, 1, 0, 0, 1, true);
    GiftBag(2, 120, 0, 1, 0, 2, true);
    GiftBag(4, 0, 0, 0, 1, 1, false);
    // A limit of 0 means no limit of that kind, not none left. Bag 5 therefore has 3 a day and 2 a
    // week, and the week is the tighter one before anything is bought.
    GiftBag(5, 40, 3, 2, 0, 1, true);
  }
  static void GiftBag(std::uint32_t id, std::uint32_t price, std::uint32_t day, std::uint32_t week, std::uint32_t ever,
                  std::uint32_t tab, bool shown) {
    auto row = std::make_shared<GiftBagConfig>();
    row->ID = id;
    row->CostDiamond = price;
    row->DayBuyCnt = day;
    row->WeekBuyCnt = week;
    row->ForeverBuyCnt = ever;
    row->Category = tab;
    row->GiftName = "Pack " + std::to_string(id);
    row->IsShowStore = shown;
    GiftBagConfigMgr::Instance().config.Set(id, row);
  }
  void TearDown() override {
    GiftBagConfigMgr::Instance().config.Clear();
    GiftBagMgr::Instance().Release();
    StoreUITest::TearDown();
  }
  // Pushes how many the player has bought, not how many are left; the lifetime count is set equal
  // to the week's.
  static void Bought(std::uint32_t bag, std::uint32_t day, std::uint32_t week) {
    pb::MsgGiftBagInfoSync sync;
    sync.set_selectrunetype(0);
    auto* info = sync.add_giftbaginfos();
    info->set_cfgid(bag);
    info->set_daybuycnt(day);
    info->set_weekbuycnt(week);
    info->set_totalbuycnt(week);
    Receive(MSG_GIFTBAG_INFO_SYNC, sync);
  }
  std::vector<std::uint32_t> SentBagBuys() {
    std::vector<std::uint32_t> bags;
    // TakeSent empties the record, so a second call returns newer purchases only, and frames of
    // other types are dropped on the way.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_GIFTBAG_DIAMONDBUY_REQ) bags.push_back(Parse<pb::MsgGiftBagDiamondBuyReq>(f).giftbagcfgid());
    }
    return bags;
  }
  // Keeps three outcomes apart: no cell for the bag, a cell with its limit title hidden, and the
  // number left.
  std::string Left(std::uint32_t bag) {
    StoreGiftBagItemWidget* cell = Bags()->GetGrid()->GetValue(bag);
    if (cell == nullptr) return "not listed";
    engine::GameObject* title = EngineExtends::FindChildWithPath(cell->GetGameObject(), "CanBuyLimitTitleLabel");
    if (!title->activeSelf()) return "no limit";
    return EngineExtends::GetChildControl<engine::UILabel>(title, "CanBuyLimitLabel")->text();
  }
  bool Marked(std::uint32_t bag) {
    StoreGiftBagItemWidget* cell = Bags()->GetGrid()->GetValue(bag);
    // A bag without a cell counts as not marked, so where the cell itself matters a test checks
    // Left() too.
    return cell != nullptr && cell->IsMarked();
  }
  StoreUIGiftBagCategoryModule* Bags() {
    // The cast gives null if the category holds another kind of module.
    return dynamic_cast<StoreUIGiftBagCategoryModule*>(StoreUI::Instance()->GetCategoryModule(eStoreCategoryType::eSCT_GiftBag));
  }
};

TEST_F(StoreGiftBagTabTest, TheTabListsTheShownBagsOfItsSplitTabAndAClickSendsThePurchase) {
  // Bag 5 now has 3 - 1 = 2 left for the day and 2 - 1 = 1 for the week, so its cell has to show
  // 1.
  Bought(5, 1, 1);
  StoreUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  // Discards whatever the opening sent, so the purchase list below starts empty.
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/TabContainer/NewScrollView/Grid/TabButton7"));
  ASSERT_NE(Bags(), nullptr);
  EXPECT_EQ(ui->GetCurrentModule(), Bags());
  EXPECT_TRUE(Panel("MallContainer/GiftBagContainer")->activeSelf());
  EXPECT_FALSE(Panel("MallContainer/ItemContainer")->activeSelf());
  EXPECT_EQ(Left(1), "1");
  EXPECT_EQ(Left(5), "1") << "the week's two less the one bought is tighter than the day's three";
  EXPECT_EQ(Left(4), "not listed") << "a bag the store does not show";
  EXPECT_EQ(Left(2), "not listed") << "another split tab's bag";
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/MallContainer/GiftBagContainer/ScrollView/ItemGrid/1"));
  EXPECT_EQ(SentBagBuys(), (std::vector<std::uint32_t>{1}));
  // The server's counts after the purchase; a click on a bag used up is still sent.
  Bought(1, 1, 1);
  EXPECT_EQ(Left(1), "0");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/MallContainer/GiftBagContainer/ScrollView/ItemGrid/1"));
  // One entry after two clicks, because the first request was already taken by the earlier call.
  EXPECT_EQ(SentBagBuys(), (std::vector<std::uint32_t>{1}));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/MallContainer/GiftBagContainer/GiftBagSplitContainer/TabButton2"));
  EXPECT_EQ(Left(2), "1");
  EXPECT_EQ(Left(1), "not listed");
}

// A screen that sends the player to one bag: the store opens on the bag's split tab with its cell
// marked, and the mark goes when the panel closes. A bag the store does not sell opens nothing.
TEST_F(StoreGiftBagTabTest, ABagAskedForOpensOnItsSplitTabWithItsCellMarked) {
  StoreUI* ui = StoreUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->Init();
  EXPECT_FALSE(ui->ShowUIByGiftBag(4)) << "not shown in the store";
  EXPECT_FALSE(ui->ShowUIByGiftBag(9)) << "no such bag";
  clock.StepFrames(2);
  EXPECT_FALSE(ui->IsVisible());
  ASSERT_TRUE(ui->ShowUIByGiftBag(2));
  clock.StepFrames(2);
  EXPECT_TRUE(ui->IsVisible());
  ASSERT_EQ(ui->GetCurrentModule(), Bags());
  // Bag 2's row has split tab 2, which is this tab type; the window picked it without a click.
  EXPECT_EQ(Bags()->GetTabType(), eStoreUIGiftBagTabType::eSUIGBIT_Pet);
  EXPECT_TRUE(Marked(2));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/MallContainer/GiftBagContainer/GiftBagSplitContainer/TabButton1"));
  // Bags 1 and 5 are the ones listed on split tab 1; the mark belongs to bag 2 and must not pass
  // to a cell of another tab.
  EXPECT_FALSE(Marked(1));
  EXPECT_FALSE(Marked(5));
  // Going to the goods tab closes the gift bag panel, which is the step that drops the mark; the
  // next two clicks come back to the list that holds bag 2.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/TabContainer/NewScrollView/Grid/TabButton1"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/TabContainer/NewScrollView/Grid/TabButton7"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/StoreUI/MallContainer/GiftBagContainer/GiftBagSplitContainer/TabButton2"));
  // Read first to prove that the cell exists, since Marked() is also false for a missing one.
  EXPECT_EQ(Left(2), "1");
  EXPECT_FALSE(Marked(2)) << "opened by its tab, the panel marks nothing";
}

}  // namespace
