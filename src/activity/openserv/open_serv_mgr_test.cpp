// The seven-day activity's records as the server pushes them, the targets, progress and red points
// over them, and the discount text of its shop rows.
#include "activity/openserv/open_serv_mgr.h"
#include "activity/openserv/open_serv_tool.h"
#include "activity/discount_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/accumulate_login_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "core/services/time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/open_serv.pb.h"
#include "proto/pet.pb.h"
#include "proto/welfare.pb.h"

namespace {

using K = eOpenServAtyType;

// The count is the progress the server reports, and taken marks the reward as already claimed.
pb::MsgOpenServRwdAtyState State(std::uint32_t id, std::uint32_t count, bool taken) {
  pb::MsgOpenServRwdAtyState s;
  s.set_id(id);
  s.set_finishcnt(count);
  s.set_isgetrwd(taken);
  return s;
}

// Builds a day push from pairs of day and states. The order of the states and repeated ids are
// kept, because the lookup test depends on which of two equal ids comes first.
pb::MsgOpenServAtyDayInfoSync Days(std::initializer_list<std::pair<std::uint32_t, std::vector<pb::MsgOpenServRwdAtyState>>> days) {
  pb::MsgOpenServAtyDayInfoSync sync;
  for (const auto& [day, states] : days) {
    auto* info = sync.add_dayinfo();
    info->set_day(day);
    for (const auto& s : states) *info->add_atyrwdstate() = s;
  }
  return sync;
}

// Runs the real managers on pushes made by hand. Time stands still unless a test changes
// nowMillis.
class OpenServMgrTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    // The lambda reads nowMillis whenever it is called, so changing the field moves the clock. It
    // captures the fixture, which is why TearDown has to take it off again.
    TimeMgr::SetClockSource([this] { return LocalClockReading{nowMillis, 0}; });
    AccumulateLoginMgr::Instance().Init();
    PetMgr::Instance().Init();
    OpenServMgr::Instance().Init();
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, with the clock source removed only after the
    // managers are down.
    OpenServMgr::Instance().Release();
    PetMgr::Instance().Release();
    AccumulateLoginMgr::Instance().Release();
    TimeMgr::SetClockSource(nullptr);
    ActivityMgrTest::TearDown();
  }
  // Adds a config row and builds the day dictionary again, so the row is found by day and group as
  // well as by id. Without a tab it goes into the first group of its day: day 3 gives 10 * 3 + 1 =
  // 31.
  static void Row(std::uint32_t id, std::uint32_t day, K kind, std::uint32_t p1, std::uint32_t p2, std::uint32_t tab = 0) {
    auto row = std::make_shared<OpenServAtyRewardConfig>();
    row->ID = id;
    row->Day = day;
    row->AtyType = kind;
    row->Param1 = p1;
    row->Param2 = p2;
    row->TabCategory = tab != 0 ? tab : 10 * day + 1;
    OpenServAtyRewardConfigMgr::Instance().config.Add(id, row);
    OpenServAtyRewardConfigMgr::Instance().InitDayRewardDict();
  }
  static const OpenServAtyRewardConfig* Cfg(std::uint32_t id) { return OpenServAtyRewardConfigMgr::Instance().GetConfig(id); }
  // Sets the login count that decides which days may show red points.
  static void Login(std::uint32_t days) {
    pb::MsgAccumulateLoginSync sync;
    sync.set_logincnt(days);
    Receive(MSG_ACCUMULATE_LOGIN_SYNC, sync);
  }
  static void LeftTime(std::uint32_t seconds) {
    pb::MsgOpenServBaseInfoSync sync;
    sync.set_lefttime(seconds);
    Receive(MSG_OPENSERV_BASE_INFO_SYNC, sync);
  }
  // Puts one pet per given level into the bag, from slot 1 on. The slot is set before pos is
  // raised in the Pet call, so slot and pet get the same number.
  static void Bag(const std::vector<std::uint32_t>& levels) {
    pb::MsgBagPetSync sync;
    std::uint32_t pos = 1;
    for (std::uint32_t level : levels) {
      auto* e = sync.add_bagpetinfos();
      e->set_posindex(pos);
      pb::MsgPetInfo pet = pet_test::Pet(pos++, 1);
      pet.set_level(level);
      *e->mutable_petinfo() = pet;
    }
    Receive(MSG_PET_BAG_INFO_SYNC, sync);
  }

  // In milliseconds, while the manager counts in seconds, so tests can also step by less than a
  // second.
  std::int64_t nowMillis = 1'800'000'000'000;
};

TEST_F(OpenServMgrTest, TheTimeLeftCountsDownFromTheBasePushAndNeverWrapsBelowZero) {
  OpenServMgr& mgr = OpenServMgr::Instance();
  EXPECT_TRUE(mgr.IsFinish()) << "no push: nothing left";
  LeftTime(3600);
  const std::int64_t pushed = nowMillis;
  struct Case {
    std::int64_t afterMillis;
    std::uint32_t left;
  };
  // At 3'599'700 ms, 3599.7 seconds floor to 3599 and leave 1. At 7'200'000 ms the end is long
  // past and the result stays 0 where a plain unsigned subtraction would wrap. At -5000 ms the
  // clock was set back, which counts as no time passed.
  const Case cases[] = {{0, 3600}, {999, 3600}, {1000, 3599}, {3'599'700, 1}, {3'600'000, 0}, {7'200'000, 0}, {-5000, 3600}};
  for (const Case& c : cases) {
    // Set from the push moment and not from the previous case, so the cases do not add up.
    nowMillis = pushed + c.afterMillis;
    EXPECT_EQ(mgr.GetLeftTime(), c.left) << c.afterMillis << " ms after the push";
    EXPECT_EQ(mgr.IsFinish(), c.left == 0) << c.afterMillis;
  }
  // At this moment the first count has run out, so the 60 can come only from the second push.
  nowMillis = pushed + 7'200'000;
  LeftTime(60);
  EXPECT_EQ(mgr.GetLeftTime(), 60u) << "a new push restarts the count";
  Disconnect();
  // Ten seconds after the push of 60 leave 50, which shows that the disconnect kept both the left
  // time and its stamp.
  nowMillis += 10'000;
  EXPECT_EQ(mgr.GetLeftTime(), 50u) << "a disconnect keeps counting down";
}

TEST_F(OpenServMgrTest, PushesReplacePointsWholeAndDaysPerDayAndADisconnectDropsBoth) {
  OpenServMgr& mgr = OpenServMgr::Instance();
  int points = 0, days = 0;
  const auto t1 = mgr.OnPointRwdUpdateAction.Add([&] { ++points; });
  const auto t2 = mgr.OnAtyDayInfoAction.Add([&] { ++days; });
  pb::MsgOpenServPointRwdInfoSync p;
  p.set_totalpoint(40);
  p.add_pointrwdgetid(1);
  p.add_pointrwdgetid(2);
  Receive(MSG_OPENSERV_POINTRWD_INFO_SYNC, p);
  p.set_totalpoint(70);
  // The message is reused, so the old ids have to go first; otherwise the second push would carry
  // 1, 2 and 3 and could not show that the list is replaced.
  p.clear_pointrwdgetid();
  p.add_pointrwdgetid(3);
  Receive(MSG_OPENSERV_POINTRWD_INFO_SYNC, p);
  EXPECT_EQ(points, 2);
  EXPECT_EQ(mgr.GetTotalPoint(), 70u);
  EXPECT_FALSE(mgr.IsGetPointRwd(1)) << "the list is replaced, not merged";
  EXPECT_TRUE(mgr.IsGetPointRwd(3));

  Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, Days({{1, {State(1, 2, false), State(2, 0, false)}}, {2, {State(4, 1, false)}}}));
  // Only day 1 is in this push, with id 1 twice and id 2 gone. The lookup must therefore give 5
  // and not 9 for id 1, nothing for id 2, and still find row 4 of day 2 from the first push.
  Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, Days({{1, {State(1, 5, true), State(1, 9, false)}}}));
  EXPECT_EQ(days, 2);
  ASSERT_NE(mgr.GetAtyRwdState(1, 1), nullptr);
  EXPECT_EQ(mgr.GetAtyRwdState(1, 1)->finishcnt(), 5u) << "the first state of an id counts";
  EXPECT_TRUE(mgr.GetAtyRwdState(1, 1)->isgetrwd());
  EXPECT_EQ(mgr.GetAtyRwdState(1, 2), nullptr) << "a day is replaced whole";
  ASSERT_NE(mgr.GetAtyRwdState(2, 4), nullptr) << "a day left out of a push stays";
  EXPECT_EQ(mgr.GetAtyRwdState(3, 4), nullptr);

  Disconnect();
  EXPECT_EQ(mgr.GetTotalPoint(), 0u);
  EXPECT_FALSE(mgr.IsGetPointRwd(3));
  EXPECT_EQ(mgr.GetAtyDayInfo(2), nullptr);
  // The lambdas hold references to locals of this test, so they must be off before it returns.
  mgr.OnPointRwdUpdateAction.Remove(t1);
  mgr.OnAtyDayInfoAction.Remove(t2);
}

TEST_F(OpenServMgrTest, ClaimsGoOutWithTheIdAndTheirAnswersRaiseTheirEvents) {
  OpenServMgr& mgr = OpenServMgr::Instance();
  std::vector<std::uint32_t> rows, pointRewards;
  const auto t1 = mgr.OnGetAtyRewardAction.Add([&](std::uint32_t id) { rows.push_back(id); });
  const auto t2 = mgr.OnGetPointRewardAction.Add([&](std::uint32_t id) { pointRewards.push_back(id); });
  mgr.GetAtyRewardReq(7);
  mgr.GetPointRwdReq(3);
  // The requests come back in the order they were sent. No server answers here: the answers below
  // are made by hand, so the events are tested apart from the requests.
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_OPENSERV_GET_ATY_REWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgOpenServGetAtyRewardReq>(sent[0]).id(), 7u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_OPENSERV_GET_POINT_REWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgOpenServGetPointRewardReq>(sent[1]).id(), 3u);
  pb::MsgOpenServGetAtyRewardRes a;
  a.set_id(7);
  Receive(MSG_OPENSERV_GET_ATY_REWARD_RES, a);
  pb::MsgOpenServGetPointRewardRes b;
  b.set_id(3);
  Receive(MSG_OPENSERV_GET_POINT_REWARD_RES, b);
  EXPECT_EQ(rows, std::vector<std::uint32_t>{7});
  EXPECT_EQ(pointRewards, std::vector<std::uint32_t>{3});
  mgr.OnGetAtyRewardAction.Remove(t1);
  mgr.OnGetPointRewardAction.Remove(t2);
}

TEST_F(OpenServMgrTest, TargetsFollowTheRowKind) {
  struct Case {
    K kind;
    std::uint32_t p1, p2, target;
  };
  // The parameters differ within each row, so the target shows which one was used. Quest and gym
  // rows ignore both and give 1. The pet level and pet train rows take the first, 5 and 2. The
  // intimacy row takes the second, 1, like the lottery row with 3. Catch and player level have 0
  // as second and fall back to the first, 5 and 10.
  const Case cases[] = {
      {K::eOSAT_FinishQuest, 5, 7, 1},   {K::eOSAT_GymStar, 3, 9, 1},      {K::eOSAT_PetLv, 5, 30, 5},
      {K::eOSAT_PetTrain, 2, 4, 2},      {K::eOSAT_PetIntimacy, 5, 1, 1},  {K::eOSAT_PetCatch, 5, 0, 5},
      {K::eOSAT_DrawLottery, 1, 3, 3},   {K::eOSAT_PlayerLv, 10, 0, 10},
  };
  std::uint32_t id = 1;
  for (const Case& c : cases) {
    Row(id, 1, c.kind, c.p1, c.p2);
    EXPECT_EQ(OpenServTool::GetFinishCnt(Cfg(id)), c.target) << static_cast<int>(c.kind);
    ++id;
  }
  EXPECT_EQ(OpenServTool::GetFinishCnt(nullptr), 0u);
}

TEST_F(OpenServMgrTest, PetCountRowsCountThePetStoreWhateverTheServerPushed) {
  // Asks for two pets of level 30 or more: the first parameter is the number of pets, the second
  // the level.
  Row(1, 1, K::eOSAT_PetLv, 2, 30);
  Row(2, 1, K::eOSAT_PetCatch, 5, 0);
  // Opens day 1, without which the row could not show its red point in the last case.
  Login(1);
  EXPECT_EQ(OpenServTool::GetCurCnt(Cfg(1)), 0u) << "no state yet";
  // The pushed 99 for row 1 lies far above its target of 2, so any use of it would show up in the
  // cases below.
  Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, Days({{1, {State(1, 99, false), State(2, 4, false)}}}));
  struct Case {
    std::vector<std::uint32_t> levels;
    std::uint32_t count;
    bool red;
  };
  // With levels 29 and 30 only the 30 counts, as the bound itself is included. With 30, 45 and 12
  // two pets count, the target of 2 is reached and the red point appears.
  const Case cases[] = {{{}, 0, false}, {{29, 30}, 1, false}, {{30, 45, 12}, 2, true}};
  for (const Case& c : cases) {
    Bag(c.levels);
    EXPECT_EQ(OpenServTool::GetCurCnt(Cfg(1)), c.count) << c.levels.size() << " pets";
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(Cfg(1)), c.red) << c.levels.size() << " pets";
  }
  EXPECT_EQ(OpenServTool::GetCurCnt(Cfg(2)), 4u) << "other kinds read the pushed count";
}

TEST_F(OpenServMgrTest, RedPointsWaitForTheLoginDayAndNeverMarkShopRows) {
  Row(1, 1, K::eOSAT_DrawLottery, 1, 0);
  Row(2, 3, K::eOSAT_DrawLottery, 1, 0);
  // The shop row and the unfinished catch row share group 32, while row 2 lands in the default
  // group 31, so the two groups of day 3 can be told apart.
  Row(3, 3, K::eOSAT_BuyItemByDiamond, 60, 100, 32);
  Row(4, 3, K::eOSAT_PetCatch, 5, 0, 32);
  Receive(MSG_OPENSERV_ATYDAYINFO_SYNC,
          Days({{1, {State(1, 1, true)}}, {3, {State(2, 1, false), State(3, 0, false), State(4, 0, false)}}}));
  struct Case {
    std::uint32_t login;
    bool row2, day3, day3tab31, day3tab32, any;
  };
  // At login 2 day 3 is still closed and the only row of day 1 is taken, so nothing is red. At
  // login 3 row 2, at 1 of 1, marks its group, its day and the whole activity. A login count above
  // 7 changes nothing more.
  const Case cases[] = {{2, false, false, false, false, false}, {3, true, true, true, false, true}, {9, true, true, true, false, true}};
  for (const Case& c : cases) {
    Login(c.login);
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(Cfg(2)), c.row2) << "login " << c.login;
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(3), c.day3) << "login " << c.login;
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(3, 31), c.day3tab31) << "login " << c.login;
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(3, 32), c.day3tab32) << "login " << c.login;
    EXPECT_EQ(OpenServTool::IsHaveRedpoint(), c.any) << "login " << c.login;
  }
  EXPECT_FALSE(OpenServTool::IsHaveRedpoint(Cfg(1))) << "taken";
  EXPECT_FALSE(OpenServTool::IsHaveRedpoint(Cfg(3))) << "a shop row";
  EXPECT_FALSE(OpenServTool::IsHaveRedpoint(3, 99)) << "no such group";
  // Day 1 holds only row 1, which is taken, so group 11 counts as all taken. Group 31 of day 3
  // holds row 2, which is finished but not yet claimed.
  const auto groups = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(1);
  EXPECT_TRUE(OpenServTool::IsAllGetReward(*groups.Find(11)));
  EXPECT_TRUE(OpenServTool::IsAllGetReward({})) << "an empty group";
  EXPECT_FALSE(OpenServTool::IsAllGetReward(*OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(3).Find(31)));
}

TEST(DiscountTextTest, PriceOverListPriceToTwoDecimalsHalvesToEvenTimesTen) {
  struct Case {
    double price;
    std::uint32_t list;
    std::optional<std::string> text;
  };
  // Whole results carry no decimals: 100 of 100 gives 10 and 1 of 10 gives 1. A price of 0 still
  // has a text, 0, while a list price of 0 cannot be divided by and gives none.
  const Case cases[] = {
      {68, 128, "5.3"},    // 0.53125
      {1, 8, "1.2"},       // 0.125: the half goes to the even 2
      {3, 8, "3.8"},       // 0.375: the half goes to the even 8
      {100, 100, "10"},    {0, 50, "0"},       {1, 1000, "0"},  // 0.001 rounds to 0.00
      {1, 10, "1"},
      {6.0f, 30, "2"},     {128, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(activity::DiscountRateText(c.price, c.list), c.text) << c.price << " of " << c.list;
  }
}

}  // namespace
