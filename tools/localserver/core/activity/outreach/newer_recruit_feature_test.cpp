#include "tools/localserver/core/activity/outreach/newer_recruit_feature.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Offers of the shipped schedule: 13 is sold on day 1, once a day, for 45 diamonds; 11 on day 1,
// three times a day, for 10; 21 on day 2, three times a day, for 15.
constexpr std::uint32_t kOnceADay = 13;
constexpr std::uint32_t kThriceADay = 11;
constexpr std::uint32_t kDayTwo = 21;

class NewerRecruitFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lea = harness.NewClient();
    ASSERT_TRUE(lea->Play("device-lea", "Lea"));
  }
  struct Shop {
    std::uint32_t day = 0;
    std::map<std::uint32_t, std::uint32_t> bought;
  };
  std::optional<Shop> LastShop() {
    const auto sync = lea->TakeLast<pb::MsgNewerRecruitInfoSync>(MSG_NEWERRECRUIT_INFO_SYNC);
    if (!sync) return std::nullopt;
    Shop shop;
    shop.day = sync->createroledaynumber();
    for (const auto& info : sync->buyrwdinfo()) shop.bought[info.rwdid()] = info.todaybuycnt();
    return shop;
  }
  void Command(const std::string& line) {
    lea->SendGm(line);
    ASSERT_TRUE(lea->RoundTrip());
  }
  void SetDiamonds(std::uint64_t n) {
    Command("currency 2 " + std::to_string(n));
    (void)lea->TakeAll<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  }
  // The offer the reply names (0 for a refused purchase), none when no reply came.
  std::optional<std::uint32_t> Buy(std::uint32_t id) {
    pb::MsgNewerRecruitBuyReq req;
    req.set_rwdid(id);
    lea->Send(MSG_NEWERRECRUIT_BUY_REQ, req);
    const auto res = lea->TakeLast<pb::MsgNewerRecruitBuyRes>(MSG_NEWERRECRUIT_BUY_RES);
    if (!res) return std::nullopt;
    return res->rwdid();
  }
  std::optional<std::uint64_t> DiamondsPushed() {
    std::optional<std::uint64_t> last;
    for (const auto& sync : lea->TakeAll<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC)) {
      for (const auto& c : sync.currencynumber()) {
        if (c.type() == 2) last = c.number();
      }
    }
    return last;
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> lea;
};

TEST_F(NewerRecruitFeatureTest, APurchaseIsChargedAndGrantedOnceWithinTheDailyLimit) {
  const auto first = LastShop();
  ASSERT_TRUE(first) << "pushed on entering the world";
  EXPECT_EQ(first->day, 1u);
  EXPECT_TRUE(first->bought.empty());
  SetDiamonds(100);
  EXPECT_EQ(Buy(kOnceADay), kOnceADay);
  EXPECT_EQ(DiamondsPushed(), 55u);
  auto shop = LastShop();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->bought, (std::map<std::uint32_t, std::uint32_t>{{kOnceADay, 1}}));
  // The limit reached: nothing is charged, counted or answered.
  EXPECT_EQ(Buy(kOnceADay), 0u);
  EXPECT_FALSE(DiamondsPushed());
  EXPECT_FALSE(LastShop());
  EXPECT_EQ(Buy(kThriceADay), kThriceADay);
  EXPECT_EQ(DiamondsPushed(), 45u);
}

TEST_F(NewerRecruitFeatureTest, ARefusedPurchaseChangesNothing) {
  struct Case {
    const char* what;
    std::uint64_t diamonds;
    std::uint32_t offer;
  };
  const Case cases[] = {
      {"44 diamonds for a price of 45", 44, kOnceADay},
      {"an offer of another day", 1000, kDayTwo},
      {"an offer the activity does not hold", 1000, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDiamonds(c.diamonds);
    (void)LastShop();
    EXPECT_EQ(Buy(c.offer), 0u);
    EXPECT_FALSE(DiamondsPushed());
    EXPECT_FALSE(LastShop());
  }
  // 45 diamonds buy it.
  SetDiamonds(45);
  EXPECT_EQ(Buy(kOnceADay), kOnceADay);
}

// The next day the role is on day 2: its offers are sold, day 1's no longer, and the counts
// start again.
TEST_F(NewerRecruitFeatureTest, TheDayNumberCountsFromTheRolesFirstDay) {
  SetDiamonds(1000);
  ASSERT_EQ(Buy(kThriceADay), kThriceADay);
  Command("clock +86400");
  EXPECT_EQ(Buy(kThriceADay), 0u);
  EXPECT_EQ(Buy(kDayTwo), kDayTwo);
  const auto shop = LastShop();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->day, 2u);
  EXPECT_EQ(shop->bought, (std::map<std::uint32_t, std::uint32_t>{{kDayTwo, 1}}));
  // A new session of the same role keeps its first day.
  auto again = harness.NewClient();
  lea.reset();
  ASSERT_TRUE(again->Play("device-lea", "Lea"));
  const auto sync = again->TakeLast<pb::MsgNewerRecruitInfoSync>(MSG_NEWERRECRUIT_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->createroledaynumber(), 2u);
}

// Day 1 is the role's creation day, not the first day the shop saw it: a role made two days
// before it first comes to the shop is on day 3.
TEST_F(NewerRecruitFeatureTest, TheDayNumberCountsFromTheDayTheRoleWasMade) {
  auto mia = harness.NewClient();
  const auto who = mia->LogIn("device-mia");
  ASSERT_TRUE(who);
  ServerContext& ctx = harness.Server().Context();
  RoleRecord made;
  made.accountId = who->accountId;
  made.serverId = harness.Server().Options().serverId;
  made.name = "Mia";
  made.roleType = 1;
  made.sceneId = harness.Server().Options().startSceneId;
  made.createdDay = ctx.Today() - 2;
  ASSERT_EQ(ctx.roles.CreateRole(made), CreateRoleResult::Created);
  ASSERT_TRUE(mia->EnterWorld(*who, "Mia"));
  const auto sync = mia->TakeLast<pb::MsgNewerRecruitInfoSync>(MSG_NEWERRECRUIT_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->createroledaynumber(), 3u);
}

}  // namespace
