/*
 * Drives the welfare feature through a real client against an in-process server and checks both
 * what the client receives and what the server's stores hold. The server's clock is a variable of
 * the fixture, so a test turns the day by moving it and running the server's per-second step. The
 * helpers drain the client's queue by message type, so reading a record consumes it and a later
 * read finds just what came afterwards. Amounts are compared with a baseline taken right before
 * the step under test, because entering the world and earlier claims may pay into the same
 * holdings.
 */
#include "tools/localserver/core/welfare/welfare_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "proto/level_reward.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/server_time.pb.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace welfare_test {

constexpr std::uint32_t kDay = 86400;
// Noon of 2027-01-10 (UTC, the server's default zone).
constexpr std::uint32_t kNoon = 1'799'539'200u + 12 * 3600;
constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kDiamond = 2;

// The shipped tables: login rows for days 1 to 8 (day 1: 5000 gold, day 3: 5 of item 1001); sign-in
// days 2000 gold, 20 diamonds (doubled from VIP 1), ...; boxes at 5, 15 and 25 signed days (box 1:
// 5000 gold and 5 of item 1001); level rows at 1, 10 and 20 (row 2: 50 diamonds, 10 of item 2001).
class WelfareFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override { client = Enter(); }
  // Plays with the same device and name each time, so a second call enters as the same role. In
  // `client = Enter()` the new client is in the world before the assignment destroys the former
  // one.
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    const auto self = c->Play("device-welfare", "Wendy");
    EXPECT_TRUE(self.has_value());
    if (self) role = self->dbid();
    return c;
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  void Command(const std::string& line) {
    client->SendGm(line);
    RoundTrip();
  }
  // The last record of the type that arrived since the previous call, none when none did.
  template <class T>
  std::optional<T> Last(MsgTypes type) {
    // The round trip comes first so that pushes the server has already sent are in the queue
    // before it is drained; without it a late record would read as none.
    RoundTrip();
    std::optional<T> last;
    while (client->Unread(type) > 0) last = client->WaitFor<T>(type);
    return last;
  }
  // A whole day is added, so the clock stays at noon and is never near midnight. RunSecond makes
  // the server look at the moved clock now instead of at some later tick.
  void NextDay() {
    now += kDay;
    harness.Server().Game().RunSecond();
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  std::uint32_t Items(std::uint32_t item) { return ItemStore(harness.Server().Db()).Count(role, item); }
  // Counts currency log rows, so a claim paying gold and an item together, such as box 1, shows as
  // one row.
  std::size_t WelfareLogRows() {
    const auto rows = CurrencyStore(harness.Server().Db()).LogOf(role);
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.reason == "welfare"; }));
  }
  // Signs today: the state after it (the answer read and dropped).
  std::optional<pb::MsgDailySignSync> Sign() {
    client->Send(MSG_DAILY_SIGN_SIGN_REQ, pb::MsgDailySignSignReq());
    (void)Answers(MSG_DAILY_SIGN_SIGN_RES);
    // A repeated sign pushes the state too, so a value here proves that the server pushed one, not
    // that it granted a reward.
    return Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  }
  // The row the last reply of the type names (0 for a refusal), kNoReply when none came.
  static constexpr std::uint32_t kNoReply = 999;
  // An expected 0 needs a reply that arrived naming row 0: silence gives 999 and fails the check.
  template <class T>
  std::uint32_t Named(MsgTypes type) {
    const auto res = Last<T>(type);
    return res ? res->cfgid() : kNoReply;
  }
  // Counts and discards the waiting frames of one type; a following Last of that type starts from
  // an empty queue.
  std::size_t Answers(MsgTypes type) {
    RoundTrip();
    std::size_t n = 0;
    while (client->Unread(type) > 0) {
      (void)client->WaitForFrame(type);
      ++n;
    }
    return n;
  }

  // Declared before the harness, whose clock lambda reads it: members are built in this order and
  // destroyed in reverse, so the clock exists for the server's whole life. Atomic because the
  // test's thread writes it while the server's thread may read it.
  std::atomic<std::uint32_t> now{kNoon};
  LocalServerHarness harness{[this](LocalServerOptions& o) { o.openFunctions = {68}; o.clockSource = [this] { return now.load(); }; }};
  std::unique_ptr<ScriptClient> client;
  // The role of the latest entry; Held, Items and WelfareLogRows all read for it, so a test that
  // plays another role must set it.
  std::uint64_t role = 0;
};

TEST_F(WelfareFeatureTest, SigningGrantsOnceADayDoubledFromItsVipLevelAndTheMonthStartsAgain) {
  const auto entry = Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->totalsign(), 0u);
  EXPECT_FALSE(entry->istodaysign());
  EXPECT_EQ(entry->month(), 0u) << "January, counted from 0";
  EXPECT_EQ(entry->getboxcfgid_size(), 0);

  const std::uint64_t gold = Held(kGold);
  auto state = Sign();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->totalsign(), 1u);
  EXPECT_TRUE(state->istodaysign());
  EXPECT_EQ(Held(kGold), gold + 2000);
  EXPECT_EQ(WelfareLogRows(), 1u);

  // The repeat: the state again, no answer and nothing granted.
  client->Send(MSG_DAILY_SIGN_SIGN_REQ, pb::MsgDailySignSignReq());
  // Sign() has already drained the first answer, so this counts answers to the repeat alone.
  EXPECT_EQ(Answers(MSG_DAILY_SIGN_SIGN_RES), 0u);
  state = Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->totalsign(), 1u);
  EXPECT_EQ(Held(kGold), gold + 2000);
  EXPECT_EQ(WelfareLogRows(), 1u);

  // The day turns while in the world: today is open again; day 2 is doubled from VIP 1.
  Command("vip paid 6");
  NextDay();
  state = Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->istodaysign());
  // Taken after the VIP command and the day change, so the difference below is the sign-in reward
  // alone: 20 diamonds doubled to 40.
  const std::uint64_t diamonds = Held(kDiamond);
  client->Send(MSG_DAILY_SIGN_SIGN_REQ, pb::MsgDailySignSignReq());
  // Sends the request itself instead of calling Sign(), which would drop the answer whose row is
  // checked here.
  const auto res = Last<pb::MsgDailySignSignRes>(MSG_DAILY_SIGN_SIGN_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->cfgid(), 2u);
  EXPECT_EQ(Held(kDiamond), diamonds + 40);

  // The first of February: a new month from 0.
  now = 1'801'440'000u + 3600;  // 2027-02-01 01:00
  // The clock jumps from 11 January to 1 February in one step: the month must start again even
  // though the days between were never seen.
  harness.Server().Game().RunSecond();
  state = Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->month(), 1u);
  EXPECT_EQ(state->totalsign(), 0u);
  client->Send(MSG_DAILY_SIGN_SIGN_REQ, pb::MsgDailySignSignReq());
  const auto first = Last<pb::MsgDailySignSignRes>(MSG_DAILY_SIGN_SIGN_RES);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cfgid(), 1u);
}

TEST_F(WelfareFeatureTest, ABoxOpensOnceItsSignedDaysAreReached) {
  const auto open = [this](std::uint32_t id) {
    pb::MsgDailySignGetBoxReq req;
    req.set_cfgid(id);
    client->Send(MSG_DAILY_SIGN_GETBOX_REQ, req);
    return Named<pb::MsgDailySignGetBoxRes>(MSG_DAILY_SIGN_GETBOX_RES);
  };
  // Signs on 10 to 13 January and moves the day after each, so the loop ends on the 14th with four
  // days signed and today still open for the fifth.
  for (int day = 0; day < 4; ++day) {
    ASSERT_TRUE(Sign());
    NextDay();
  }
  EXPECT_EQ(open(1), 0u) << "4 of 5 signed days";
  EXPECT_EQ(open(9), 0u) << "no such box";
  ASSERT_TRUE(Sign());
  // The baselines follow the fifth sign-in, which keeps that day's own reward out of the box's
  // amounts.
  const std::uint64_t gold = Held(kGold);
  const std::uint32_t salves = Items(1001);
  const std::size_t logRows = WelfareLogRows();
  EXPECT_EQ(open(1), 1u);
  EXPECT_EQ(Held(kGold), gold + 5000);
  EXPECT_EQ(Items(1001), salves + 5);
  EXPECT_EQ(WelfareLogRows(), logRows + 1);
  const auto state = Last<pb::MsgDailySignSync>(MSG_DAILY_SIGN_INFO_SYNC);
  ASSERT_TRUE(state);
  ASSERT_EQ(state->getboxcfgid_size(), 1);
  EXPECT_EQ(state->getboxcfgid(0), 1u);
  EXPECT_EQ(open(1), 0u) << "opened already";
  EXPECT_EQ(Held(kGold), gold + 5000);
  EXPECT_EQ(open(2), 0u) << "15 signed days";
}

TEST_F(WelfareFeatureTest, ALoginDayCountsOncePerDayAndEachRowIsClaimedOnce) {
  auto login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->logincnt(), 1u);
  EXPECT_EQ(login->getrwdid_size(), 0);
  // Entering again the same day counts nothing.
  client = Enter();
  login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->logincnt(), 1u);

  const auto claim = [this](std::uint32_t id) {
    pb::MsgAccumulateLoginRewardReq req;
    req.set_cfgid(id);
    client->Send(MSG_ACCUMULATE_LOGIN_REWARD_REQ, req);
    return Named<pb::MsgAccumulateLoginRewardRes>(MSG_ACCUMULATE_LOGIN_REWARD_RES);
  };
  const std::uint64_t gold = Held(kGold);
  EXPECT_EQ(claim(3), 0u) << "3 days needed";
  EXPECT_EQ(claim(42), 0u) << "no such row";
  EXPECT_EQ(claim(1), 1u);
  EXPECT_EQ(Held(kGold), gold + 5000);
  EXPECT_EQ(WelfareLogRows(), 1u);
  login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  ASSERT_EQ(login->getrwdid_size(), 1);
  EXPECT_EQ(login->getrwdid(0), 1u);
  EXPECT_EQ(claim(1), 0u) << "claimed already";
  EXPECT_EQ(Held(kGold), gold + 5000);
  EXPECT_EQ(WelfareLogRows(), 1u);

  // Two more days, one of them while in the world: row 3 is reached.
  NextDay();
  login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->logincnt(), 2u);
  // The clock moves with no RunSecond and the role enters again, so this day is counted through
  // world entry, where the one before was counted by the day change. The count goes 2 to 3, which
  // is what row 3 needs.
  now += kDay;
  client = Enter();
  login = Last<pb::MsgAccumulateLoginSync>(MSG_ACCUMULATE_LOGIN_SYNC);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->logincnt(), 3u);
  const std::uint32_t salves = Items(1001);
  ASSERT_EQ(claim(3), 3u);
  EXPECT_EQ(Items(1001), salves + 5);
}

TEST_F(WelfareFeatureTest, ALevelRowIsRefusedBelowItsLevelAndGrantedOnceAtIt) {
  const auto entry = Last<pb::MsgLevelRewardInfoSync>(MSG_LEVEL_REWARD_INFO_SYNC);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->getrwdid_size(), 0);
  const auto claim = [this](std::uint32_t id) {
    pb::MsgLevelRewardGetRewardReq req;
    req.set_cfgid(id);
    client->Send(MSG_LEVEL_REWARD_GETREWARD_REQ, req);
    return Named<pb::MsgLevelRewardGetRewardRes>(MSG_LEVEL_REWARD_GETREWARD_RES);
  };
  const std::uint64_t diamonds = Held(kDiamond);
  EXPECT_EQ(claim(2), 0u) << "level 10 needed";
  EXPECT_EQ(claim(9), 0u) << "no such row";
  EXPECT_EQ(Held(kDiamond), diamonds);
  // Nothing was signed or claimed before, so the log must be empty and not merely unchanged.
  EXPECT_EQ(WelfareLogRows(), 0u);

  Command("addexp 30000");
  const auto change = Last<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC);
  ASSERT_TRUE(change);
  // At least 10, not an exact level, so that the test does not depend on the experience table's
  // finer steps.
  ASSERT_GE(change->tolv(), 10u);
  EXPECT_TRUE(Last<pb::MsgLevelRewardInfoSync>(MSG_LEVEL_REWARD_INFO_SYNC)) << "the level change pushes the claimed rows";
  const std::uint32_t orbs = Items(2001);
  EXPECT_EQ(claim(2), 2u);
  EXPECT_EQ(Held(kDiamond), diamonds + 50);
  EXPECT_EQ(Items(2001), orbs + 10);
  EXPECT_EQ(WelfareLogRows(), 1u);
  // The push of the level change was consumed above, so a record found here was caused by the
  // claim.
  const auto claimed = Last<pb::MsgLevelRewardInfoSync>(MSG_LEVEL_REWARD_INFO_SYNC);
  ASSERT_TRUE(claimed);
  ASSERT_EQ(claimed->getrwdid_size(), 1);
  EXPECT_EQ(claimed->getrwdid(0), 2u);
  EXPECT_EQ(claim(2), 0u) << "claimed already";
  EXPECT_EQ(Held(kDiamond), diamonds + 50);
}

// The level rows' partner items follow the first pet's place among the starters: row 1 (level 1)
// gives 7101, 7104 or 7107, row 3 (level 20) 7111, 7114 or none.
TEST_F(WelfareFeatureTest, ALevelRowPaysThePartnerItemOfTheRolesStarter) {
  const struct {
    const char* name;
    std::uint32_t starter;
    std::uint32_t atOne, atTwenty;  // 0: none
  } cases[] = {{"Grass", 101, 7101, 7111}, {"Fire", 104, 7104, 7114}, {"Water", 107, 7107, 0}};
  const std::uint32_t partners[] = {7101, 7104, 7107, 7111, 7114};
  for (const auto& c : cases) {
    // A device and name per case make a separate role, whose level rows are all unclaimed. Enter()
    // is fixed to one device, so the role id is set by hand here.
    client = harness.NewClient();
    const auto self = client->Play(std::string("device-") + c.name, c.name);
    ASSERT_TRUE(self) << c.name;
    role = self->dbid();
    // Written straight to the store before the first claim, as the claim picks the partner item by
    // the starter.
    ASSERT_TRUE(PetStore(harness.Server().Db()).SetStarter(role, c.starter));
    const auto claim = [this](std::uint32_t id) {
      pb::MsgLevelRewardGetRewardReq req;
      req.set_cfgid(id);
      client->Send(MSG_LEVEL_REWARD_GETREWARD_REQ, req);
      return Named<pb::MsgLevelRewardGetRewardRes>(MSG_LEVEL_REWARD_GETREWARD_RES);
    };
    EXPECT_EQ(claim(1), 1u) << c.name;
    Command("addexp 300000");
    ASSERT_TRUE(Last<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC));
    EXPECT_EQ(claim(3), 3u) << c.name;
    // Checks every partner item, so a wrong extra one fails as well as a missing one. Grass must
    // hold one each of 7101 and 7111 and none of the other three; for Water atTwenty is 0, which
    // matches no item.
    for (const std::uint32_t item : partners) {
      EXPECT_EQ(Items(item), item == c.atOne || item == c.atTwenty ? 1u : 0u) << c.name << " item " << item;
    }
  }
}

}  // namespace welfare_test
