#include "tools/localserver/core/items/item_craft_feature.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kDiamond = 2;
// Shipped rows: moss salve 1001 (price 50, three compose into 1002 for 100 gold), the amber
// shards 110102 (five merge into fossil 110101 for 200 gold), the fin shards 110401 (ten call a
// pet of species 2 for 500 gold), synthesis row 1 (three 1001 into one 1002 for 100 gold) and
// conversion row 2 (one 420002 into 30 diamonds).
constexpr std::uint32_t kSalve = 1001;
constexpr std::uint32_t kRichSalve = 1002;
constexpr std::uint32_t kAmberShard = 110102;
constexpr std::uint32_t kAmberFossil = 110101;
constexpr std::uint32_t kFinShard = 110401;
constexpr std::uint32_t kGreatStarshard = 420002;

using Counts = std::map<std::uint32_t, std::uint32_t>;

class ItemCraftTest : public ::testing::Test {
 protected:
  void Start(std::vector<std::pair<std::uint32_t, std::uint32_t>> kit, std::uint64_t gold) {
    harness = std::make_unique<LocalServerHarness>([kit](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.contentFolder = LocalServerHarness::SourceDir() / "content";
      o.demoItems = kit;
    });
    client = harness->NewClient();
    const auto self = client->Play("device-tam", "Tam");
    ASSERT_TRUE(self);
    role = self->dbid();
    ASSERT_TRUE(client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC).has_value());
    SetGold(gold);
  }
  void SetGold(std::uint64_t gold) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("currency 1 " + std::to_string(gold));
    client->Send(MSG_GM_COMMAND, gm);
    ASSERT_TRUE(client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC).has_value());
  }
  // The item pushes a request caused (what it took, then what it made), as counts.
  Counts Pushed() {
    Counts counts;
    const auto syncs = client->TakeAll<pb::MsgItemSync>(MSG_ITEM_SYNC);
    EXPECT_FALSE(syncs.empty());
    for (const auto& sync : syncs) {
      for (const auto& i : sync.iteminfo()) counts[i.itemid()] = i.overlap();
    }
    return counts;
  }
  // The currency pushes a request caused: the last amount of one type.
  std::uint64_t Purse(std::uint32_t type) {
    std::optional<std::uint64_t> amount;
    for (const auto& sync : client->TakeAll<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC)) {
      for (const auto& c : sync.currencynumber()) {
        if (c.type() == type) amount = c.number();
      }
    }
    EXPECT_TRUE(amount.has_value());
    return amount.value_or(0);
  }
  // What the role holds in the store.
  std::uint32_t Held(std::uint32_t item) { return ItemStore(harness->Server().Context().db).Count(role, item); }
  std::uint64_t Gold() { return CurrencyStore(harness->Server().Context().db).Amount(role, kGold); }
  // A refused request: no answer of that kind and no push.
  // A refused sale is answered naming item 0, none sold, and moves nothing.
  void ExpectSaleRefused() {
    const auto res = client->WaitFor<pb::MsgSaleItemRes>(MSG_SALE_ITEM_RES);
    ASSERT_TRUE(res.has_value()) << "a refused sale is answered";
    EXPECT_EQ(res->itemid(), 0u);
    EXPECT_EQ(res->number(), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  }
  // A refused craft is answered once naming 0 made, and moves nothing. Every craft answer is a
  // thing and a count (fields 1 and 2), so the merge answer's record reads each.
  void ExpectRefused(MsgTypes answer) {
    const auto res = client->WaitFor<pb::MsgMergeItemRes>(answer);
    ASSERT_TRUE(res.has_value()) << "a refused craft is answered";
    EXPECT_EQ(res->itemid(), 0u);
    EXPECT_EQ(res->itemnumber(), 0u);
    client->Pump();
    EXPECT_EQ(client->Unread(answer), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  }
  template <class Req>
  void Make(MsgTypes type, std::uint32_t itemId, bool all) {
    Req req;
    req.set_itemid(itemId);
    req.set_isallmerge(all);
    client->Send(type, req);
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};

TEST_F(ItemCraftTest, SaleTakesTheItemsPaysThePriceIn64BitsAndRefusesMoreThanHeld) {
  // 4,000,000,000 salves at 50: a total far past 32 bits.
  Start({{kSalve, 4000000000u}}, 0);
  pb::MsgSaleItemReq sale;
  sale.set_itemid(kSalve);
  sale.set_number(4000000001u);
  client->Send(MSG_SALE_ITEM_REQ, sale);
  ExpectSaleRefused();
  sale.set_number(4000000000u);
  client->Send(MSG_SALE_ITEM_REQ, sale);
  EXPECT_EQ(Pushed(), (Counts{{kSalve, 0}}));
  EXPECT_EQ(Purse(kGold), 200000000000u);
  const auto res = client->WaitFor<pb::MsgSaleItemRes>(MSG_SALE_ITEM_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->itemid(), kSalve);
  EXPECT_EQ(res->number(), 4000000000u);
  // An item without a price is never bought back.
  sale.set_itemid(3001);  // the wayfarer's pack, price 0
  sale.set_number(1);
  client->Send(MSG_SALE_ITEM_REQ, sale);
  ExpectSaleRefused();
}

TEST_F(ItemCraftTest, ComposeMakesOneOrAsManyAsGoldAllowsAndRefusesWithoutGold) {
  Start({{kSalve, 10}}, 250);
  Make<pb::MsgItemComposeReq>(MSG_ITEM_COMPOSE_REQ, kSalve, false);
  EXPECT_EQ(Pushed(), (Counts{{kSalve, 7}, {kRichSalve, 1}}));
  EXPECT_EQ(Purse(kGold), 150u);
  auto res = client->WaitFor<pb::MsgItemComposeRes>(MSG_ITEM_COMPOSE_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(std::make_pair(res->itemid(), res->itemnumber()), std::make_pair(kRichSalve, 1u));
  // Materials for two, gold for one.
  Make<pb::MsgItemComposeReq>(MSG_ITEM_COMPOSE_REQ, kSalve, true);
  EXPECT_EQ(Pushed(), (Counts{{kSalve, 4}, {kRichSalve, 2}}));
  EXPECT_EQ(Purse(kGold), 50u);
  res = client->WaitFor<pb::MsgItemComposeRes>(MSG_ITEM_COMPOSE_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->itemnumber(), 1u);
  Make<pb::MsgItemComposeReq>(MSG_ITEM_COMPOSE_REQ, kSalve, false);
  ExpectRefused(MSG_ITEM_COMPOSE_RES);
  // An item that composes into nothing.
  Make<pb::MsgItemComposeReq>(MSG_ITEM_COMPOSE_REQ, kRichSalve, true);
  ExpectRefused(MSG_ITEM_COMPOSE_RES);
}

TEST_F(ItemCraftTest, PieceMergesMakeTheItemOrThePetTheirRowNames) {
  Start({{kAmberShard, 11}, {kFinShard, 10}}, 1000);
  Make<pb::MsgMergeItemReq>(MSG_MERGE_ITEM_REQ, kAmberShard, true);
  EXPECT_EQ(Pushed(), (Counts{{kAmberShard, 1}, {kAmberFossil, 2}}));
  EXPECT_EQ(Purse(kGold), 600u);
  const auto merged = client->WaitFor<pb::MsgMergeItemRes>(MSG_MERGE_ITEM_RES);
  ASSERT_TRUE(merged.has_value());
  EXPECT_EQ(std::make_pair(merged->itemid(), merged->itemnumber()), std::make_pair(kAmberFossil, 2u));
  Make<pb::MsgMergeItemReq>(MSG_MERGE_ITEM_REQ, kAmberShard, false);  // one shard of five
  ExpectRefused(MSG_MERGE_ITEM_RES);
  // Fin shards are pet pieces: the item merge refuses them, the pet merge grants the pet.
  Make<pb::MsgMergeItemReq>(MSG_MERGE_ITEM_REQ, kFinShard, false);
  ExpectRefused(MSG_MERGE_ITEM_RES);
  Make<pb::MsgMergePetPiecesItemReq>(MSG_MERGE_PETPIECES_ITEM_REQ, kFinShard, true);
  const auto pet = client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(pet.has_value());
  EXPECT_EQ(Pushed(), (Counts{{kFinShard, 0}}));
  EXPECT_EQ(Purse(kGold), 100u);
  const auto called = client->WaitFor<pb::MsgMergePetPiecesItemRes>(MSG_MERGE_PETPIECES_ITEM_RES);
  ASSERT_TRUE(called.has_value());
  EXPECT_EQ(std::make_pair(called->petid(), called->petnumber()), std::make_pair(2u, 1u));
}

TEST_F(ItemCraftTest, SynthesisAndConversionFollowTheirRowsAndRatios) {
  Start({{kSalve, 6}, {kGreatStarshard, 3}}, 150);
  pb::MsgItemSynthesisItemReq syn;
  syn.set_cfgid(1);
  syn.set_number(2);  // 200 gold asked, 150 held
  client->Send(MSG_ITEM_SYNTHESIS_ITEM_REQ, syn);
  ExpectRefused(MSG_ITEM_SYNTHESIS_ITEM_RES);
  syn.set_number(1);
  client->Send(MSG_ITEM_SYNTHESIS_ITEM_REQ, syn);
  EXPECT_EQ(Pushed(), (Counts{{kSalve, 3}, {kRichSalve, 1}}));
  EXPECT_EQ(Purse(kGold), 50u);
  const auto made = client->WaitFor<pb::MsgItemSynthesisItemRes>(MSG_ITEM_SYNTHESIS_ITEM_RES);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(std::make_pair(made->cfgid(), made->number()), std::make_pair(1u, 1u));

  pb::MsgItemConversionItemReq conv;
  conv.set_cfgid(2);
  conv.set_number(3);
  conv.set_isgetdiamond(false);  // the row has no item side
  client->Send(MSG_ITEM_CONVERSION_ITEM_REQ, conv);
  ExpectRefused(MSG_ITEM_CONVERSION_ITEM_RES);
  conv.set_isgetdiamond(true);
  client->Send(MSG_ITEM_CONVERSION_ITEM_REQ, conv);
  EXPECT_EQ(Pushed(), (Counts{{kGreatStarshard, 0}}));
  EXPECT_EQ(Purse(kDiamond), 90u);
  const auto converted = client->WaitFor<pb::MsgItemConversionItemRes>(MSG_ITEM_CONVERSION_ITEM_RES);
  ASSERT_TRUE(converted.has_value());
  EXPECT_EQ(std::make_pair(converted->cfgid(), converted->number()), std::make_pair(2u, 3u));
  conv.set_number(1);  // none left
  client->Send(MSG_ITEM_CONVERSION_ITEM_REQ, conv);
  ExpectRefused(MSG_ITEM_CONVERSION_ITEM_RES);
}

// What a craft makes goes through the one grant with what it takes: when the bag cannot hold what
// is made the request is refused whole, and the materials and the gold stay.
TEST_F(ItemCraftTest, ACraftWhoseMakingTheBagCannotHoldTakesNothing) {
  constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> kit;
    MsgTypes type;
    std::shared_ptr<google::protobuf::Message> request;
    MsgTypes answer;
  };
  auto compose = std::make_shared<pb::MsgItemComposeReq>();
  compose->set_itemid(kSalve);
  auto merge = std::make_shared<pb::MsgMergeItemReq>();
  merge->set_itemid(kAmberShard);
  auto syn = std::make_shared<pb::MsgItemSynthesisItemReq>();
  syn->set_cfgid(1);
  syn->set_number(1);
  const std::vector<Case> cases{
      {"compose", {{kSalve, 3}, {kRichSalve, kTop}}, MSG_ITEM_COMPOSE_REQ, compose, MSG_ITEM_COMPOSE_RES},
      {"piece merge", {{kAmberShard, 5}, {kAmberFossil, kTop}}, MSG_MERGE_ITEM_REQ, merge, MSG_MERGE_ITEM_RES},
      {"synthesis", {{kSalve, 3}, {kRichSalve, kTop}}, MSG_ITEM_SYNTHESIS_ITEM_REQ, syn, MSG_ITEM_SYNTHESIS_ITEM_RES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.kit, 1000);
    client->Send(c.type, *c.request);
    ExpectRefused(c.answer);
    for (const auto& [item, count] : c.kit) EXPECT_EQ(Held(item), count) << item;
    EXPECT_EQ(Gold(), 1000u);
  }
}

}  // namespace
