/*
 * Drives the wear screen, the fashion store and the NPC store from outside: config rows go into
 * the tables, server syncs arrive through Receive, and clicks or direct calls play the user.
 * Results are read from the core's tabs, cells and preview, from the collected hints and from the
 * frames sent. The fixture fills the piece and offer tables for each test, while NPC offers are
 * added by the tests that need them. Syncs for owned and worn pieces normally come before a screen
 * is opened, because opening decides which tabs show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "item/stylish/npc_stylish_store_ui.h"
#include "item/stylish/stylish_mgr.h"
#include "item/stylish/stylish_store_ui.h"
#include "item/stylish/stylish_wear_ui.h"
#include "login/login_mgr.h"
#include "core/util/engine_extends.h"
#include "login/net_screen_fixture.h"
#include "world/actor/avatar/actor_avatar.h"
#include "proto/currency.pb.h"
#include "proto/npc.pb.h"
#include "proto/stylish.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/model_preview_mgr.h"
#include "world/preview/model_preview_widget.h"
#include "world/preview/player_model_preview.h"

namespace {

using S = eStylishType;
using W = eStylishTypeWidgetType;
using C = eCurrencyType;
using Texts = std::vector<std::string>;
using Ids = std::vector<std::uint32_t>;
constexpr auto kMale = ePlayerRoleType::ePST_RoleMale;

// The hero's pieces: two caps, a shirt, trousers and shorts, a scarf; one heroine hat.
// Offers: the red cap for gold, the blue cap for diamonds, the shirt for fashion coins, the
// trousers behind a gym, the shorts behind an NPC store talk, the heroine's hat.
class StylishScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<StylishWearUI>();
    mgr.RegisterUIType<StylishStoreUI>();
    mgr.RegisterUIType<NpcStylishStoreUI>();
    NetScreenFixture::SetUp();
    // Hints are compared by their text, so each key gets a different one; {0} takes the name of
    // the piece.
    Messages(
        "StylishWearUI_SelectWearItem\tpick a piece\nStylishStoreUI_SelectBuyItem\tpick an offer\n"
        "StylishStoreUI_HaveStylish\tyou own {0}\nStylishStoreUI_Unlock\t{0} is locked\nStylishStoreUI_BuyError\tnot bought\n"
        "LackGold\tno gold\nLackDiamond\tno diamonds\n");
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    StylishWearMgr::Instance().Init();
    StylishBagMgr::Instance().Init();
    ModelPreviewMgr::Instance().Init();
    // The fourth argument is the Param a look carries, not the piece's id: the Red Cap is piece 10
    // but appears as hat 5. Own takes piece ids, while Worn takes Params.
    Piece(10, S::eST_Hat, kMale, 5, "Red Cap");
    Piece(11, S::eST_Hat, kMale, 6, "Blue Cap");
    Piece(20, S::eST_Body, kMale, 1, "Shirt");
    Piece(30, S::eST_Leg, kMale, 3, "Trousers");
    Piece(31, S::eST_Shorts, kMale, 2, "Shorts");
    Piece(90, S::eST_Accessory, kMale, 1, "Scarf");
    Piece(40, S::eST_Hat, ePlayerRoleType::ePST_RoleFemale, 1, "Beret");
    Offer(1, 10, C::eCT_Gold, 100);
    Offer(2, 11, C::eCT_Diamond, 50);
    Offer(3, 20, C::eCT_Stylish, 30);
    // Offer returns the row it has just added, so an unlock rule can be set on it afterwards and
    // still counts when the store reads the table.
    Offer(4, 30, C::eCT_Gold, 10).UnlockType = eStoreUnlockType::eSUT_PassGym;
    Offer(5, 31, C::eCT_Gold, 10).IsUnlockTalkNpcId = 77;
    Offer(6, 40, C::eCT_Gold, 10);
    Offer(7, 90, C::eCT_Gold, 10);
    Offer(8, 999, C::eCT_Gold, 10);  // names no piece
  }
  // Releases the managers in the reverse of their set-up order, before the base fixture is torn
  // down.
  void TearDown() override {
    StylishBagMgr::Instance().Release();
    StylishWearMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void Piece(std::uint32_t id, S slot, ePlayerRoleType role, std::uint32_t param, const std::string& name) {
    auto row = std::make_shared<StylishConfig>();
    row->ID = id;
    row->StylishType = slot;
    row->SexType = role;
    row->Param = param;
    row->Name = name;
    StylishConfigMgr::Instance().config.Add(id, row);
  }
  static StylishStoreConfig& Offer(std::uint32_t id, std::uint32_t piece, C currency, std::uint32_t cost) {
    auto row = std::make_shared<StylishStoreConfig>();
    row->ID = id;
    row->StylishId = piece;
    row->CostCurrencyType = currency;
    row->CostNumber = cost;
    row->Param1 = 1;
    StylishStoreConfigMgr::Instance().config.Add(id, row);
    return *row;
  }
  // Rows go straight into the table; the tests call InitFinished after adding their last NPC offer
  // and before opening the store.
  static NpcStylishStoreConfig& NpcOffer(std::uint32_t id, std::uint32_t npc, std::uint32_t piece, C currency, std::uint32_t price) {
    auto row = std::make_shared<NpcStylishStoreConfig>();
    row->ID = id;
    row->NpcId = npc;
    row->StylishId = piece;
    row->CurrencyType = currency;
    row->Price = price;
    row->UnlockTips = "win a gym";
    NpcStylishStoreConfigMgr::Instance().config.Add(id, row);
    return *row;
  }
  // The NPC store is opened through ShowUI, because it has to know whose offers to list. The
  // frames let the delayed layout of the tabs run.
  NpcStylishStoreUI* OpenNpc(std::uint32_t npc) {
    NpcStylishStoreUI* ui = NpcStylishStoreUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->ShowUI(npc);
    clock.StepFrames(3);
    return ui;
  }
  // Takes piece ids, although the message field is called stylishstoreid. Syncs add up within a
  // session: after {31, 90}, a sync of {30, 10} leaves 31 owned too.
  void Own(const Ids& ids) {
    pb::MsgBagStylishItemSync sync;
    for (std::uint32_t id : ids) sync.add_stylishstoreid(id);
    Receive(MSG_BAGSTYLISH_ITEM_SYNC, sync);
  }
  // Takes Params and starts from an empty look, so slots not named here are bare; a hat of 0 means
  // no hat is worn.
  void Worn(std::uint32_t hat, std::uint32_t body = 0) {
    pb::MsgWearStylishInfoSync sync;
    pb::MsgPlayerAvatarInfo look = StylishWearMgr::EmptyAvatarInfo();
    look.set_hat(hat);
    look.set_body(body);
    *sync.mutable_avatarinfo() = look;
    Receive(MSG_WEARSTYLISH_INFO_SYNC, sync);
  }
  void Hold(C type, std::uint64_t number) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(type));
    c->set_number(number);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Steps a few frames after showing the screen because the core lays out its tab grid one frame
  // late; positions read at once could be stale.
  template <class T>
  T* Open() {
    T* ui = T::Instance();
    EXPECT_NE(ui, nullptr);
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    return ui;
  }
  // The shown tabs' types, top to bottom as the tab grid laid them out.
  static std::vector<W> ShownTabs(StylishScreenCore* core) {
    // Local y falls towards the bottom, so sorting by -y gives top to bottom. Three shown tabs
    // must sit at 0, 100 and 200; a hidden tab left in the layout would open a gap.
    std::vector<std::pair<float, W>> shown;
    engine::GameObject* grid = core->GetTypeGrid()->gameObject();
    for (W tab : {W::eSTWT_Hat, W::eSTWT_Body, W::eSTWT_Trousers, W::eSTWT_Bag, W::eSTWT_Shoe, W::eSTWT_Socks, W::eSTWT_Accessory}) {
      StylishTypeWidget* widget = core->GetTypeWidget(tab);
      const bool inGrid = widget->GetGameObject()->parent() == grid;
      // The accessory tab is expected inside the grid though hidden, which holds only while an
      // accessory is listed. Use this helper only with data that includes one, such as the scarf.
      EXPECT_EQ(inGrid, widget->IsVisible() || tab == W::eSTWT_Accessory) << static_cast<int>(tab);
      if (widget->IsVisible()) shown.emplace_back(-widget->GetGameObject()->transform()->localPosition().y, tab);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<W> out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FLOAT_EQ(shown[i].first, 100.0f * static_cast<float>(i)) << "the shown tabs close up";
      out.push_back(shown[i].second);
    }
    return out;
  }
  static Ids Cells(StylishScreenCore* core) {
    Ids ids;
    // Reads the id from the cell and not from the grid's key, so a cell that was kept but
    // refreshed with the wrong id is noticed. Sorting makes the result independent of the grid's
    // order.
    for (const auto& [id, cell] : core->GetItemGrid()->GetAllGridItem()) ids.push_back(cell->GetId());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  template <class T>
  static T* Cell(StylishScreenCore* core, std::uint32_t id) {
    // Null when the id has no cell or the cell is of another class, so a test naming the wrong
    // screen's cell type gets null too.
    return dynamic_cast<T*>(core->GetItemGrid()->GetValue(id));
  }
  // Points into the live figure, so the tests ask again after each step instead of keeping the
  // pointer across a refresh. Null means there is no player preview or its avatar is not there.
  static const pb::MsgPlayerAvatarInfo* PreviewLook(StylishScreenCore* core) {
    auto* preview = dynamic_cast<PlayerModelPreview*>(core->GetPreview()->GetModleBasePreview());
    return preview != nullptr && preview->GetActorAvatar() != nullptr ? &preview->GetActorAvatar()->GetAvatarInfo() : nullptr;
  }
  // The requests sent since the last call, as "type id".
  Texts Sent() {
    // Taking the frames empties the record, so each call covers the time since the one before.
    // Frames of other types are dropped silently; an empty result says nothing about NPC store
    // requests.
    Texts out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_WEARSTYLISH_CHANGE_REQ) out.push_back("wear " + std::to_string(Parse<pb::MsgWearStylishChangeReq>(f).stylishcfgid()));
      if (f.type == MSG_WEARSTYLISH_TAKEOFF_HAT_REQ) out.push_back("hat off");
      if (f.type == MSG_BAGSTYLISH_BUY_REQ) out.push_back("buy " + std::to_string(Parse<pb::MsgBagStylishBuyReq>(f).stylishstoreid()));
    }
    return out;
  }
};

TEST_F(StylishScreensTest, TheWearScreenShowsOnlyTabsWithOwnedPiecesAndOpensOnTheBodyTab) {
  // The first case owns piece 10 twice and must still show one hat tab. Pieces 30 and 31 are of
  // different types but share the trousers tab, and the scarf, 90, brings no tab at all.
  const struct {
    const char* what;
    Ids owned;
    std::vector<W> tabs;
    Ids cells;
  } cases[] = {
      {"a body piece owned", {10, 30, 31, 90, 20, 10}, {W::eSTWT_Hat, W::eSTWT_Body, W::eSTWT_Trousers}, {20}},
      // The body tab is hidden yet stays the selected one, with an empty grid.
      {"no body piece", {31, 90}, {W::eSTWT_Trousers}, {}},
  };
  StylishWearUI* ui = nullptr;
  for (const auto& c : cases) {
    // The disconnect clears the owned pieces. Without it the shirt from the first case would still
    // be owned in the second, and the body tab would show.
    LoginMgr::Instance().OnDisConnecAction.Invoke();
    Own(c.owned);
    ui = Open<StylishWearUI>();
    StylishScreenCore* core = ui->GetCore();
    EXPECT_EQ(ShownTabs(core), c.tabs) << c.what;
    EXPECT_EQ(ui->GetCurStylishWidgetType(), W::eSTWT_Body) << c.what;
    EXPECT_EQ(Cells(core), c.cells) << c.what;
    ui->SetVisible(false, false);
    clock.StepFrames(3);
  }
  // A tab click fills the grid with that tab's pieces, each cell named by a fixed-width id key.
  Own({30, 10});
  ui = Open<StylishWearUI>();
  StylishScreenCore* core = ui->GetCore();
  ASSERT_TRUE(engine::UIDriver::Click(core->GetTypeWidget(W::eSTWT_Trousers)->GetGameObject()));
  EXPECT_EQ(ui->GetCurStylishWidgetType(), W::eSTWT_Trousers);
  // Piece 31 comes from the second case, as no disconnect lies between; 30 was added by the sync
  // just before this open.
  EXPECT_EQ(Cells(core), (Ids{30, 31}));
  EXPECT_EQ(Cell<StylishWearItemWidget>(core, 31)->GetGameObject()->name(), "0009000031");
}

TEST_F(StylishScreensTest, TheWearButtonChecksTheSelectionThenWhatIsWornAndThePreviewFollows) {
  Own({10, 11, 20});
  // Hat 5 is the Param of piece 10, so cell 10 must carry the worn mark below and cell 11 must
  // not.
  Worn(5);
  StylishWearUI* ui = Open<StylishWearUI>();
  StylishScreenCore* core = ui->GetCore();
  ASSERT_NE(PreviewLook(core), nullptr);
  EXPECT_EQ(PreviewLook(core)->hat(), 5u);
  // The screen opens on the body tab, so the hat cells do not exist until this tab is chosen.
  ui->SelectStylishWidgetType(W::eSTWT_Hat, true);
  EXPECT_TRUE(Cell<StylishWearItemWidget>(core, 10)->IsWornShown());
  EXPECT_FALSE(Cell<StylishWearItemWidget>(core, 11)->IsWornShown());

  ui->OnWearClick();  // nothing selected
  ui->SelectStylishItem(10);
  ui->OnWearClick();  // already worn
  // Two clicks but one hint: wearing what is already worn is refused without a word.
  EXPECT_EQ(hints, (Texts{"pick a piece"}));
  EXPECT_TRUE(Sent().empty());
  // A click on a cell selects it; the preview tries the piece on, the kept record unchanged.
  ASSERT_TRUE(engine::UIDriver::Click(Cell<StylishWearItemWidget>(core, 11)->GetGameObject()));
  EXPECT_EQ(ui->GetSelectedStylishCfgId(), 11u);
  EXPECT_TRUE(Cell<StylishWearItemWidget>(core, 11)->IsSelected());
  EXPECT_FALSE(Cell<StylishWearItemWidget>(core, 10)->IsSelected());
  EXPECT_EQ(PreviewLook(core)->hat(), 6u);
  EXPECT_EQ(StylishWearMgr::Instance().GetAvatarInfo().hat(), 5u);
  ui->OnWearClick();
  EXPECT_EQ(Sent(), (Texts{"wear 11"}));

  // The answer, then the new worn set: marks move, the selection stays, the preview follows.
  Receive(MSG_WEARSTYLISH_CHANGE_RES, pb::MsgWearStylishChangeRes());
  // Hat 6 is piece 11, now worn. Body 1 is not part of the selected piece, so finding it in the
  // preview shows the figure was rebuilt from the new worn set and not just from the tried hat.
  Worn(6, 1);
  EXPECT_TRUE(Cell<StylishWearItemWidget>(core, 11)->IsWornShown());
  EXPECT_FALSE(Cell<StylishWearItemWidget>(core, 10)->IsWornShown());
  EXPECT_EQ(ui->GetSelectedStylishCfgId(), 11u);
  EXPECT_EQ(PreviewLook(core)->body(), 1u);
  // A selection without a row leaves the preview as it was.
  ModelBasePreview* before = core->GetPreview()->GetModleBasePreview();
  ui->SelectStylishItem(555);
  // Comparing the preview object itself tells whether a refresh took place; the same object means
  // the figure was left alone.
  EXPECT_EQ(core->GetPreview()->GetModleBasePreview(), before);
  ui->OnWearClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StylishScreensTest, TakeOffSendsOnlyWithAHatWornAndTheButtonWaitsEitherWay) {
  Own({10});
  Worn(0);
  StylishWearUI* ui = Open<StylishWearUI>();
  engine::GameObject* button = EngineExtends::FindChildWithPath(ui->GetParentGO(), "TakeoffHatButton");
  ASSERT_TRUE(engine::UIDriver::Click(button));
  EXPECT_TRUE(Sent().empty());
  // The button is blocked although nothing was sent. No answer will come to free it, so here it
  // takes the time-out.
  EXPECT_FALSE(engine::UIDriver::IsHittable(button));
  clock.StepFrames(100);  // past the framework's time-out, at its next per-second tick
  UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
  ASSERT_TRUE(engine::UIDriver::IsHittable(button));
  Worn(5);
  ASSERT_TRUE(engine::UIDriver::Click(button));
  EXPECT_EQ(Sent(), (Texts{"hat off"}));
  Receive(MSG_WEARSTYLISH_TAKEOFF_HAT_RES, pb::MsgWearStylishTakeoffHatRes());
  // With a request under way the answer frees the button at once, with no frames stepped.
  EXPECT_TRUE(engine::UIDriver::IsHittable(button));
}

TEST_F(StylishScreensTest, TheStoreListsOpenOffersOfTheRoleAndNeverTheAccessoryTab) {
  StylishStoreUI* ui = Open<StylishStoreUI>();
  StylishScreenCore* core = ui->GetCore();
  // The trousers tab's two offers wait for a gym and a store talk; the scarf tab is never shown.
  EXPECT_EQ(ShownTabs(core), (std::vector<W>{W::eSTWT_Hat, W::eSTWT_Body}));
  EXPECT_EQ(ui->GetCurStylishWidgetType(), W::eSTWT_Hat);
  EXPECT_EQ(Cells(core), (Ids{1, 2}));
  EXPECT_TRUE(Cell<StylishStoreItemWidget>(core, 1)->IsCostShown());
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  StylishUnlockPorts& ports = StylishUnlockPorts::Instance();
  // The gym rule passes for whatever Param1 an offer has, while the talk rule passes for NPC 77
  // alone, the one offer 5 asks for.
  StorePorts::Instance().isPassedGym = [](std::uint32_t) { return true; };
  ports.isNpcTalked = [](std::uint32_t npc) { return npc == 77; };
  // The unlock rules are read again on opening, so the trousers tab appears now. The core pointer
  // from the first opening is still used below: closing the screen keeps its core.
  ui = Open<StylishStoreUI>();
  EXPECT_EQ(ShownTabs(core), (std::vector<W>{W::eSTWT_Hat, W::eSTWT_Body, W::eSTWT_Trousers}));
  ui->SelectStylishWidgetType(W::eSTWT_Trousers, true);
  EXPECT_EQ(Cells(core), (Ids{4, 5}));
}

TEST_F(StylishScreensTest, TheBuyButtonChecksInOrderAndTheOwnedSyncTurnsThePriceIntoTheMark) {
  // One gold short of the Red Cap's 100 and well short of the Blue Cap's 50 diamonds, so both
  // price checks refuse.
  Hold(C::eCT_Gold, 99);
  Hold(C::eCT_Diamond, 10);
  Own({20});
  const struct {
    std::uint32_t offer;
    const char* hint;  // none: nothing shown
  } cases[] = {
      {0, "pick an offer"},
      {8, nullptr},               // no piece behind the offer
      {10, "you own Shirt"},      // owned comes before locked and the price
      {4, "Trousers is locked"},  // the gym rule
      {5, nullptr},               // the store talk not had
      {1, "no gold"},             // 100 gold, 99 held
      {2, "no diamonds"},
  };
  StylishStoreUI* ui = Open<StylishStoreUI>();
  // Added after the screen opened, so this offer has no cell in the grid. Selecting and buying
  // still work, because both look the id up in the table.
  Offer(10, 20, C::eCT_Gold, 10).UnlockType = eStoreUnlockType::eSUT_PassGym;
  for (const auto& c : cases) {
    hints.clear();
    ui->SelectStylishItem(c.offer);
    ui->OnBuyClick();
    EXPECT_EQ(hints, c.hint != nullptr ? Texts{c.hint} : Texts{}) << c.offer;
  }
  Offer(9, 11, C::eCT_Stylish, 30);  // a fashion-coin price short: no hint
  hints.clear();
  ui->SelectStylishItem(9);
  ui->OnBuyClick();
  EXPECT_TRUE(hints.empty());
  // The sent frames have not been read until now, so this covers each refusal in the loop as well
  // as the fashion-coin one.
  EXPECT_TRUE(Sent().empty());

  // Exactly the price: the check refuses only when less is held, so 100 for 100 goes through.
  Hold(C::eCT_Gold, 100);
  ui->SelectStylishItem(1);
  ui->OnBuyClick();
  EXPECT_EQ(Sent(), (Texts{"buy 1"}));
  pb::MsgBagStylishBuyRes res;
  // What matters about the code is that it is not zero; zero below means success.
  res.set_errorcode(4);
  res.set_stylishstoreid(1);
  Receive(MSG_BAGSTYLISH_BUY_RES, res);
  EXPECT_EQ(hints, (Texts{"not bought"}));
  res.set_errorcode(0);
  Receive(MSG_BAGSTYLISH_BUY_RES, res);
  // A successful answer does not touch the cells; the owned sync does. It refreshes them in place,
  // which is why the selection and its mark are still there afterwards.
  Own({10});
  StylishStoreItemWidget* cell = Cell<StylishStoreItemWidget>(ui->GetCore(), 1);
  EXPECT_TRUE(cell->IsOwnedShown());
  EXPECT_FALSE(cell->IsCostShown());
  EXPECT_TRUE(cell->IsSelected());
  EXPECT_EQ(ui->GetSelectedStylishStoreCfgId(), 1u);
  // Hat 5 is the Red Cap's Param: the offer is still selected, so the figure goes on wearing it.
  EXPECT_EQ(PreviewLook(ui->GetCore())->hat(), 5u);
}

// NPC 60: a cap, trousers and shorts, the heroine's beret and a scarf; NPC 61 only the scarf;
// NPC 62 only the heroine's beret.
TEST_F(StylishScreensTest, AnNpcStoreShowsOnlyTabsWithItsOffersForTheRoleAndNeverTheAccessoryTab) {
  NpcOffer(101, 60, 10, C::eCT_Gold, 100);
  NpcOffer(102, 60, 30, C::eCT_Gold, 10);
  NpcOffer(103, 60, 31, C::eCT_Gold, 10);
  NpcOffer(104, 60, 40, C::eCT_Gold, 10);
  NpcOffer(105, 60, 90, C::eCT_Gold, 10);
  NpcOffer(106, 61, 90, C::eCT_Gold, 10);
  NpcOffer(107, 62, 40, C::eCT_Gold, 10);
  NpcStylishStoreConfigMgr::Instance().InitFinished();
  const struct {
    std::uint32_t npc;
    std::vector<W> tabs;
    Ids cells;
  } cases[] = {
      {60, {W::eSTWT_Hat, W::eSTWT_Trousers}, {101}},
      // Only accessories: no tab shows, the scarf is listed.
      {61, {}, {106}},
      {62, {}, {}},
  };
  // The shown tabs, each inside the tab grid.
  const auto visible = [](StylishScreenCore* core) {
    // ShownTabs cannot be used here: it expects the accessory tab inside the grid, but NPC 62
    // sells no accessory, so that tab is moved out.
    std::vector<W> out;
    for (W tab : {W::eSTWT_Hat, W::eSTWT_Body, W::eSTWT_Trousers, W::eSTWT_Bag, W::eSTWT_Shoe, W::eSTWT_Socks, W::eSTWT_Accessory}) {
      StylishTypeWidget* widget = core->GetTypeWidget(tab);
      if (!widget->IsVisible()) continue;
      EXPECT_EQ(widget->GetGameObject()->parent(), core->GetTypeGrid()->gameObject());
      out.push_back(tab);
    }
    return out;
  };
  for (const auto& c : cases) {
    NpcStylishStoreUI* ui = OpenNpc(c.npc);
    EXPECT_EQ(visible(ui->GetCore()), c.tabs) << c.npc;
    EXPECT_EQ(Cells(ui->GetCore()), c.cells) << c.npc;
    EXPECT_EQ(ui->GetSelectedId(), 0u);
    ui->SetVisible(false, false);
    clock.StepFrames(3);
    // Closing forgets the NPC, so each opening has to name one again.
    EXPECT_EQ(ui->GetNpcId(), 0u);
  }
  // The trousers tab lists legwear and shorts; switching tabs selects nothing.
  NpcStylishStoreUI* ui = OpenNpc(60);
  // Selected first so that the 0 checked at the end proves the tab click dropped a selection and
  // not that there was none.
  ui->SelectStylishItem(101);
  ASSERT_TRUE(engine::UIDriver::Click(ui->GetCore()->GetTypeWidget(W::eSTWT_Trousers)->GetGameObject()));
  EXPECT_EQ(Cells(ui->GetCore()), (Ids{102, 103}));
  EXPECT_EQ(ui->GetSelectedId(), 0u);
}

TEST_F(StylishScreensTest, AnNpcStoresBuyChecksInOrderAndItsAnswerIsTheRefusal) {
  Hold(C::eCT_Gold, 99);
  Own({20});
  // The shirt, 20, is both owned and behind the gym; getting the "you own" hint shows that
  // ownership is asked first.
  NpcOffer(110, 60, 20, C::eCT_Gold, 10).UnlockType = eStoreUnlockType::eSUT_PassGym;  // owned and locked
  NpcOffer(111, 60, 30, C::eCT_Gold, 10).UnlockType = eStoreUnlockType::eSUT_PassGym;
  NpcOffer(112, 60, 10, C::eCT_Gold, 100);
  NpcOffer(113, 60, 999, C::eCT_Gold, 1);
  NpcStylishStoreConfigMgr::Instance().InitFinished();
  NpcStylishStoreUI* ui = OpenNpc(60);
  const struct {
    std::uint32_t offer;
    Texts hints;
  } cases[] = {
      {0, {"pick an offer"}},
      {113, {}},
      {110, {"you own Shirt"}},
      {111, {"Trousers is locked"}},
      {112, {"no gold"}},
  };
  for (const auto& c : cases) {
    hints.clear();
    ui->SelectStylishItem(c.offer);
    ui->OnBuyClick();
    EXPECT_EQ(hints, c.hints) << c.offer;
  }
  // Reads all frames and not Sent(), which would leave out an NPC store request.
  EXPECT_TRUE(TakeSent().empty());
  // A locked offer still shows its price with the tip over it.
  ui->SelectStylishWidgetType(W::eSTWT_Trousers, true);
  auto* locked = Cell<NpcStylishStoreItemWidget>(ui->GetCore(), 111);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->IsCostShown());
  EXPECT_TRUE(locked->IsLockShown());
  Hold(C::eCT_Gold, 100);
  ui->SelectStylishItem(112);
  ui->OnBuyClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_NPC_STYLISH_STORE_BUY_REQ));
  const auto req = Parse<pb::MsgNpcStylishStoreBuyReq>(sent[0]);
  // An NPC purchase names the NPC as well as the offer, unlike the store's request, which carries
  // the offer id alone.
  EXPECT_EQ(req.npcid(), 60u);
  EXPECT_EQ(req.id(), 112u);
  hints.clear();
  // Calls the handler directly. It takes no error code: the hint follows from the call itself.
  ui->OnNpcStylishBuyResAction();
  EXPECT_EQ(hints, (Texts{"not bought"}));
}

}  // namespace
