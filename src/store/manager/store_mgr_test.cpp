/*
 * Feeds goods, counts, clear and answer messages to the store manager and checks the lists, counts
 * and events that follow, then the two views of a good and the unlock rule. The fixture fills the
 * store table with four rows before each of its tests and empties both config tables afterwards.
 * Goods and Counts build the pushes, and Listen counts the events they raise. The unlock test
 * stands outside the fixture and sets the gym port itself.
 */
#include "store/manager/store_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "store/manager/config_store_item_info.h"
#include "store/manager/daily_store_item_info.h"
#include "store/manager/store_tool.h"
#include "store/store_test_support.h"

namespace {

class StoreGoodsMgrTest : public StoreMgrTest {
 protected:
  void SetUp() override {
    StoreMgrTest::SetUp();
    StoreMgr::Instance().Init();
    // Rows 1 and 2 have DailyRandom 0, rows 7 and 8 have 1. The first of each pair has a daily
    // limit, 5 and 3, and the second has none.
    Row(1, 1001, /*dailyRandom=*/0, /*limit=*/5);
    Row(2, 2001, 0, 0);
    Row(7, 1002, 1, 3);
    Row(8, 1003, 1, 0);
    auto item = std::make_shared<ItemConfig>();
    item->ID = 1001;
    item->Name = "Moss Salve";
    ItemConfigMgr::Instance().config.Set(1001, item);
  }
  void TearDown() override {
    StoreMgr::Instance().Release();
    StoreConfigMgr::Instance().config.Clear();
    ItemConfigMgr::Instance().config.Clear();
    StorePorts::Instance().isPassedGym = nullptr;
    StoreMgrTest::TearDown();
  }
  static void Row(std::uint32_t id, std::uint32_t item, std::uint32_t dailyRandom, std::uint32_t limit) {
    auto row = std::make_shared<StoreConfig>();
    row->ID = id;
    row->ItemId = item;
    row->TabIndex = 1;
    row->StoreType = eStoreType::eST_Gold;
    row->Price = 10;
    row->DailyRandom = dailyRandom;
    row->DailyBuyLimit = limit;
    StoreConfigMgr::Instance().config.Set(id, row);
  }
  static void Goods(const std::vector<std::uint32_t>& ids, std::uint32_t price = 30) {
    pb::MsgStoreDailyItemInfoSync sync;
    for (std::uint32_t id : ids) {
      auto* g = sync.add_storeiteminfo();
      g->set_id(id);
      // The pushed values differ from the table row on purpose of the check: good 7 arrives with
      // item 1007 and price 30, while its row holds 1002 and 10.
      g->set_itemid(1000 + id);
      g->set_storetype(2);
      g->set_price(price);
    }
    Receive(MSG_STORE_DAILY_ITEM_INFO_SYNC, sync);
  }
  static void Counts(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& counts) {
    pb::MsgStoreBuyItemInfoSync sync;
    for (const auto& [id, n] : counts) {
      auto* c = sync.add_buyitems();
      c->set_storeid(id);
      c->set_buycnt(n);
    }
    Receive(MSG_STORE_BUY_ITEM_INFO_SYNC, sync);
  }
  static std::vector<std::uint32_t> ListedIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& g : StoreMgr::Instance().GetDailyItemInfoList()) ids.push_back(g.id());
    return ids;
  }
  struct Raised {
    int goods = 0;
    int counts = 0;
  };
  Raised raised;
  // Called once the preparing pushes are done, or first when they are to be counted too.
  void Listen() {
    StoreMgr& mgr = StoreMgr::Instance();
    goodsToken = mgr.OnStoreItemUpdateAction.Add([this] { ++raised.goods; });
    countsToken = mgr.OnStoreBuyItemUpdateAction.Add([this] { ++raised.counts; });
  }
  std::uint64_t goodsToken = 0;
  std::uint64_t countsToken = 0;
};

TEST_F(StoreGoodsMgrTest, PushesAddOrReplaceInFirstReceivedOrderAndRaiseOnce) {
  Listen();
  Goods({8, 7});
  // Good 7 is replaced in its second place, 9 is appended, and 8 stays though this push omits it.
  Goods({7, 9}, 45);
  EXPECT_EQ(ListedIds(), (std::vector<std::uint32_t>{8, 7, 9})) << "a push that omits a good leaves it listed";
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemInfo(7)->price(), 45u);
  EXPECT_FALSE(StoreMgr::Instance().GetDailyItemInfo(3).has_value());
  EXPECT_EQ(raised.goods, 2);
  Counts({{1, 2}, {7, 1}});
  Counts({{1, 4}});
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(1), 4u);
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(7), 1u) << "a partial sync keeps the other counts";
  EXPECT_EQ(raised.counts, 2);
}

TEST_F(StoreGoodsMgrTest, TheDailyClearEmptiesTheCountsOnlyAndTellsNoOne) {
  Goods({7, 8});
  Counts({{1, 5}, {7, 3}});
  Listen();
  Receive(MSG_STORE_DAILY_INFO_CLEAR_SYNC, pb::MsgStoreDailyInfoClearSync());
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(1), 0u);
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(7), 0u);
  EXPECT_EQ(ListedIds(), (std::vector<std::uint32_t>{7, 8}));
  EXPECT_EQ(raised.goods + raised.counts, 0);
  // With the count gone the whole limit is back: 5 less 0.
  EXPECT_EQ(ConfigStoreItemInfo(1).GetLeftCnt(), 5u);
}

TEST_F(StoreGoodsMgrTest, TheDisconnectEmptiesBothAndANewPushStartsTheOrderAfresh) {
  Goods({8, 7});
  Counts({{1, 5}});
  Listen();
  Disconnect();
  EXPECT_TRUE(StoreMgr::Instance().GetDailyItemInfoList().empty());
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(1), 0u);
  EXPECT_EQ(raised.goods + raised.counts, 0);
  // Before the disconnect 8 came ahead of 7. Pushing 7 first now puts it in front, which a kept
  // order would not do.
  Goods({7});
  Goods({8});
  EXPECT_EQ(ListedIds(), (std::vector<std::uint32_t>{7, 8}));
}

TEST_F(StoreGoodsMgrTest, TheLeftCountNeverWrapsBelowZero) {
  // Good 1 has a limit of 5. The case of 9 bought is the one that matters: a plain unsigned 5 - 9
  // would give 4294967292.
  struct Case {
    std::uint32_t bought;
    std::uint32_t left;
  } cases[] = {{0, 5}, {4, 1}, {5, 0}, {9, 0}};
  for (const Case& c : cases) {
    // Both goods get the same count but have different limits: at 4 bought, good 1 has 1 left and
    // good 7 none.
    Counts({{1, c.bought}, {7, c.bought}});
    EXPECT_EQ(ConfigStoreItemInfo(1).GetLeftCnt(), c.left) << c.bought;
    pb::MsgStoreDailyItemInfo drawn;
    // The id alone is enough, since both the limit and today's count are found by it.
    drawn.set_id(7);
    EXPECT_EQ(DailyStoreItemInfo(drawn).GetLeftCnt(), c.bought >= 3 ? 0u : 3u - c.bought) << c.bought;
  }
  const ConfigStoreItemInfo fixed(1);
  EXPECT_TRUE(fixed.IsBuyCntLimit());
  EXPECT_EQ(fixed.GetItemConfig()->Name, "Moss Salve");
  EXPECT_EQ(fixed.GetStoreType(), eStoreType::eST_Gold);
  EXPECT_FALSE(ConfigStoreItemInfo(2).IsBuyCntLimit());
  // Id 99 has no store row, so there is no limit, while currency and price still come from the
  // message. Its item id was not set and finds no item row.
  pb::MsgStoreDailyItemInfo noRow;
  noRow.set_id(99);
  noRow.set_storetype(2);
  noRow.set_price(7);
  const DailyStoreItemInfo orphan(noRow);
  EXPECT_FALSE(orphan.IsBuyCntLimit());
  EXPECT_EQ(orphan.GetStoreType(), eStoreType::eST_Diamond);
  EXPECT_EQ(orphan.GetPrice(), 7u);
  EXPECT_EQ(orphan.GetItemConfig(), nullptr);
}

TEST_F(StoreGoodsMgrTest, BuyItemReqSendsTheIdAndCountUnchecked) {
  StoreMgr::Instance().BuyItemReq(99, 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sent;
  // Frames of other types are passed over, and the comparison below then demands exactly one
  // purchase request.
  for (const SentFrame& f : TakeSent()) {
    if (f.type != MSG_STORE_BUY_ITEM_REQ) continue;
    const auto req = Parse<pb::MsgStoreBuyItemReq>(f);
    sent.emplace_back(req.id(), req.buycnt());
  }
  EXPECT_EQ(sent, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{99, 0}}));
}

TEST_F(StoreGoodsMgrTest, AnswersReachTheEventWhateverTheirCodeAndLeaveTheCounts) {
  Counts({{1, 2}});
  std::vector<std::uint32_t> codes;
  StoreMgr::Instance().OnStoreBuyItemResAction.Add([&codes](const pb::MsgStoreBuyItemRes& r) { codes.push_back(r.errorcode()); });
  // One zero and one nonzero code: both must reach the listener in order, and the count of 2 must
  // stay.
  for (std::uint32_t code : {0u, 3u}) {
    pb::MsgStoreBuyItemRes res;
    res.set_id(1);
    res.set_buycnt(2);
    res.set_errorcode(code);
    Receive(MSG_STORE_BUY_ITEM_RES, res);
  }
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(1), 2u);
}

TEST(StoreToolTest, UnlockTypes) {
  // The port is a shared singleton and no fixture resets it here, so the test clears it at both
  // ends.
  StorePorts::Instance().isPassedGym = nullptr;
  EXPECT_TRUE(StoreTool::IsStoreUnlock(eStoreUnlockType::eSUT_None, 0));
  EXPECT_FALSE(StoreTool::IsStoreUnlock(eStoreUnlockType::eSUT_PassGym, 2)) << "no gym layer: no gym passed";
  StorePorts::Instance().isPassedGym = [](std::uint32_t scene) { return scene == 2; };
  EXPECT_TRUE(StoreTool::IsStoreUnlock(eStoreUnlockType::eSUT_PassGym, 2));
  EXPECT_FALSE(StoreTool::IsStoreUnlock(eStoreUnlockType::eSUT_PassGym, 3));
  // Type 2 is neither of the named values. Scene 2 counts as passed here, so the refusal can only
  // come from the type.
  EXPECT_FALSE(StoreTool::IsStoreUnlock(static_cast<eStoreUnlockType>(2), 2));
  StorePorts::Instance().isPassedGym = nullptr;
}

}  // namespace
