// The common stores and the common message channel over loopback, against the shipped tables:
// goods 1 (arena store, 300 arena points, at most 5 a day), 2 (league store, a pet for 800, 1 a
// day), 3 (guild store, guild level 2), 4 (legendary store, no currency), 5 to 8 (arena store);
// store 1 may be refreshed for 20 diamonds and then shows 4 goods drawn, store 4 may not. VIP 0
// refreshes no store, VIP 1 (a pay total of 6) once a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "proto/common_msg.pb.h"
#include "proto/common_store.pb.h"
#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kArenaPoint = 4;
constexpr std::uint32_t kDiamond = 2;

class CommonFeaturesTest : public ::testing::Test {
 protected:
  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-cora", "Cora");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
  }
  pb::MsgCommonStoreStoreItemRes Goods(std::uint32_t store) {
    pb::MsgCommonStoreStoreItemReq req;
    req.set_storetype(store);
    client->Send(MSG_COMMONSTORE_STOREITEM_REQ, req);
    const auto res = client->WaitFor<pb::MsgCommonStoreStoreItemRes>(MSG_COMMONSTORE_STOREITEM_RES);
    EXPECT_TRUE(res);
    return res.value_or(pb::MsgCommonStoreStoreItemRes());
  }
  std::uint32_t Today(std::uint32_t store, std::uint32_t goods) {
    const auto list = Goods(store);
    for (const auto& item : list.storeitem()) {
      if (item.id() == goods) return item.todaybuycnt();
    }
    ADD_FAILURE() << "goods " << goods << " not in store " << store;
    return 99;
  }
  std::uint32_t Buy(std::uint32_t goods, std::uint32_t count) {
    pb::MsgCommonStoreBuyStoreItemReq req;
    req.set_id(goods);
    req.set_buynumber(count);
    client->Send(MSG_COMMONSTORE_BUYSTOREITEM_REQ, req);
    const auto res = client->WaitFor<pb::MsgCommonStoreBuyStoreItemRes>(MSG_COMMONSTORE_BUYSTOREITEM_RES);
    EXPECT_TRUE(res);
    EXPECT_EQ(res ? res->id() : 0u, goods);
    return res ? res->buynumber() : 99u;
  }
  // The last amount of the currency pushed, reading every push that came.
  std::uint64_t Held(std::uint32_t type) {
    client->Pump();
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      for (const auto& c : sync->currencynumber()) {
        if (c.type() == type) held = c.number();
      }
    }
    return held;
  }

  // Whether the refresh was done (210005 naming the store, then the new list, kept in lastList);
  // a refusal's 210005 names store 0.
  bool Refresh(std::uint32_t store) {
    pb::MsgCommonStoreRefreshReq refresh;
    refresh.set_storetype(store);
    client->Send(MSG_COMMONSTORE_REFRESH_REQ, refresh);
    const auto res = client->WaitFor<pb::MsgCommonStoreRefreshRes>(MSG_COMMONSTORE_REFRESH_RES);
    EXPECT_TRUE(res) << "no reply to the refresh";
    if (!res || res->storetype() == 0) return false;
    EXPECT_EQ(res->storetype(), store);
    const auto list = client->WaitFor<pb::MsgCommonStoreStoreItemRes>(MSG_COMMONSTORE_STOREITEM_RES);
    EXPECT_TRUE(list);
    lastList = list.value_or(pb::MsgCommonStoreStoreItemRes());
    return true;
  }
  // The last number pushed for the value counter, reading every push that came.
  std::uint32_t Counter(std::uint32_t key) {
    client->Pump();
    while (client->Unread(MSG_VALUE_INFO_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
      for (const auto& v : sync->valueinfo()) {
        if (v.valuekey() == key) counters[key] = v.valuenumber();
      }
    }
    return counters.count(key) ? counters[key] : 99u;
  }
  static std::vector<std::uint32_t> Ids(const pb::MsgCommonStoreStoreItemRes& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& item : list.storeitem()) ids.push_back(item.id());
    return ids;
  }
  std::vector<std::string> CurrencyLog() {
    std::vector<std::string> reasons;
    for (const auto& row : CurrencyStore(harness.Server().Db()).LogOf(role)) reasons.push_back(row.reason);
    return reasons;
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t held = 0;
  std::uint64_t role = 0;
  std::map<std::uint32_t, std::uint32_t> counters;
  pb::MsgCommonStoreStoreItemRes lastList;
};

TEST_F(CommonFeaturesTest, GoodsAreBoughtWithinTheDailyLimitPaidAndCountedAcrossSessions) {
  Enter();
  const auto arena = Goods(1);
  EXPECT_EQ(arena.storetype(), 1u);
  EXPECT_EQ(arena.storecfgid(), 1u);
  ASSERT_EQ(arena.storeitem_size(), 5);
  EXPECT_EQ(arena.storeitem(0).id(), 1u);
  EXPECT_EQ(arena.storeitem(0).todaybuycnt(), 0u);
  EXPECT_EQ(Goods(9).storeitem_size(), 0);

  // Refusals before any points: too little currency, a count of 0, unknown goods, guild goods,
  // and a store that sells for no currency.
  const std::pair<std::uint32_t, std::uint32_t> refused[] = {{1, 1}, {1, 0}, {99, 1}, {3, 1}, {4, 1}};
  for (const auto& [goods, count] : refused) EXPECT_EQ(Buy(goods, count), 0u) << goods << " x " << count;

  Command("currency " + std::to_string(kArenaPoint) + " 2000");
  EXPECT_EQ(Held(kArenaPoint), 2000u);
  EXPECT_EQ(Buy(1, 2), 2u);
  EXPECT_EQ(Held(kArenaPoint), 1400u);
  EXPECT_EQ(Today(1, 1), 2u);
  EXPECT_EQ(Buy(1, 4), 0u);  // 6 would pass the limit of 5
  EXPECT_EQ(Buy(1, 4294967295u), 0u);
  EXPECT_EQ(Buy(1, 3), 3u);  // exactly the limit
  EXPECT_EQ(Held(kArenaPoint), 500u);
  EXPECT_EQ(Buy(1, 1), 0u);
  EXPECT_EQ(Held(kArenaPoint), 500u);

  // The counts are the server's: a new session finds them.
  client.reset();
  Enter();
  EXPECT_EQ(Today(1, 1), 5u);
}

TEST_F(CommonFeaturesTest, APetIsBoughtOneAtATime) {
  Enter();
  Command("currency 3 2000");
  EXPECT_EQ(Buy(2, 2), 0u);
  EXPECT_EQ(Buy(2, 1), 1u);
  EXPECT_EQ(Buy(2, 1), 0u);  // one a day
}

// The goods go through the one grant path with the price: into holdings that cannot take them
// (the item's stack at its most, a full team and pet bag) nothing is taken and nothing given;
// with room the price is paid and the goods are held.
TEST_F(CommonFeaturesTest, GoodsTheHoldingsRefuseTakeNoPriceAndGoodsWithRoomAreHeld) {
  Enter();
  ServerDb& db = harness.Server().Db();
  ItemStore bag(db);
  PetStore pets(db);
  CurrencyStore wallet(db);
  const auto petsHeld = [&] { return pets.List(role, PetStore::kTeam).size() + pets.List(role, PetStore::kBag).size(); };
  const auto setPetRoom = [&](std::size_t room) {
    auto lock = db.Lock();
    db.Exec("UPDATE pet_roles SET bag_capacity = " + std::to_string(pets.List(role, PetStore::kBag).size() + room) +
            " WHERE role = " + std::to_string(role));
  };
  for (std::size_t i = pets.List(role, PetStore::kTeam).size(); i < PetStore::kTeamSize; ++i) Command("addpet 1 5");
  client->Pump();
  const struct {
    const char* what;
    std::uint32_t goods;
    std::uint32_t currency;
    std::uint64_t price;
    std::function<void()> fill;
    std::function<void()> makeRoom;
    std::function<std::uint64_t()> held;
  } cases[] = {
      {"an item", 1, kArenaPoint, 300,
       [&] { ASSERT_TRUE(bag.Apply(role, {{420001, static_cast<std::int64_t>(UINT32_MAX) - bag.Count(role, 420001)}})); },
       [&] { ASSERT_TRUE(bag.Apply(role, {{420001, -1}})); }, [&] { return std::uint64_t{bag.Count(role, 420001)}; }},
      {"a pet", 2, 3, 800, [&] { setPetRoom(0); }, [&] { setPetRoom(1); }, [&] { return std::uint64_t{petsHeld()}; }},
  };
  for (const auto& c : cases) {
    Command("currency " + std::to_string(c.currency) + " 2000");
    client->Pump();
    c.fill();
    const std::uint64_t before = c.held();
    EXPECT_EQ(Buy(c.goods, 1), 0u) << c.what;
    EXPECT_EQ(wallet.Amount(role, c.currency), 2000u) << c.what << ": no price taken";
    EXPECT_EQ(c.held(), before) << c.what << ": nothing given";
    EXPECT_EQ(Today(c.goods == 1 ? 1 : 2, c.goods), 0u) << c.what << ": nothing counted";
    c.makeRoom();
    const std::uint64_t room = c.held();
    EXPECT_EQ(Buy(c.goods, 1), 1u) << c.what;
    EXPECT_EQ(wallet.Amount(role, c.currency), 2000u - c.price) << c.what;
    EXPECT_EQ(c.held(), room + 1) << c.what;
  }
}

TEST_F(CommonFeaturesTest, ARefreshWithinTheVipAllowanceIsPaidCountedAndDrawnAndTheCountStartsAgainNextDay) {
  // Noon, so a step of a day crosses one day change.
  ServerClock& clock = harness.Server().Clock();
  const std::int64_t now = clock.Now();
  clock.Shift(now / 86400 * 86400 + 12 * 3600 - now);
  Enter();
  EXPECT_EQ(Counter(11), 0u) << "today's count is pushed on entry";
  Command("currency " + std::to_string(kDiamond) + " 50");
  EXPECT_EQ(Held(kDiamond), 50u);
  // VIP 0 may not refresh at all; store 4 may never be refreshed.
  EXPECT_FALSE(Refresh(1));
  Command("vip paid 6");
  EXPECT_FALSE(Refresh(4));
  EXPECT_EQ(Held(kDiamond), 50u);

  ASSERT_TRUE(Refresh(1));
  EXPECT_EQ(Counter(11), 1u);
  EXPECT_EQ(Held(kDiamond), 30u);
  ASSERT_EQ(lastList.storeitem_size(), 4);
  EXPECT_EQ(Ids(Goods(1)), Ids(lastList)) << "the drawn goods stay until the next refresh";
  const auto log = CurrencyLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "store refresh"), 1);

  // Beyond the allowance: refused, unanswered, nothing paid.
  EXPECT_FALSE(Refresh(1));
  EXPECT_EQ(Held(kDiamond), 30u);

  clock.Shift(86400);
  ASSERT_TRUE(Refresh(1));
  EXPECT_EQ(Counter(11), 1u);
  EXPECT_EQ(Held(kDiamond), 10u);
}

TEST(CommonStoreDrawTest, TheSameSeedDrawsTheSameGoods) {
  std::vector<std::vector<std::uint32_t>> draws;
  for (int run = 0; run < 2; ++run) {
    LocalServerHarness harness([](LocalServerOptions& o) { o.seed = 77; });
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-dara", "Dara"));
    for (const std::string& line : {std::string("vip paid 6"), std::string("currency 2 100")}) {
      pb::GMCommandMsg gm;
      gm.set_gmcommand(line);
      client->Send(MSG_GM_COMMAND, gm);
    }
    pb::MsgCommonStoreRefreshReq refresh;
    refresh.set_storetype(1);
    client->Send(MSG_COMMONSTORE_REFRESH_REQ, refresh);
    ASSERT_TRUE(client->WaitFor<pb::MsgCommonStoreRefreshRes>(MSG_COMMONSTORE_REFRESH_RES));
    const auto list = client->WaitFor<pb::MsgCommonStoreStoreItemRes>(MSG_COMMONSTORE_STOREITEM_RES);
    ASSERT_TRUE(list);
    std::vector<std::uint32_t> ids;
    for (const auto& item : list->storeitem()) ids.push_back(item.id());
    draws.push_back(ids);
  }
  EXPECT_EQ(draws[0].size(), 4u);
  EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(CommonFeaturesTest, CommonMessagesAreAnsweredWithTheCountOfTheirKindAndPushedByTheDeveloperCommand) {
  Enter();
  const auto ask = [this](std::uint32_t kind, std::uint32_t p2) {
    pb::MsgCommonMsgReq req;
    req.set_type(kind);
    req.set_param1(77);
    req.set_param2(p2);
    client->Send(MSG_COMMONMSG_REQ, req);
    const auto res = client->WaitFor<pb::MsgCommonMsgRes>(MSG_COMMONMSG_RES);
    EXPECT_TRUE(res);
    EXPECT_EQ(res ? res->type() : 99u, kind);
    EXPECT_EQ(res ? res->param2() : 99u, p2);
    return res ? res->param1() : 99u;
  };
  EXPECT_EQ(ask(5, 1), 1u);
  EXPECT_EQ(ask(5, 2), 2u);
  EXPECT_EQ(ask(0, 0), 1u);
  client.reset();
  Enter();
  EXPECT_EQ(ask(5, 3), 3u);
  Command("commonmsg 8 42");
  const auto sync = client->WaitFor<pb::MsgCommonMsgSync>(MSG_COMMONMSG_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->type(), 8u);
  EXPECT_EQ(sync->param1(), 42u);
}

}  // namespace
