// The common store manager, the common message manager and the store goods cells and purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/script/hook_slot.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/common_msg.pb.h"
#include "proto/common_store.pb.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/common/common_msg_mgr.h"
#include "ui/common/common_store_def.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/common_store_item_container.h"
#include "ui/common/common_store_item_module.h"
#include "ui/common/common_store_item_widget.h"
#include "ui/common/common_store_mgr.h"

namespace {

namespace es = engine::script;
using D = eCommonStoreDef;
using Check = CommonStoreItemModule::BuyCheck;

// A cell as the store templates lay it out.
engine::GameObject* MakeCell(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create(name);
  if (parent != nullptr) root->transform()->SetParent(parent->transform(), false);
  root->AddComponent<engine::UIButton>();
  // Returns the new object so that parts can be nested. The limit's number hangs from its title
  // label, so switching the title's object off takes the number with it.
  const auto child = [](engine::GameObject* under, const std::string& n) {
    engine::GameObject* go = engine::GameObject::Create(n);
    go->transform()->SetParent(under->transform(), false);
    return go;
  };
  child(root, "RwdItemWidget");
  child(root, "NameLabel")->AddComponent<engine::UILabel>();
  engine::GameObject* number = child(root, "NumberContainer");
  child(number, "ItemSprite")->AddComponent<engine::UISprite>();
  child(number, "CostLabel")->AddComponent<engine::UILabel>();
  engine::GameObject* limit = child(root, "CanBuyLimitTitleLabel");
  limit->AddComponent<engine::UILabel>();
  child(limit, "CanBuyLimitLabel")->AddComponent<engine::UILabel>();
  engine::GameObject* lock = child(root, "LockContainer");
  child(lock, "UnlockDescLabel")->AddComponent<engine::UILabel>();
  return root;
}

// Carries just what the server would send per goods. Price, daily limit, store kind and unlock
// level come from the table row with the same id that SetUp loads.
pb::MsgCommonStoreItem Goods(std::uint32_t id, std::uint32_t today) {
  pb::MsgCommonStoreItem item;
  item.set_id(id);
  item.set_todaybuycnt(today);
  return item;
}

// Runs the real managers on a small goods table and a pretended guild. Tests act through received
// messages and the two guild fields, and read the results from sent frames, hints, opened dialogs
// and the close count.
class CommonStoreTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // One text per row, key and text parted by a tab. The code under test fills {0}: "short of
    // {0}" with the name of currency 4 becomes "short of arena marks", which the purchase test
    // expects word for word.
    Messages(
        "LackCurrency\tshort of {0}\nCurrencyName_4\tarena marks\nCurrencyName_8\tguild marks\n"
        "CommonStoreOverDayBuyMaxCnt\ttoday's limit reached\nCommonStoreConsortiaUnLockDesc\tguild level {0}\n"
        "CommonStoreDef_0\tArena goods\nItemAccessTitle12\tGuild goods\n");
    // Goods: 1 arena (300 a piece, 5 a day), 2 guild (500, 3 a day, guild level 3), 3 legendary
    // (no handler), 4 arena without a limit, 5 guild without a lock.
    ConfigUtility::FilleConfig<std::uint32_t, CommonStoreItemConfig>(
        "n\nID\tStoreType\tCostStorePoint\tItemId\tPetId\tDayBuyCnt\tUnlockConsortiaLevel\n"
        "1\t1\t300\t701\t0\t5\t0\n2\t4\t500\t702\t0\t3\t3\n3\t7\t100\t703\t0\t0\t0\n4\t1\t2\t704\t0\t0\t0\n"
        "5\t4\t10\t705\t0\t0\t0\n",
        CommonStoreItemConfigMgr::Instance().config, "commonstoreitem");
    // The managers must be initialised before a test receives anything, because CommonStoreMgr
    // registers for its messages in Init.
    CurrencyMgr::Instance().Init();
    CommonStoreMgr::Instance().Init();
    CommonMsgMgr::Instance().Init();
    CommonStoreHosts& hosts = CommonStoreHosts::Instance();
    // The hosts capture this rather than a value, so a test can change guildLevel or joined at any
    // moment and the next question gets the new answer.
    hosts.getConsortiaLv = [this] { return guildLevel; };
    hosts.isJoinedConsortia = [this] { return joined; };
    // Keeping the shared pointer holds the dialog's module alive after the click, so that a test
    // can still ask it for its price.
    hosts.showBuyItemModule = [this](std::shared_ptr<IBuyItemModule> m) { opened.push_back(std::move(m)); };
    hosts.closeBuyItemUI = [this] { ++closed; };
  }
  void TearDown() override {
    CommonMsgMgr::Instance().Release();
    CommonStoreMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    // A probe filled by a test points at that test's local log, which no longer exists here. Left
    // in place, it would be called by a later test's messages and write to a dead vector.
    es::HookRegistry::ClearAll();
    NetScreenFixture::TearDown();
  }
  // Sets a balance the way the server does, by a sync message. The number replaces the old balance
  // and is not added to it: the purchase cases go from 300 to 299 and expect a shortage.
  void Hold(eCurrencyType type, std::uint64_t number) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(type));
    c->set_number(number);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // The purchase requests sent since the last call.
  std::vector<pb::MsgCommonStoreBuyStoreItemReq> Bought() {
    std::vector<pb::MsgCommonStoreBuyStoreItemReq> out;
    // Taking the frames empties the record, so frames of other types are lost here as well. A test
    // that wants those must call TakeSent itself.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_COMMONSTORE_BUYSTOREITEM_REQ) out.push_back(Parse<pb::MsgCommonStoreBuyStoreItemReq>(f));
    }
    return out;
  }

  std::int32_t guildLevel = 0;
  bool joined = false;
  std::vector<std::shared_ptr<IBuyItemModule>> opened;
  // How often the purchase dialog was asked to close.
  int closed = 0;
};

TEST_F(CommonStoreTest, EachStoreKindHasItsCurrencyHandlerAndTheLegendaryStoreNone) {
  const std::pair<D, eCurrencyType> kinds[] = {
      {D::eCSD_Arena, eCurrencyType::eCT_ArenaPoint},         {D::eCSD_PvpLeague, eCurrencyType::eCT_PvpLeaguePoint},
      {D::eCSD_CrossLeague, eCurrencyType::eCT_CrossPvpPoint}, {D::eCSD_Consortia, eCurrencyType::eCT_ConsortiaPoint},
      {D::eCSD_LotteryStore, eCurrencyType::eCT_LotteryStorePoint}, {D::eCSD_WarToken, eCurrencyType::eCT_WarToken},
  };
  CommonStoreMgr& mgr = CommonStoreMgr::Instance();
  for (const auto& [kind, currency] : kinds) {
    ICommonStoreHandler* handler = mgr.GetStoreHandler(kind);
    ASSERT_NE(handler, nullptr) << static_cast<int>(kind);
    EXPECT_EQ(handler->GetCurrencyType(), currency);
    // The server prices by the same table.
    EXPECT_EQ(CommonStoreCurrencyType(kind), currency);
  }
  EXPECT_EQ(mgr.GetStoreHandler(D::eCSD_LendaryPet), nullptr);
  EXPECT_EQ(CommonStoreCurrencyType(D::eCSD_LendaryPet), std::nullopt);
  // Counted after the legendary store was looked up: had that lookup inserted an empty entry, the
  // size would be 7.
  EXPECT_EQ(mgr.GetStoreHandlerDict().size(), 6u);
  // Release leaves the handlers.
  mgr.Release();
  EXPECT_NE(mgr.GetStoreHandler(D::eCSD_Arena), nullptr);
  // Release cleared the subscribed flag, so this Init registers the message functions again and
  // rebuilds the handlers.
  mgr.Init();

  EXPECT_EQ(CommonStoreDef::Name().at(D::eCSD_Arena), "Arena goods");
  EXPECT_EQ(CommonStoreDef::Name().at(D::eCSD_Consortia), "Guild goods");
  // Asked with count because at would throw for a kind that has no name.
  EXPECT_EQ(CommonStoreDef::Name().count(D::eCSD_LotteryStore), 0u);
  EXPECT_EQ(CommonStoreDef::Name().count(D::eCSD_WarToken), 0u);
}

TEST_F(CommonStoreTest, AnswersReachTheListeningPanelsAndARefreshAnswerReachesNone) {
  pb::MsgCommonStoreStoreItemRes list;
  list.set_storetype(1);
  list.set_storecfgid(1);
  list.set_nextautorefreshtime(0);
  *list.add_storeitem() = Goods(1, 2);
  // Nobody listens: decoded and dropped.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, list);

  std::vector<std::string> seen;
  CommonStoreMgr& mgr = CommonStoreMgr::Instance();
  // Reading storeitem(0) needs at least one goods in the list; the message built above has exactly
  // one.
  mgr.OnStoreItemResAction.Add([&seen](const pb::MsgCommonStoreStoreItemRes& r) {
    seen.push_back("list " + std::to_string(r.storeitem_size()) + " today " + std::to_string(r.storeitem(0).todaybuycnt()));
  });
  mgr.OnBuyItemResAction.Add([&seen](const pb::MsgCommonStoreBuyStoreItemRes& r) {
    seen.push_back("bought " + std::to_string(r.buynumber()) + " of " + std::to_string(r.id()));
  });
  // The same list as before, now with a listener. The first one must not turn up late, since an
  // event keeps nothing for those who subscribe afterwards.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, list);
  pb::MsgCommonStoreBuyStoreItemRes buy;
  buy.set_id(1);
  buy.set_buynumber(2);
  Receive(MSG_COMMONSTORE_BUYSTOREITEM_RES, buy);
  pb::MsgCommonStoreRefreshRes refresh;
  refresh.set_storetype(1);
  Receive(MSG_COMMONSTORE_REFRESH_RES, refresh);
  // Two entries for four received messages: the list sent before anyone listened and the refresh
  // answer leave no trace.
  EXPECT_EQ(seen, (std::vector<std::string>{"list 1 today 2", "bought 2 of 1"}));
}

// A replacement of the manager's own step, recording when it ran.
class StepProbe : public es::IHookTarget {
 public:
  // The log is borrowed, not owned, and must outlive every call made to the probe.
  explicit StepProbe(std::vector<std::string>* log_, std::string name_) : log(log_), name(std::move(name_)) {}
  es::Value Call(std::span<const es::Value>) override {
    log->push_back(name);
    return es::Value();
  }
  // Goes through Call so that the step is logged once whichever way the hook is run, and hands
  // back no values.
  std::vector<es::Value> CallAll(std::span<const es::Value> args) override {
    Call(args);
    return {};
  }

 private:
  std::vector<std::string>* log;
  std::string name;
};

// Covers both directions of the common messages. The incoming half puts probes in place of the
// manager's own steps, so that one log shows listeners and own steps in the order they ran.
TEST_F(CommonStoreTest, CommonMessagesGoOutWhateverTheirValuesAndComeInToListenersBeforeTheOwnStep) {
  CommonMsgMgr& mgr = CommonMsgMgr::Instance();
  // A message of nothing but zeros must still go out, which is why two frames are expected below.
  // The second carries the largest 32-bit value, to show that it arrives uncut.
  mgr.SendMsg(0, 0, 0, 0, 0);
  mgr.SendMsg(7, 1, 2, 3, 4294967295u);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_COMMONMSG_REQ));
  const auto second = Parse<pb::MsgCommonMsgReq>(sent[1]);
  EXPECT_EQ(second.type(), 7u);
  EXPECT_EQ(second.param4(), 4294967295u);
  EXPECT_EQ(second.repeatedvalue1_size(), 0);

  std::vector<std::string> log;
  // The slot is addressed by class name and "__Hotfix_" plus the method name. A failed Fill stops
  // the test at once, since the own steps would then leave nothing in the log.
  ASSERT_TRUE(es::HookRegistry::Fill("CommonMsgMgr", "__Hotfix_onHandleMsgSync", std::make_shared<StepProbe>(&log, "own sync")));
  ASSERT_TRUE(es::HookRegistry::Fill("CommonMsgMgr", "__Hotfix_onHandleMsgRes", std::make_shared<StepProbe>(&log, "own res")));
  pb::MsgCommonMsgSync sync;
  sync.set_type(3);
  Receive(MSG_COMMONMSG_SYNC, sync);  // no listener: only the own step
  mgr.OnCommonMsgSyncAction.Add([&log](const pb::MsgCommonMsgSync& s) { log.push_back("listener sync " + std::to_string(s.type())); });
  mgr.OnCommonMsgResAction.Add([&log](const pb::MsgCommonMsgRes& r) { log.push_back("listener res " + std::to_string(r.param1())); });
  Receive(MSG_COMMONMSG_SYNC, sync);
  pb::MsgCommonMsgRes res;
  res.set_type(3);
  res.set_param1(9);
  Receive(MSG_COMMONMSG_RES, res);
  // The first sync gives only "own sync". The second gives the listener's entry and then the own
  // step's, and the answer follows the same order.
  EXPECT_EQ(log, (std::vector<std::string>{"own sync", "listener sync 3", "own sync", "listener res 9", "own res"}));
}

TEST_F(CommonStoreTest, APurchaseIsCheckedInOrderAndSentOnlyWhenEveryCheckPasses) {
  // Each row holds the goods id, today's count, the count asked for, both balances, the guild
  // state and the expected result. Goods 1 costs 300 with 5 a day: 3 bought plus 2 is exactly 5
  // and passes at 600, while 3 plus 3 is 6 and fails although 900 covers the price. With 5 bought
  // and no currency both checks would fail, and the shortage must win.
  const struct {
    const char* what;
    std::uint32_t goods;
    std::uint32_t today;
    std::uint32_t count;
    std::uint64_t arena;
    std::uint64_t guildMarks;
    bool joined;
    std::int32_t level;
    Check expected;
  } cases[] = {
      {"within the daily limit", 1, 3, 2, 600, 0, false, 0, Check::Send},
      {"one past the daily limit", 1, 3, 3, 900, 0, false, 0, Check::OverDayBuyMaxCnt},
      {"exactly the currency", 1, 0, 1, 300, 0, false, 0, Check::Send},
      {"one short of the currency", 1, 0, 1, 299, 0, false, 0, Check::LackCurrency},
      {"short and over the limit: the currency first", 1, 5, 1, 0, 0, false, 0, Check::LackCurrency},
      {"a count of 0", 1, 0, 0, 900, 0, false, 0, Check::Nothing},
      {"a huge count cannot wrap the price round", 4, 0, 2147483648u, 4294967295u, 0, false, 0, Check::LackCurrency},
      {"a huge count cannot wrap the daily count round", 1, 5, 4294967295u, ~0ull, 0, false, 0, Check::OverDayBuyMaxCnt},
      {"unknown goods", 99, 0, 1, 900, 0, false, 0, Check::Nothing},
      {"a store without a handler", 3, 0, 1, 900, 900, true, 9, Check::Nothing},
      {"guild goods without a guild", 2, 0, 1, 0, 900, false, 9, Check::Nothing},
      {"guild goods below the level", 2, 0, 1, 0, 900, true, 2, Check::Nothing},
      {"guild goods at the level", 2, 0, 1, 0, 900, true, 3, Check::Send},
      {"guild goods without a lock need no guild", 5, 0, 1, 0, 900, false, 0, Check::Send},
  };
  // The huge counts are chosen to wrap in 32 bits. Goods 4 costs 2, so 2147483648 pieces cost
  // 4294967296, which would wrap to 0 and look free; the true price is one more than the balance.
  // For goods 1, 5 bought plus 4294967295 would wrap to 4 and slip under the limit of 5.
  for (const auto& c : cases) {
    // Both balances are set for every row, so nothing carries over from the row before.
    Hold(eCurrencyType::eCT_ArenaPoint, c.arena);
    Hold(eCurrencyType::eCT_ConsortiaPoint, c.guildMarks);
    joined = c.joined;
    guildLevel = c.level;
    hints.clear();
    closed = 0;
    CommonStoreItemModule module(Goods(c.goods, c.today));
    // The bare check comes first, then the click on the same module with the same count, so the
    // result and its visible effects are tested against each other.
    EXPECT_EQ(module.CheckBuy(c.count), c.expected) << c.what;
    module.OnBuyButtonClicked(c.count);
    const auto sent = Bought();
    // A shortage names the currency and the daily limit has its own text. The Nothing cases, such
    // as a count of 0 or a guild level too low, must stay silent.
    const std::vector<std::string> expectedHints =
        c.expected == Check::LackCurrency ? std::vector<std::string>{c.goods == 4 || c.goods == 1 ? "short of arena marks" : "short of guild marks"}
        : c.expected == Check::OverDayBuyMaxCnt ? std::vector<std::string>{"today's limit reached"}
                                                : std::vector<std::string>{};
    EXPECT_EQ(hints, expectedHints) << c.what;
    ASSERT_EQ(sent.size(), c.expected == Check::Send ? 1u : 0u) << c.what;
    // The dialog closes only when a request goes out; after a shortage or a reached limit it stays
    // open.
    EXPECT_EQ(closed, c.expected == Check::Send ? 1 : 0) << c.what;
    if (!sent.empty()) {
      EXPECT_EQ(sent[0].id(), c.goods) << c.what;
      EXPECT_EQ(sent[0].buynumber(), c.count) << c.what;
    }
  }
}

TEST_F(CommonStoreTest, ADialogRowWithoutGoodsShowsNothingAndAKnownRowItsPrice) {
  CommonStoreItemModule none(std::nullopt);
  // Goods 99 has no table row, so a server entry without a known config must look the same as no
  // entry at all.
  CommonStoreItemModule unknown(Goods(99, 0));
  for (CommonStoreItemModule* m : {&none, &unknown}) {
    EXPECT_EQ(m->GetItemName(), "");
    EXPECT_EQ(m->GetItemDesc(), "");
    EXPECT_EQ(m->GetItemOwnNumber(), "");
    EXPECT_EQ(m->GetPrice(), 0u);
    EXPECT_EQ(m->GetRewardItem(), std::nullopt);
  }
  CommonStoreItemModule arena(Goods(1, 0));
  EXPECT_EQ(arena.GetPrice(), 300u);
  // Known goods of which the player owns none show "0", whereas a row without goods shows an empty
  // text.
  EXPECT_EQ(arena.GetItemOwnNumber(), "0");
}

TEST_F(CommonStoreTest, GuildGoodsAboveTheGuildsLevelAreLockedNamedAfterTheLevelAndOpenNothing) {
  engine::GameObject* root = MakeCell("cell", nullptr);
  CommonStoreItemWidget cell(root);
  // Goods 2 needs guild level 3, so level 2 is the highest that still locks it. The joined field
  // stays false throughout this test, yet the cell opens at level 3: the cell goes by the level,
  // and membership matters at the purchase.
  guildLevel = 2;
  cell.Refresh(Goods(2, 1));
  EXPECT_TRUE(cell.GetLockContainer()->activeSelf());
  EXPECT_EQ(cell.GetUnlockDescLabel()->text(), "guild level 3");
  // 3 x 10000 + 3000000000. The object's name and the cell's value must agree, because the grid
  // sorts by the name.
  EXPECT_EQ(root->name(), "3000030000");
  EXPECT_EQ(cell.GetItemValue(), 3000030000u);
  EXPECT_EQ(cell.GetCanBuyLeftLabel()->text(), "1/3");
  EXPECT_TRUE(cell.GetCanBuyLeftTitleLabel()->gameObject()->activeSelf());
  EXPECT_EQ(cell.GetCostLabel()->text(), "500");
  root->GetComponent<engine::UIButton>()->onClick.Invoke();
  // A click on a locked cell must not even ask for the purchase dialog.
  EXPECT_TRUE(opened.empty());

  guildLevel = 3;
  // The same cell is refreshed rather than a new one made, so the lock, the name and the refused
  // click must all be undone.
  cell.Refresh(Goods(2, 1));
  EXPECT_FALSE(cell.GetLockContainer()->activeSelf());
  EXPECT_NE(root->name(), "3000030000");
  root->GetComponent<engine::UIButton>()->onClick.Invoke();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->GetPrice(), 500u);

  // Goods of a store without a handler stay as cleared.
  cell.Refresh(Goods(3, 0));
  // The smaller number still sorts last, because names are compared as text: "9" comes after the
  // "3" that begins a locked cell's name.
  EXPECT_EQ(root->name(), "900000000");
  EXPECT_FALSE(cell.GetCanBuyLeftTitleLabel()->gameObject()->activeSelf());
  EXPECT_EQ(CommonStoreItemWidget::LockedItemValue(1), 3000010000u);
}

// The cell's protected fills, as the other stores' cells use them.
class ProbeCell : public IStoreItemWidget {
 public:
  using IStoreItemWidget::refresh;
};

TEST_F(CommonStoreTest, AGridOrderedByNamePutsHigherRanksFirstAndClearedCellsLast) {
  engine::GameObject* gridGO = engine::GameObject::Create("Grid");
  auto* grid = gridGO->AddComponent<engine::UIGrid>();
  grid->sorting = engine::UISorting::Alphabetic;
  // Builds an item row with just the fields this test needs. The shared pointers stay in the test
  // while the cells are given raw ones.
  const auto item = [](std::uint32_t id, eItemRank rank) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Rank = rank;
    row->Name = "item " + std::to_string(id);
    return row;
  };
  const auto low = item(20, static_cast<eItemRank>(1));
  const auto high = item(30, static_cast<eItemRank>(3));
  const auto highOther = item(10, static_cast<eItemRank>(3));
  // The cells are created in an order that differs from the expected one, so an unsorted grid
  // would fail.
  ProbeCell cleared, lowCell, highCell, highOtherCell;
  cleared.Init(MakeCell("a", gridGO));
  lowCell.Init(MakeCell("b", gridGO));
  highCell.Init(MakeCell("c", gridGO));
  highOtherCell.Init(MakeCell("d", gridGO));
  cleared.Clear();
  lowCell.refresh(low.get(), 5);
  highCell.refresh(high.get(), 5);
  highOtherCell.refresh(highOther.get(), 5);
  lowCell.refresh(static_cast<const ItemConfig*>(nullptr), 7);  // no item: unchanged
  // The refresh with a null item and a price of 7 must leave the earlier 5 in place.
  EXPECT_EQ(lowCell.GetCostLabel()->text(), "5");
  grid->Reposition();
  std::vector<std::string> order;
  for (const engine::Transform* t : grid->GetChildList()) order.push_back(t->gameObject()->name());
  // Rank 3 gives 2070000000 plus the id and rank 1 gives 2090000000 plus the id, so the higher
  // rank sorts first and equal ranks go by id, 10 before 30. These names all have ten digits, so
  // text order matches number order; the cleared cell's "9" puts it last.
  EXPECT_EQ(order, (std::vector<std::string>{"2070000010", "2070000030", "2090000020", "900000000"}));
}

TEST_F(CommonStoreTest, TheListReusesItsCellsHidesTheSurplusReturnsToItsStartAndIsDestroyedOnClose) {
  engine::GameObject* root = engine::GameObject::Create("Store");
  engine::GameObject* view = engine::GameObject::Create("UIScrollView");
  view->transform()->SetParent(root->transform(), false);
  view->AddComponent<engine::UIPanel>();
  view->AddComponent<engine::UIScrollView>();
  engine::GameObject* gridGO = engine::GameObject::Create("UIGrid");
  gridGO->transform()->SetParent(view->transform(), false);
  gridGO->AddComponent<engine::UIGrid>();
  // The template cell lies beside the grid, not in it. The container hides it on construction, so
  // it never shows as goods itself.
  MakeCell("ItemButton", view);
  CommonStoreItemContainer list(root);
  EXPECT_FALSE(view->transform()->Find("ItemButton")->gameObject()->activeSelf());
  const std::vector<pb::MsgCommonStoreItem> three{Goods(1, 0), Goods(4, 0), Goods(5, 0)};
  list.Refresh(&three);
  ASSERT_EQ(list.GetItemList().size(), 3u);
  // The address is remembered to prove that the next Refresh fills the same cell object and does
  // not build another.
  CommonStoreItemWidget* first = list.GetItemList()[0].get();
  const std::vector<pb::MsgCommonStoreItem> one{Goods(4, 0)};
  // One goods after three: the first cell now shows goods 4, and the other two are hidden but kept
  // for a longer list later.
  list.Refresh(&one);
  ASSERT_EQ(list.GetItemList().size(), 3u);
  EXPECT_EQ(list.GetItemList()[0].get(), first);
  EXPECT_TRUE(list.GetItemList()[0]->IsVisible());
  EXPECT_FALSE(list.GetItemList()[1]->IsVisible());
  EXPECT_FALSE(list.GetItemList()[2]->IsVisible());
  // The view's position and the panel's clip offset are checked together, since a list is only
  // back at its start when both are.
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, -2.0f);
  EXPECT_FLOAT_EQ(list.GetScrollPanel()->clipOffset.x, 40.0f);
  EXPECT_FLOAT_EQ(list.GetScrollPanel()->clipOffset.y, -70.3f);
  // A null list is ignored, not treated as an empty one: the cells stay.
  list.Refresh(nullptr);  // nothing
  EXPECT_EQ(list.GetItemList().size(), 3u);
  list.OnPreClose();
  EXPECT_TRUE(list.GetItemList().empty());
  // Emptying the container's own list is not enough; the cell objects must be gone from the grid
  // too.
  EXPECT_EQ(gridGO->transform()->childCount(), 0);
}

}  // namespace
