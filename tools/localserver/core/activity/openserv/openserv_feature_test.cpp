// The seven-day activity on the local server: the time left, rows gated by the login days, each
// reward and point reward paid once, the diamond offer's price and limit, and charge offers sold
// only through a verified payment.
#include "tools/localserver/core/activity/openserv/openserv_feature.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "proto/currency.pb.h"
#include "proto/lottery.pb.h"
#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "proto/server_time.pb.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/activity/activity_role_test.h"
#include "tools/localserver/testing/paying.h"
#include "tools/localserver/testing/server_harness.h"

namespace openserv_test {

// The shipped rows: 6 on day 1 draws one egg (1000 gold, 30 points); 5 on day 2 is an intimacy
// row of target 1 no event counts; 7 on day 1 sells ten salves for 60 diamonds; 8 on day 1 sells
// 120 diamonds through the seven-day charge row 8 (0.99). Point reward 1 needs 100 points (50
// diamonds).
class OpenServFeatureTest : public ActivityRoleTest {
 protected:
  // The tests below log in again with this same device and name, to reach the same role after a
  // restart or a day change.
  OpenServFeatureTest() : ActivityRoleTest("device-olga", "Olga") {}
  // The row's state in the latest day push naming its day.
  std::optional<pb::MsgOpenServRwdAtyState> StateOf(std::uint32_t day, std::uint32_t id) {
    // Reading takes the day pushes off the client's queue, so a state once seen is kept in latest:
    // a call with no new push since still answers with the last one read. Only the asked row is
    // kept from the messages read.
    for (const auto& sync : All<pb::MsgOpenServAtyDayInfoSync>(MSG_OPENSERV_ATYDAYINFO_SYNC)) {
      for (const auto& info : sync.dayinfo()) {
        if (info.day() != day) continue;
        for (const auto& s : info.atyrwdstate()) {
          // Pushes are read in the order they are listed, so a later state of the row replaces an
          // earlier one.
          if (s.id() == id) latest[id] = s;
        }
      }
    }
    const auto it = latest.find(id);
    return it != latest.end() ? std::optional(it->second) : std::nullopt;
  }
  // Three outcomes: the row's id when it was paid, 0 when the claim was refused, and nullopt when
  // no reply came at all. Comparing with 0u therefore also checks that a refusal is answered.
  std::optional<std::uint32_t> Claim(std::uint32_t id) {
    pb::MsgOpenServGetAtyRewardReq req;
    req.set_id(id);
    client->Send(MSG_OPENSERV_GET_ATY_REWARD_REQ, req);
    const auto res = Last<pb::MsgOpenServGetAtyRewardRes>(MSG_OPENSERV_GET_ATY_REWARD_RES);
    return res ? std::optional(res->id()) : std::nullopt;
  }
  std::optional<std::uint32_t> ClaimPoint(std::uint32_t id) {
    pb::MsgOpenServGetPointRewardReq req;
    req.set_id(id);
    client->Send(MSG_OPENSERV_GET_POINT_REWARD_REQ, req);
    const auto res = Last<pb::MsgOpenServGetPointRewardRes>(MSG_OPENSERV_GET_POINT_REWARD_RES);
    return res ? std::optional(res->id()) : std::nullopt;
  }
  // Writes to the tables past the feature's own rules, for states that no event in the test brings
  // about. The database lock is held until the statement has run.
  void Sql(const std::string& sql) {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, sql.c_str());
    s.Run();
  }

  // Keyed by the row id alone, without the day.
  std::map<std::uint32_t, pb::MsgOpenServRwdAtyState> latest;
};

TEST_F(OpenServFeatureTest, EntryPushesTheTimeLeftEveryDayAndThePoints) {
  const auto base = client->WaitFor<pb::MsgOpenServBaseInfoSync>(MSG_OPENSERV_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  // The test clock starts at noon of the opening day, so half of the first day is gone already:
  // 604800 - 43200 = 561600 seconds.
  EXPECT_EQ(base->lefttime(), 7 * kDay - 12 * 3600) << "seven days from the start of the opening day";
  const auto days = Last<pb::MsgOpenServAtyDayInfoSync>(MSG_OPENSERV_ATYDAYINFO_SYNC);
  ASSERT_TRUE(days);
  ASSERT_EQ(days->dayinfo_size(), 7);
  EXPECT_EQ(days->dayinfo(0).day(), 1u);
  // The list is indexed from 0, so entry 0 is day 1 and entry 6 is day 7. The sizes are the
  // numbers of rows the reward table has for those days; adding a row there changes them.
  EXPECT_EQ(days->dayinfo(0).atyrwdstate_size(), 6);
  EXPECT_EQ(days->dayinfo(1).atyrwdstate_size(), 2);
  EXPECT_EQ(days->dayinfo(6).atyrwdstate_size(), 3);
  const auto points = Last<pb::MsgOpenServPointRwdInfoSync>(MSG_OPENSERV_POINTRWD_INFO_SYNC);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->totalpoint(), 0u);

  // A restart of the same data folder on the activity's last evening keeps the opening day.
  now += 6 * kDay + 11 * 3600;
  harness.Restart();
  // The old client was connected to the server before the restart, so a new one has to log in.
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-olga", "Olga"));
  const auto late = client->WaitFor<pb::MsgOpenServBaseInfoSync>(MSG_OPENSERV_BASE_INFO_SYNC);
  ASSERT_TRUE(late);
  // Noon of day 1 plus 6 days and 11 hours is 23:00 on day 7, one hour before the end. The
  // restarted server has no remembered opening day in memory, so this number also shows that it
  // finds the same day again.
  EXPECT_EQ(late->lefttime(), 3600u);
  // This reaches the exact end, midnight after day 7. The time left is unsigned, so a plain
  // subtraction past this point would give a huge number instead of 0.
  now += 3600;
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-olga", "Olga"));
  const auto over = client->WaitFor<pb::MsgOpenServBaseInfoSync>(MSG_OPENSERV_BASE_INFO_SYNC);
  ASSERT_TRUE(over);
  EXPECT_EQ(over->lefttime(), 0u) << "ended, not wrapped";
  DrawEgg();
  EXPECT_EQ(Claim(6), 0u) << "no claim once the activity ended";
}

TEST_F(OpenServFeatureTest, ARowPaysOnceWhenCompleteAndALaterDayWaitsForItsLoginDay) {
  (void)StateOf(1, 6);
  EXPECT_EQ(Claim(6), 0u) << "nothing drawn yet";
  // The StateOf call at the top emptied the queue of day pushes, so the single unread one can only
  // come from the refused claim.
  EXPECT_EQ(client->Unread(MSG_OPENSERV_ATYDAYINFO_SYNC), 1u) << "the refusal is answered by the row's day";
  DrawEgg();
  const auto drawn = StateOf(1, 6);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->finishcnt(), 1u);
  EXPECT_FALSE(drawn->isgetrwd());
  // Read after the draw, so that anything the draw itself does to the gold stays out of the
  // difference.
  const std::uint64_t gold = Held(kGold);
  EXPECT_EQ(Claim(6), 6u);
  EXPECT_EQ(Held(kGold), gold + 1000);
  EXPECT_TRUE(StateOf(1, 6)->isgetrwd());
  const auto points = Last<pb::MsgOpenServPointRwdInfoSync>(MSG_OPENSERV_POINTRWD_INFO_SYNC);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->totalpoint(), 30u);
  EXPECT_EQ(Claim(6), 0u) << "taken";
  EXPECT_EQ(Held(kGold), gold + 1000);

  // Day 2's row stands complete, but one login day is counted.
  Sql("INSERT INTO openserv_rows (role, id, progress, taken) VALUES (" + std::to_string(role) + ", 5, 1, 0)");
  // The stored progress of 1 meets the row's target of 1 and it is not taken, which leaves the
  // login day as the one reason to refuse.
  EXPECT_EQ(Claim(5), 0u) << "a row of day 2 on login day 1";
  // The order matters: the clock moves first, the server then runs a second at the new time, and
  // only then does the role log in again. The login count is asserted to be 2 before the claim, so
  // a failure there is not mistaken for a fault of the row.
  now += kDay;
  harness.Server().Game().RunSecond();
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-olga", "Olga"));
  const auto login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  ASSERT_EQ(login->logincnt(), 2u);
  // Read afresh, since a new day and a new login lie between this and the earlier balance.
  const std::uint64_t gold2 = Held(kGold);
  EXPECT_EQ(Claim(5), 5u);
  EXPECT_EQ(Held(kGold), gold2 + 3000);
  const auto after = Last<pb::MsgOpenServPointRwdInfoSync>(MSG_OPENSERV_POINTRWD_INFO_SYNC);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->totalpoint(), 50u) << "30 for the draw, 20 for the intimacy row";
}

TEST_F(OpenServFeatureTest, APointRewardPaysOnceAtItsPoints) {
  // The role has earned no points yet, so its row is inserted here; the second step can then
  // update it. 99 and 100 stand on either side of the reward's limit and show that reaching the
  // limit exactly is enough.
  Sql("INSERT INTO openserv_points (role, total) VALUES (" + std::to_string(role) + ", 99)");
  EXPECT_EQ(ClaimPoint(1), 0u) << "99 of 100 points";
  Sql("UPDATE openserv_points SET total = 100 WHERE role = " + std::to_string(role));
  const std::uint64_t diamonds = Held(kDiamond);
  EXPECT_EQ(ClaimPoint(1), 1u);
  EXPECT_EQ(Held(kDiamond), diamonds + 50);
  const auto points = Last<pb::MsgOpenServPointRwdInfoSync>(MSG_OPENSERV_POINTRWD_INFO_SYNC);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->totalpoint(), 100u) << "a point reward spends no points";
  ASSERT_EQ(points->pointrwdgetid_size(), 1);
  EXPECT_EQ(points->pointrwdgetid(0), 1u);
  EXPECT_EQ(ClaimPoint(1), 0u) << "taken";
  EXPECT_EQ(Held(kDiamond), diamonds + 50);
  EXPECT_EQ(ClaimPoint(99), 0u) << "no such reward";
}

TEST_F(OpenServFeatureTest, APointRewardIsRefusedOnceTheActivityEnded) {
  Sql("INSERT INTO openserv_points (role, total) VALUES (" + std::to_string(role) + ", 100)");
  // The role holds 100 of the 100 points needed and has not taken the reward, so the end of the
  // activity is the only ground for refusing.
  now += 7 * kDay;
  const std::uint64_t diamonds = Held(kDiamond);
  EXPECT_EQ(ClaimPoint(1), 0u) << "the points stay, the reward closed with the activity";
  EXPECT_EQ(Held(kDiamond), diamonds);
}

TEST_F(OpenServFeatureTest, TheDiamondOfferSellsOnceForItsPrice) {
  // The command sets the balance instead of adding to it: after this the role holds exactly 59
  // diamonds, and after the next one exactly 100, of which the price of 60 leaves 40.
  Gm("currency 2 59");
  EXPECT_EQ(Claim(7), 0u) << "59 of 60 diamonds";
  EXPECT_EQ(Held(kDiamond), 59u);
  Gm("currency 2 100");
  // The role may own some of the item already, so the test compares with the count before the
  // purchase.
  const std::uint64_t salves = ItemStore(harness.Server().Db()).Count(role, 1001);
  EXPECT_EQ(Claim(7), 7u);
  EXPECT_EQ(Held(kDiamond), 40u);
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 1001), salves + 10);
  EXPECT_TRUE(StateOf(1, 7)->isgetrwd());
  EXPECT_EQ(Claim(7), 0u) << "sold out";
  EXPECT_EQ(Held(kDiamond), 40u);
}

TEST_F(OpenServFeatureTest, AChargeOfferStaysOpenUntilAVerifiedPaymentBuysIt) {
  const std::uint64_t diamonds = Held(kDiamond);
  EXPECT_EQ(Claim(8), 0u) << "no claim buys a charge offer";
  EXPECT_EQ(Held(kDiamond), diamonds);
  const auto open = StateOf(1, 8);
  ASSERT_TRUE(open);
  EXPECT_FALSE(open->isgetrwd());

  // The order names the charge row (type 701, id 8), not the row of the activity. That both have
  // the number 8 is a property of the shipped tables.
  const nlohmann::json order = {{"accountId", std::to_string(client->LastCredentials()->accountId)}, {"serverId", "1"},
                                {"playerId", std::to_string(role)}, {"productType", "701"}, {"productId", "8"}, {"extraParams", ""},
                                {"accessToken", client->LastCredentials()->accessToken}};
  const auto envelope = client->PostBackend("/api/v1/order", order);
  ASSERT_TRUE(envelope);
  ASSERT_EQ((*envelope)["code"], 0);
  httplib::Client http(LocalServerOptions::LOOPBACK, harness.Server().HttpPort());
  // Filing the order pays for nothing. The credit comes with this confirmation, which carries both
  // the order number and the pay token that the filing returned.
  const auto confirmed = http.Post(ServerCharge::kConfirmPath,
                                   ServerCharge::ConfirmBody((*envelope)["data"]["orderNo"].get<std::string>(),
                                                             (*envelope)["data"]["payToken"].get<std::string>()),
                                   "text/plain");
  ASSERT_TRUE(confirmed);
  ASSERT_EQ(confirmed->status, 200);
  // No game message of the client asked for this reply: the payment was confirmed over HTTP and
  // the answer comes on the role's game connection, so the test waits for it.
  const auto res = client->WaitFor<pb::MsgOpenServGetAtyRewardRes>(MSG_OPENSERV_GET_ATY_REWARD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->id(), 8u);
  EXPECT_TRUE(StateOf(1, 8)->isgetrwd());
  EXPECT_EQ(Held(kDiamond), diamonds + 120) << "the offer's diamonds, once";
  // The same body as before, now refused at filing, before the player could pay for something that
  // can no longer be delivered.
  const auto again = client->PostBackend("/api/v1/order", order);
  ASSERT_TRUE(again);
  EXPECT_NE((*again)["code"], 0) << "no order for an offer bought already";
}

// The offer's diamonds are granted inside the credit: the role's session is told them then.
TEST_F(OpenServFeatureTest, AChargeOffersDiamondsArePushedToTheSessionOnceCredited) {
  const std::uint64_t diamonds = Held(kDiamond);
  (void)All<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(PayOrder(harness, *client, client->LastCredentials()->accountId, role, 701, 8));
  EXPECT_EQ(Held(kDiamond), diamonds + 120);
  std::optional<std::uint64_t> told;
  // The queue was emptied before the payment, so a diamond number found here was pushed because of
  // it. If there are several, the last one counts and must be the full new balance, not the 120
  // added.
  for (const auto& sync : All<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC)) {
    for (const auto& c : sync.currencynumber()) {
      if (c.type() == kDiamond) told = c.number();
    }
  }
  ASSERT_TRUE(told) << "the diamonds are pushed";
  EXPECT_EQ(*told, diamonds + 120);
}

// The shipped rows and one more day-1 offer of the same seven-day charge row: 50 diamonds.
void TwoOffersOfRow8(LocalServerOptions& o) {
  LocalServerHarness::UseConstants(o, {});
  const auto path = o.contentFolder / "tables" / "reward" / "openservatyreward.txt";
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  // The leading newline ties the match to the start of a line, so an id such as 199 does not pass
  // for 99. With the check, running this again on the same folder adds no second row 99.
  if (text.str().find("\n99\t") == std::string::npos) {
    // Id 99, day 1, sold through charge row 8, granting 50 diamonds. The temporary stream closes
    // at the end of the statement, so the row is on disk when the function returns.
    std::ofstream(path, std::ios::app) << "99\t1\teOSAT_BuyItemByRMB\t8\t12\t0\tMore diamonds\tMore diamonds\t13\t0\t50\t0\t0\n";
  }
}

class OpenServTwoOffersTest : public ActivityRoleTest {
 protected:
  OpenServTwoOffersTest() : ActivityRoleTest("device-otto", "Otto", TwoOffersOfRow8) {}
  // Reads the stored flag directly. A row that was never stored counts as not taken.
  bool Taken(std::uint64_t row) {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT taken FROM openserv_rows WHERE role = ? AND id = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(row));
    return s.Step() && s.Int(0) != 0;
  }
};

// Both offers hang on charge row 8, so the same order is paid twice: the first payment buys row 8
// for 120 diamonds, the second buys row 99 for 50, 170 together. The third order finds both taken
// and is not filed.
TEST_F(OpenServTwoOffersTest, OnePaymentBuysOneOfferTheEarliestOpen) {
  const std::uint64_t account = client->LastCredentials()->accountId;
  const std::uint64_t diamonds = Held(kDiamond);
  ASSERT_TRUE(PayOrder(harness, *client, account, role, 701, 8));
  EXPECT_TRUE(Taken(8));
  EXPECT_FALSE(Taken(99)) << "the second offer waits for a payment of its own";
  EXPECT_EQ(Held(kDiamond), diamonds + 120);
  ASSERT_TRUE(PayOrder(harness, *client, account, role, 701, 8));
  EXPECT_TRUE(Taken(99));
  EXPECT_EQ(Held(kDiamond), diamonds + 170);
  EXPECT_FALSE(FileOrder(*client, account, role, 701, 8)) << "no offer left open";
}

}  // namespace openserv_test
