#include "tools/localserver/core/activity/stamina/stamina_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "proto/currency.pb.h"
#include "proto/fatigue.pb.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "proto/msg_types.h"
#include "proto/power.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// A day's start, so hours are easy to read (zone 0).
constexpr std::uint32_t kMidnight = 1'800'000'000u - 1'800'000'000u % 86400u;

// Level 1 of the shipped tables: power 102 + 120 (VIP 0), 360 s a point, two purchases a day at
// 50 and 100 diamonds for 120 each, cap 999; fatigue 51, 600 s a point.
class StaminaFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-stamina", "Stamina").has_value());
    const auto power = client->WaitFor<pb::MsgPowerInfoSync>(MSG_POWER_INFO_SYNC);
    ASSERT_TRUE(power.has_value());
    EXPECT_EQ(power->powerval(), 222u) << "a new role starts at its ceiling";
    EXPECT_EQ(power->addlefttime(), 0u);
    ASSERT_TRUE(client->WaitFor<pb::MsgPowerTimeFreshSync>(MSG_POWER_TIME_FRESH_SYNC).has_value());
    const auto fatigue = client->WaitFor<pb::MsgFatigueInfoSync>(MSG_FATIGUE_INFO_SYNC);
    ASSERT_TRUE(fatigue.has_value());
    EXPECT_EQ(fatigue->fatigueval(), 51u);
    ASSERT_TRUE(client->WaitFor<pb::MsgFatigueTimeFreshSync>(MSG_FATIGUE_TIME_FRESH_SYNC).has_value());
  }
  void Command(const std::string& line) {
    client->SendGm(line);
    // Handled before the clock moves on.
    RoundTrip();
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  // The last record of the type that arrived since the previous call, none when none did.
  template <class T>
  std::optional<T> Last(MsgTypes type) {
    RoundTrip();
    std::optional<T> last;
    while (client->Unread(type) > 0) last = client->WaitFor<T>(type);
    return last;
  }
  std::optional<pb::MsgPowerInfoSync> PowerPush() { return Last<pb::MsgPowerInfoSync>(MSG_POWER_INFO_SYNC); }
  // The power a purchase's reply names (0: refused); none when no reply came.
  std::optional<std::uint32_t> Bought() {
    const auto res = Last<pb::MsgPowerBuyRes>(MSG_POWER_BUY_RES);
    return res ? std::optional(res->getpower()) : std::nullopt;
  }
  std::optional<pb::MsgFatigueInfoSync> FatiguePush() { return Last<pb::MsgFatigueInfoSync>(MSG_FATIGUE_INFO_SYNC); }
  // The diamonds of the last currency push, none when none came.
  std::optional<std::uint64_t> Diamonds() {
    std::optional<std::uint64_t> amount;
    RoundTrip();
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      if (!sync) break;
      for (const auto& c : sync->currencynumber()) {
        if (c.type() == 2) amount = c.number();
      }
    }
    return amount;
  }
  void Advance(std::uint32_t seconds) {
    now += seconds;
    harness.Server().Game().RunSecond();
  }

  std::atomic<std::uint32_t> now{kMidnight + 10 * 3600};
  // The shipped tables with one stamina item (30 power, used from the bag), three of it held.
  LocalServerHarness harness{[this](LocalServerOptions& o) {
    o.clockSource = [this] { return now.load(); };
    namespace fs = std::filesystem;
    const fs::path content = o.dataFolder / "test-content";
    if (!fs::exists(content / "tables")) {
      fs::create_directories(content);
      fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
      std::ofstream(content / "tables" / "Item.txt", std::ios::app)
          << "450001\tTonic\tTonic\t450\t0\teIUST_Scene\teIR_White\t0\t30\t0\t0\t0\t0;0;0\t\t\tx\tx\t1\t0\tx\tx\t0\t0\t0\t0\t0"
             "\t0\t1\t3\tConsumables\n";
    }
    o.contentFolder = content;
    o.demoItems = {{450001, 3}};
  }};
  std::unique_ptr<ScriptClient> client;
};

TEST_F(StaminaFeatureTest, PointsComeBackOnTheClockUpToTheCeiling) {
  Command("power 200");
  auto push = PowerPush();
  ASSERT_TRUE(push);
  EXPECT_EQ(push->powerval(), 200u);
  EXPECT_EQ(push->addlefttime(), 360u);

  struct Step {
    std::uint32_t seconds;
    std::optional<std::uint32_t> value, left;
  };
  const Step steps[] = {
      {100, std::nullopt, std::nullopt},  // part of an interval: nothing falls due
      {260, 201, 360},                    // the first point, the next interval whole
      {3 * 360 + 10, 204, 350},           // several intervals at once, the part carried
      {10000, 222, 0},                    // stops at the ceiling
      {5000, std::nullopt, std::nullopt},
  };
  for (const Step& s : steps) {
    Advance(s.seconds);
    push = PowerPush();
    ASSERT_EQ(push.has_value(), s.value.has_value()) << s.seconds;
    if (!push) continue;
    EXPECT_EQ(push->powerval(), *s.value) << s.seconds;
    EXPECT_EQ(push->addlefttime(), *s.left) << s.seconds;
  }
  // Above the ceiling (a purchase) nothing more comes back.
  Command("power 300");
  ASSERT_TRUE(PowerPush());
  Advance(5000);
  EXPECT_FALSE(PowerPush());

  // Fatigue alike, at its own interval.
  Command("fatigue 50");
  Advance(600);
  const auto f = FatiguePush();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->fatigueval(), 51u);
  EXPECT_EQ(f->addlefttime(), 0u);
}

TEST_F(StaminaFeatureTest, PowerPurchasesFollowEveryRuleAndPayTogether) {
  Command("currency 2 120");
  EXPECT_EQ(Diamonds(), 120u);
  struct Buy {
    std::uint32_t diamondsBefore;
    bool bought;
    std::uint32_t value, buys;
    std::uint64_t diamondsAfter;
  };
  // 50, then 100 (too few: 70 held), then topped up: 100; then no purchase left.
  const Buy buys[] = {{120, true, 342, 1, 70}, {70, false, 342, 1, 70}, {200, true, 462, 2, 100}, {500, false, 462, 2, 500}};
  for (const Buy& b : buys) {
    Command("currency 2 " + std::to_string(b.diamondsBefore));
    (void)Diamonds();
    client->Send(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
    const auto res = Last<pb::MsgPowerBuyRes>(MSG_POWER_BUY_RES);
    ASSERT_TRUE(res.has_value()) << "every purchase is answered: " << b.diamondsBefore;
    EXPECT_EQ(res->getpower(), b.bought ? 120u : 0u) << b.diamondsBefore;
    // A refusal is answered by the power as it stands and by its reply, so the pressed button is let go.
    const auto push = PowerPush();
    ASSERT_TRUE(push.has_value()) << b.diamondsBefore;
    EXPECT_EQ(push->powerval(), b.value);
    EXPECT_EQ(push->todaybuycnt(), b.buys);
    // A refusal changes nothing and pushes no amounts.
    EXPECT_EQ(Diamonds(), b.bought ? std::optional<std::uint64_t>(b.diamondsAfter) : std::nullopt) << b.diamondsBefore;
  }
  // The top limit refuses even with purchases and diamonds at hand: the next day.
  Advance(86400);
  const auto reset = PowerPush();
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->todaybuycnt(), 0u) << "a new day resets the purchases";
  EXPECT_TRUE(Last<pb::MsgPowerTimeFreshSync>(MSG_POWER_TIME_FRESH_SYNC).has_value());
  EXPECT_TRUE(Last<pb::MsgFatigueTimeFreshSync>(MSG_FATIGUE_TIME_FRESH_SYNC).has_value());
  Command("power 999");
  (void)PowerPush();
  Command("currency 2 500");
  EXPECT_EQ(Diamonds(), 500u);
  client->Send(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
  EXPECT_EQ(Bought(), 0u) << "at the top limit";
  Command("power 10");
  (void)PowerPush();
  client->Send(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
  EXPECT_EQ(Bought(), 120u);
  EXPECT_EQ(Diamonds(), 450u);
}

// VIP 1 (paid 6): the ceiling 102 + 130 and three purchases a day, at 50, 100 and 150. Every
// purchase is one row of the currency ledger with its reason.
TEST_F(StaminaFeatureTest, TheRolesVipLevelRaisesTheCeilingAndThePurchasesADay) {
  Command("vip paid 6");
  Advance(360);
  const auto point = PowerPush();
  ASSERT_TRUE(point) << "222 is below the VIP 1 ceiling";
  EXPECT_EQ(point->powerval(), 223u);
  EXPECT_EQ(point->addlefttime(), 360u);
  Command("currency 2 1000");
  (void)Diamonds();
  for (int i = 0; i < 4; ++i) {
    client->Send(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
    EXPECT_EQ(Bought() != 0u, i < 3) << i;
  }
  EXPECT_EQ(Diamonds(), 700u);
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT COUNT(*), SUM(delta) FROM currency_log WHERE reason = 'power purchase' AND type = 2");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 3);
  EXPECT_EQ(s.Int(1), -300);
}

TEST_F(StaminaFeatureTest, FatigueWindowsAndTheMakeUpOnlyAfterItsWindow) {
  Command("currency 2 100");
  EXPECT_EQ(Diamonds(), 100u);
  // Above the ceiling, so no point comes back while the hours move.
  Command("fatigue 60");
  (void)FatiguePush();
  struct Case {
    std::uint32_t hour, id;
    bool diamond, answered;
    std::uint32_t value;
    std::uint64_t diamonds;
  };
  const Case cases[] = {
      {10, 1, false, false, 60, 100},   // not open yet
      {13, 1, false, true, 90, 100},    // open: free
      {13, 1, false, false, 90, 100},   // taken today
      {13, 2, true, false, 90, 100},    // its window has not ended
      {21, 2, true, true, 120, 90},     // ended: made up for its price
      {21, 9, false, false, 120, 90},   // no such window
  };
  for (const Case& c : cases) {
    now = kMidnight + c.hour * 3600;
    pb::MsgFatigueGetFatigueReq req;
    req.set_id(c.id);
    req.set_isusediamond(c.diamond);
    client->Send(MSG_FATIGUE_GET_FATIGUE_REQ, req);
    const auto res = Last<pb::MsgFatigueGetFatigueRes>(MSG_FATIGUE_GET_FATIGUE_RES);
    ASSERT_TRUE(res.has_value()) << "every pick-up is answered: " << c.hour << " " << c.id;
    EXPECT_EQ(res->id(), c.answered ? c.id : 0u) << c.hour << " " << c.id;
    EXPECT_EQ(res->isusediamond(), c.diamond);
    const auto push = FatiguePush();
    ASSERT_TRUE(push.has_value()) << "a refusal is answered by the fatigue too: " << c.hour << " " << c.id;
    EXPECT_EQ(push->fatigueval(), c.value) << c.hour << " " << c.id;
    if (c.diamond && c.answered) {
      EXPECT_EQ(Diamonds(), c.diamonds);
    }
  }

  // Purchases: three a day at 40 for 25.
  Command("currency 2 200");
  (void)Diamonds();
  for (int i = 0; i < 4; ++i) {
    client->Send(MSG_FATIGUE_BUY_REQ, pb::MsgFatigueBuyReq());
    const auto res = Last<pb::MsgFatigueBuyRes>(MSG_FATIGUE_BUY_RES);
    ASSERT_TRUE(res.has_value()) << "every purchase is answered: " << i;
    EXPECT_EQ(res->getfatigue(), i < 3 ? 25u : 0u) << i;
  }
  EXPECT_EQ(Diamonds(), 80u);
}

// The shipped meals: 1 at 12 to 14 and 2 at 14 to 16, 50 power each, 20 diamonds once passed.
TEST_F(StaminaFeatureTest, AFreeMealInItsHoursAndADiamondMealAfterThemOnceADay) {
  Command("currency 2 30");
  EXPECT_EQ(Diamonds(), 30u);
  Command("power 300");
  (void)PowerPush();
  struct Case {
    std::uint32_t hour, id;
    bool diamond, answered;
    std::uint32_t power;
    std::uint64_t diamonds;
  };
  const Case cases[] = {
      {11, 1, false, false, 300, 30},  // before its hours
      {13, 1, false, true, 350, 30},   // inside: free
      {13, 1, false, false, 350, 30},  // taken today
      {13, 2, true, false, 350, 30},   // its hours have not passed
      {13, 1, true, false, 350, 30},   // taken, also for diamonds
      {17, 2, false, false, 350, 30},  // passed: not free any more
      {17, 2, true, true, 400, 10},    // passed: for its diamonds
      {17, 3, true, false, 400, 10},   // its hours (18 to 20) have not passed
      {17, 7, false, false, 400, 10},  // no such meal
  };
  for (const Case& c : cases) {
    now = kMidnight + c.hour * 3600;
    if (c.diamond) {
      pb::MsgPowerGetPowerUseDiamondReq req;
      req.set_id(c.id);
      client->Send(MSG_POWER_GET_POWER_USE_DIAMOND_REQ, req);
    } else {
      pb::MsgPowerGetPowerReq req;
      req.set_id(c.id);
      client->Send(MSG_POWER_GET_POWER_REQ, req);
    }
    RoundTrip();
    const MsgTypes answer = c.diamond ? MSG_POWER_GET_POWER_USE_DIAMOND_RES : MSG_POWER_GET_POWER_RES;
    // Every meal request gets its own reply once, naming the meal, or meal 0 when refused.
    EXPECT_EQ(client->Unread(answer), 1u) << c.hour << " " << c.id;
    const std::uint32_t named = c.answered ? c.id : 0u;
    while (client->Unread(MSG_POWER_GET_POWER_RES) > 0) EXPECT_EQ(client->WaitFor<pb::MsgPowerGetPowerRes>(MSG_POWER_GET_POWER_RES)->id(), named);
    while (client->Unread(MSG_POWER_GET_POWER_USE_DIAMOND_RES) > 0) {
      EXPECT_EQ(client->WaitFor<pb::MsgPowerGetPowerUseDiamondRes>(MSG_POWER_GET_POWER_USE_DIAMOND_RES)->id(), named);
    }
    // Every meal request is answered by the windows and the power, a refusal by them unchanged.
    const auto windows = Last<pb::MsgPowerTimeFreshSync>(MSG_POWER_TIME_FRESH_SYNC);
    EXPECT_TRUE(windows.has_value()) << c.hour << " " << c.id;
    if (windows && c.answered) {
      for (const auto& w : windows->timefreshinfo()) {
        if (w.id() == c.id) {
          EXPECT_TRUE(w.isget());
        }
      }
    }
    const auto push = PowerPush();
    ASSERT_TRUE(push.has_value()) << c.hour << " " << c.id;
    EXPECT_EQ(push->powerval(), c.power);
    if (c.diamond && c.answered) {
      EXPECT_EQ(Diamonds(), c.diamonds);
    }
  }
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT COUNT(*), SUM(delta) FROM currency_log WHERE reason = 'power make-up' AND type = 2");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 1);
  EXPECT_EQ(s.Int(1), -20);
}

TEST_F(StaminaFeatureTest, AStaminaItemAddsPowerBelowTheTopLimitOnly) {
  const auto use = [this] {
    pb::MsgUseItemReq req;
    req.set_itemid(450001);
    req.set_itemnumber(1);
    client->Send(MSG_USE_ITEM_REQ, req);
    const auto res = client->WaitFor<pb::MsgUseItemRes>(MSG_USE_ITEM_RES);
    return res && res->issuccess();
  };
  Command("power 998");
  (void)PowerPush();
  EXPECT_TRUE(use());
  auto push = PowerPush();
  ASSERT_TRUE(push);
  EXPECT_EQ(push->powerval(), 1028u) << "below the cap before, so the whole amount";
  EXPECT_FALSE(use()) << "at the cap of 999";
  EXPECT_FALSE(PowerPush());
}

// Each in-world role's point comes at its own due time, and a role that left and came back keeps
// accruing from its stored row.
TEST_F(StaminaFeatureTest, EachRolesPointComesAtItsOwnDueTime) {
  auto other = harness.NewClient();
  ASSERT_TRUE(other->Play("device-stamina-2", "Other").has_value());
  const auto otherPower = [&]() -> std::optional<pb::MsgPowerInfoSync> {
    EXPECT_TRUE(other->RoundTrip());
    std::optional<pb::MsgPowerInfoSync> last;
    while (other->Unread(MSG_POWER_INFO_SYNC) > 0) last = other->WaitFor<pb::MsgPowerInfoSync>(MSG_POWER_INFO_SYNC);
    return last;
  };
  (void)otherPower();
  Command("power 200");
  (void)PowerPush();
  Advance(100);
  other->SendGm("power 100");
  ASSERT_TRUE(otherPower());
  Advance(260);
  const auto first = PowerPush();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->powerval(), 201u);
  EXPECT_FALSE(otherPower()) << "its point is 100 s later";
  Advance(100);
  const auto second = otherPower();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->powerval(), 101u);
  EXPECT_FALSE(PowerPush());

  // Away for two intervals and back: the points of the time away come with the entry.
  other.reset();
  Advance(720);
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-stamina-2", "Other").has_value());
  const auto back = again->WaitFor<pb::MsgPowerInfoSync>(MSG_POWER_INFO_SYNC);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->powerval(), 103u);
  Advance(360);
  ASSERT_TRUE(again->RoundTrip());
  std::optional<pb::MsgPowerInfoSync> next;
  while (again->Unread(MSG_POWER_INFO_SYNC) > 0) next = again->WaitFor<pb::MsgPowerInfoSync>(MSG_POWER_INFO_SYNC);
  ASSERT_TRUE(next) << "due again after the entry";
  EXPECT_EQ(next->powerval(), 104u);
}

TEST_F(StaminaFeatureTest, TheLevelChangeCarriesPowerAndFatigueAndTheCeilingRises) {
  Command("power 100");
  Command("fatigue 20");
  (void)PowerPush();
  Command("addexp 100");
  const auto change = client->WaitFor<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->tolv(), 2u);
  EXPECT_EQ(change->frompower(), 100u);
  EXPECT_EQ(change->topower(), 100u);
  EXPECT_EQ(change->fromfatigue(), 20u);
  EXPECT_EQ(change->tofatigue(), 20u);
  // Level 2: 104 + 120, two above the first level's ceiling, so 223 still accrues.
  Command("power 223");
  (void)PowerPush();
  Advance(360);
  const auto point = PowerPush();
  ASSERT_TRUE(point);
  EXPECT_EQ(point->powerval(), 224u);
  EXPECT_EQ(point->addlefttime(), 0u);
}

}  // namespace
