/*
 * Drives the real ItemMgr singleton with fake server messages and checks its queries, red points,
 * sent requests and raised events. The fixture starts the red point, currency and item managers
 * for each test and fills the item table by hand. Push and Gold go through the network receive
 * path, so handlers run as they would for server traffic, and TakeSent hands back what the manager
 * sent. The last test checks the ItemTool kind ranges without the fixture.
 */
#include "item/manager/item_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "item/manager/item_test_support.h"
#include "item/manager/item_tool.h"
#include "login/net_screen_fixture.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

class ItemMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // The table is a singleton too: rows left over from another test would change the answers by
    // type.
    ItemConfigMgr::Instance().config.Clear();
    // The red point and currency managers come first because the item manager attaches to currency
    // events in Init and sets red points on every push.
    RedpointMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    mgr.Init();
    // The manager outlives a test: start from an empty bag.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    // Cleared again in TearDown, since the callback captures this fixture while the manager lives
    // on.
    mgr.OnItemSyncAction.Add([this] { ++syncs; });
  }
  void TearDown() override {
    mgr.OnItemSyncAction.Clear();
    mgr.Release();
    CurrencyMgr::Instance().Release();
    RedpointMgr::Instance().Release();
    ItemConfigMgr::Instance().config.Clear();
    // The hook is global; left set, it would keep the red points dark in the tests that follow.
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    NetScreenFixture::TearDown();
  }

  // The row is already in the table when the reference is returned, so a test can go on filling in
  // its fields. The reference is good until the row is replaced or the table cleared.
  static ItemConfig& Row(std::uint32_t id, eItemType type = eItemType::eIT_Unknow) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->ItemType = type;
    ItemConfigMgr::Instance().config.Set(id, row);
    return *row;
  }
  static void Push(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
    Receive(MSG_ITEM_SYNC, item_test::ItemSync(items));
  }
  static void Gold(std::uint64_t amount) {
    pb::MsgCurrencyNumberSync sync;
    pb::MsgCurrencyNumber* c = sync.add_currencynumber();
    c->set_type(1);
    c->set_number(amount);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  std::vector<std::uint32_t> Order() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, info] : mgr.GetAllItemInfo()) ids.push_back(id);
    return ids;
  }
  static bool Red(eRedpointType type) { return RedpointMgr::Instance().GetValue(type); }

  ItemMgr& mgr = ItemMgr::Instance();
  int syncs = 0;
};

TEST_F(ItemMgrTest, PushReplacesRemovesAndAReturningIdTakesTheFreedPlace) {
  Push({{1, 3}, {2, 4}, {3, 5}});
  // Three cases in one push: 2 is removed, 9 was never held and stays absent, and 3 is replaced
  // where it stands.
  Push({{2, 0}, {9, 0}, {3, 7}});
  EXPECT_FALSE(mgr.IsContain(2));
  EXPECT_EQ(mgr.GetItemNumber(2), 0u);
  EXPECT_EQ(mgr.GetItemNumber(3), 7u);
  EXPECT_EQ(mgr.GetItemInfo(3)->guid(), "g3");
  Push({{4, 1}});
  // Id 4 lands in the middle place that 2 left, so the order is 1, 4, 3 and not 1, 3, 4.
  EXPECT_EQ(Order(), (std::vector<std::uint32_t>{1, 4, 3}));
  Push({});
  EXPECT_EQ(syncs, 4);  // the empty push is announced as well
}

TEST_F(ItemMgrTest, UnreadablePushChangesNothing) {
  Push({{1, 3}});
  // The bytes open field 1 with a stated length of 5, but only one byte follows, so the parse
  // fails.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_ITEM_SYNC, std::vector<std::uint8_t>{0x0A, 0x05, 0x08}));
  EXPECT_EQ(mgr.GetItemNumber(1), 3u);
  EXPECT_EQ(syncs, 1);
}

TEST_F(ItemMgrTest, QueriesByTypeSkipRecordsWithoutARowAndKeepTheBagOrder) {
  Row(10, eItemType::eIT_PetPieces);
  Row(12, eItemType::eIT_PetPieces);
  Row(11, eItemType::eIT_FossilPieces);
  // Bag order is 12, 99, 11, 10. The two pet piece records are therefore listed as 12, 10 and add
  // up to 2 + 3 = 5.
  Push({{12, 2}, {99, 5}, {11, 1}, {10, 3}});
  const auto list = mgr.GetItemInfoListByType(eItemType::eIT_PetPieces);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->itemid(), 12u);
  EXPECT_EQ(list[1]->itemid(), 10u);
  EXPECT_EQ(mgr.GetItemNumberByItemType(eItemType::eIT_PetPieces), 5u);
  EXPECT_EQ(mgr.GetFirstItemIdByItemType(eItemType::eIT_PetPieces), 12u);
  // A missing row must not be taken for a row of the unknown type.
  EXPECT_FALSE(mgr.IsContainItemType(eItemType::eIT_Unknow));  // 99 has no row
}

TEST_F(ItemMgrTest, RedPointsFollowPiecesComposeRowsAndGold) {
  ItemConfig& piece = Row(20, eItemType::eIT_PetPieces);
  piece.Param1 = 30.0f;
  piece.MergeCostGold = 100;
  ItemConfig& material = Row(21);
  material.CompoundItemID = 22;
  material.ComposeNumber = 5;
  material.ComposeCostGold = 50;
  struct Case {
    std::uint32_t pieces, material;
    std::uint64_t gold;
    bool fragment, compose;
  };
  // The merge needs 30 pieces and 100 gold, the compose 5 materials and 50 gold. Each case sits on
  // or just under one of these limits, so an off-by-one comparison fails.
  const Case cases[] = {
      {29, 4, 1000, false, false},  // one piece and one material short
      {30, 5, 99, false, true},     // gold just short of the merge, enough to compose
      {30, 5, 49, false, false},
      {30, 5, 100, true, true},
  };
  for (const Case& c : cases) {
    // Right after this push the red points still reflect the previous case's gold; they are
    // compared only once Gold has set the new amount.
    Push({{20, c.pieces}, {21, c.material}});
    Gold(c.gold);  // the currency push recomputes the red points too
    EXPECT_EQ(mgr.IsFragmentSynthesizable(20), c.fragment) << c.gold;
    EXPECT_EQ(Red(eRedpointType::FragmentSynthesizable), c.fragment) << c.gold;
    EXPECT_EQ(Red(eRedpointType::ItemSynthesizable), c.compose) << c.gold;
    EXPECT_EQ(Red(eRedpointType::Bag), c.fragment || c.compose) << c.gold;
  }
}

TEST_F(ItemMgrTest, ReskinnedEditionNeverLightsTheRedPointsButStillAnswersForPieces) {
  ItemConfig& piece = Row(20, eItemType::eIT_FossilPieces);
  piece.Param1 = 1.0f;
  Row(21).CompoundItemID = 22;
  // Has to be in place before the push, because that is when the red points are computed.
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  Push({{20, 1}, {21, 1}});
  // The query for a single piece ignores the edition, while the one for composing refuses at once;
  // both red points stay off either way.
  EXPECT_TRUE(mgr.IsFragmentSynthesizable(20));
  EXPECT_FALSE(mgr.IsItemSynthesizable(21));
  EXPECT_FALSE(Red(eRedpointType::FragmentSynthesizable));
  EXPECT_FALSE(Red(eRedpointType::ItemSynthesizable));
}

TEST_F(ItemMgrTest, RequestsAreSentOnlyWhenTheirCheckHolds) {
  Row(499999);
  Row(500000);
  Row(600000);
  Push({{499999, 2}, {500000, 1}, {600000, 1}, {7, 1}});
  // Of the eight calls from here, three are dropped: too many used, a sale of something not held,
  // and a hold without a row. The other five arrive in call order.
  mgr.UseItem(499999, 3, 0, 0, 0);  // more than held
  mgr.UseItem(499999, 2, 1, 2, 3);
  mgr.SaleItem(8, 1);  // not held
  mgr.SaleItem(7, 1);
  mgr.CarryItem(7, 1, 1);  // held without a row
  mgr.CarryItem(500000, 1, 2);
  mgr.CarryItem(499999, 1, 2);
  mgr.CarryItem(600000, 2, 9);
  const auto sent = TakeSent();
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(sent.size(), 5u);
  const auto use = Parse<pb::MsgUseItemReq>(sent[0]);
  EXPECT_EQ(sent[0].type, MSG_USE_ITEM_REQ);
  EXPECT_EQ(use.itemnumber(), 2u);
  EXPECT_EQ(use.param3(), 3u);
  EXPECT_EQ(sent[1].type, MSG_SALE_ITEM_REQ);
  // Follows the call order 500000, 499999, 600000: the first is a berry, and the ids just below
  // and well above it are not.
  const std::uint32_t wear[] = {2, 1, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sent[2 + i].type, MSG_CARRY_ITEM_REQ);
    EXPECT_EQ(Parse<pb::MsgCarryItemReq>(sent[2 + i]).wearitemtype(), wear[i]) << i;
  }
}

TEST_F(ItemMgrTest, RepliesAreRaisedWithTheirRecords) {
  std::vector<std::string> got;
  mgr.OnUseItemResAction.Add([&](const pb::MsgUseItemRes& r) { got.push_back("use" + std::to_string(r.itemid())); });
  // Packs both arguments into one number so that their order is checked: config 3 with number 2
  // gives 32, while a swap would give 23.
  mgr.OnSynthesisItemAction.Add([&](std::uint32_t cfg, std::uint32_t n) { got.push_back("syn" + std::to_string(cfg * 10 + n)); });
  mgr.OnConvertItemAction.Add([&](std::uint32_t cfg, std::uint32_t n) { got.push_back("conv" + std::to_string(cfg * 10 + n)); });
  pb::MsgUseItemRes use;
  use.set_issuccess(true);
  use.set_itemid(5);
  use.set_itemnumber(1);
  Receive(MSG_USE_ITEM_RES, use);
  pb::MsgItemSynthesisItemRes syn;
  syn.set_cfgid(3);
  syn.set_number(2);
  Receive(MSG_ITEM_SYNTHESIS_ITEM_RES, syn);
  pb::MsgItemConversionItemRes conv;
  conv.set_cfgid(4);
  conv.set_number(1);
  Receive(MSG_ITEM_CONVERSION_ITEM_RES, conv);
  EXPECT_EQ(got, (std::vector<std::string>{"use5", "syn32", "conv41"}));
}

TEST_F(ItemMgrTest, DisconnectEmptiesTheBagAndPutsOutTheRedPoints) {
  ItemConfig& piece = Row(20, eItemType::eIT_PetPieces);
  piece.Param1 = 1.0f;
  Push({{20, 3}});
  // Proves the red point was lit, so that finding it dark after the disconnect means something.
  ASSERT_TRUE(Red(eRedpointType::FragmentSynthesizable));
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.GetAllItemInfo().Empty());
  EXPECT_FALSE(mgr.IsContainItemType(eItemType::eIT_PetPieces));
  EXPECT_EQ(mgr.GetFirstItemIdByItemType(eItemType::eIT_PetPieces), 0u);
  EXPECT_FALSE(Red(eRedpointType::FragmentSynthesizable));
  // Still the one push from above: a disconnect empties the bag without raising the sync event.
  EXPECT_EQ(syncs, 1);
}

// The numbers probe the edges of each kind, such as 12002 inside and 12003 outside the ability
// items, or 1101 inside and 1102 outside the pieces. Neighbouring kinds are checked against each
// other, so a range widened by one would be caught.
TEST(ItemTool, KindsAndUniversalPieces) {
  EXPECT_TRUE(ItemTool::IsPetAbilityTypeItem(eItemType(12000)));
  EXPECT_TRUE(ItemTool::IsPetAbilityTypeItem(eItemType(12002)));
  EXPECT_FALSE(ItemTool::IsPetAbilityTypeItem(eItemType(12003)));
  EXPECT_TRUE(ItemTool::IsUpMaterial(eItemType(420)));
  EXPECT_FALSE(ItemTool::IsUpDegreeItem(eItemType(420)));
  EXPECT_TRUE(ItemTool::IsUpDegreeItem(eItemType(422)));
  EXPECT_FALSE(ItemTool::IsUpMaterial(eItemType(423)));
  EXPECT_TRUE(ItemTool::IsTrainMateril(eItemType(423)));
  EXPECT_TRUE(ItemTool::IsIntimacyMateril(eItemType(424)));
  EXPECT_TRUE(ItemTool::IsPiecesItem(eItemType(1101)));
  EXPECT_FALSE(ItemTool::IsPiecesItem(eItemType(1102)));
  EXPECT_TRUE(ItemTool::IsUniversalPieces(601999));
  EXPECT_FALSE(ItemTool::IsUniversalPieces(601998));
}

}  // namespace
