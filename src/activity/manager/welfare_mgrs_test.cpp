// The welfare records and the three managers that hold what the server pushed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/accumulate_login_mgr.h"
#include "activity/manager/daily_sign_mgr.h"
#include "activity/manager/level_reward_mgr.h"
#include "proto/level_reward.pb.h"
#include "proto/welfare.pb.h"

namespace {

// Encodes a record, frames it and parses it back as the same type. The sign-state id serves for
// each record type, since R and not the id selects the parser. A failed parse is recorded as a
// test failure and yields a default record, so the caller can go on with its checks.
template <class R>
R WelfareRoundTrip(const R& record) {
  auto back = ProtocolTools::ParseFrom<R>(ProtocolTools::MakeFrame(MSG_DAILY_SIGN_INFO_SYNC, ProtocolTools::Encode(record)));
  EXPECT_TRUE(back.has_value());
  return back.value_or(R());
}

// Lists that were never filled must come back with size 0, and a field the schema does not know
// must survive the trip with its number and value.
TEST(WelfareRecordsTest, EmptyListsStayListsAndUnknownFieldsAreKept) {
  pb::MsgDailySignSync sign;
  sign.set_totalsign(0);
  sign.set_istodaysign(false);
  sign.set_month(0);
  EXPECT_EQ(WelfareRoundTrip(sign).getboxcfgid_size(), 0);
  pb::MsgAccumulateLoginSync login;
  login.set_logincnt(3);
  // Field 9 with value 77 stands for data this schema does not define; the comparison of encoded
  // bytes further down shows that it is written out again too.
  login.mutable_unknown_fields()->AddVarint(9, 77);
  const pb::MsgAccumulateLoginSync back = WelfareRoundTrip(login);
  EXPECT_EQ(back.getrwdid_size(), 0);
  EXPECT_EQ(back.logincnt(), 3u);
  ASSERT_EQ(back.unknown_fields().field_count(), 1);
  EXPECT_EQ(back.unknown_fields().field(0).number(), 9);
  EXPECT_EQ(back.unknown_fields().field(0).varint(), 77u);
  EXPECT_EQ(ProtocolTools::Encode(back), ProtocolTools::Encode(login));
  EXPECT_EQ(WelfareRoundTrip(pb::DailyTaskSync()).dailyinfo_size(), 0);
  EXPECT_EQ(WelfareRoundTrip(pb::MsgDailyGiftRewardInfoSync()).rwdid_size(), 0);
}

// Initialises the three managers on top of the base fixture and releases them in reverse order
// before the base is torn down. The managers are singletons, so handlers left registered would
// reach into the next test.
class WelfareMgrTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    AccumulateLoginMgr::Instance().Init();
    DailySignMgr::Instance().Init();
    LevelRewardMgr::Instance().Init();
  }
  void TearDown() override {
    LevelRewardMgr::Instance().Release();
    DailySignMgr::Instance().Release();
    AccumulateLoginMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  // The month goes in as the server sends it, counted from 0; the manager's getter adds 1.
  static pb::MsgDailySignSync SignState(std::uint32_t total, bool today, std::uint32_t month, std::vector<std::uint32_t> boxes) {
    pb::MsgDailySignSync s;
    s.set_totalsign(total);
    s.set_istodaysign(today);
    s.set_month(month);
    for (std::uint32_t b : boxes) s.add_getboxcfgid(b);
    return s;
  }
};

// Frames left from set-up are drained first, so exactly the four requests made here are counted.
// The claims use the different ids 2, 3 and 4, which makes a swapped id visible.
TEST_F(WelfareMgrTest, TheEmptySignRequestIsZeroBytesWithItsIdAndTheClaimsCarryTheirRow) {
  (void)TakeSent();
  DailySignMgr::Instance().SignReq();
  DailySignMgr::Instance().GetBoxReq(2);
  AccumulateLoginMgr::Instance().GetRewardReq(3);
  LevelRewardMgr::Instance().GetRewardReq(4);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_DAILY_SIGN_SIGN_REQ));
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgDailySignSignReq()).empty());
  // Compares with a frame built around an empty payload, so the sign request is shown to carry its
  // header and nothing more.
  EXPECT_EQ(sent[0].frame.size(), ProtocolTools::MakeFrame(MSG_DAILY_SIGN_SIGN_REQ, {}).size());
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_DAILY_SIGN_GETBOX_REQ));
  EXPECT_EQ(Parse<pb::MsgDailySignGetBoxReq>(sent[1]).cfgid(), 2u);
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_ACCUMULATE_LOGIN_REWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgAccumulateLoginRewardReq>(sent[2]).cfgid(), 3u);
  EXPECT_EQ(sent[3].type, static_cast<std::uint32_t>(MSG_LEVEL_REWARD_GETREWARD_REQ));
  EXPECT_EQ(Parse<pb::MsgLevelRewardGetRewardReq>(sent[3]).cfgid(), 4u);
}

// Follows the managers through pushes, answers and a disconnect. State may change only with a push
// or the disconnect; an answer just reaches the listeners.
TEST_F(WelfareMgrTest, PushesReplaceTheStateAnswersOnlyRaiseAndADisconnectClearsAll) {
  DailySignMgr& sign = DailySignMgr::Instance();
  AccumulateLoginMgr& login = AccumulateLoginMgr::Instance();
  LevelRewardMgr& level = LevelRewardMgr::Instance();
  EXPECT_FALSE(sign.IsGetBox(1)) << "before any push";
  int updates = 0;
  std::vector<std::uint32_t> answers;
  // The listeners capture locals by reference while the managers outlive this test, so the tokens
  // are kept to remove them at the end.
  const auto t1 = sign.OnInfoUpdateAction.Add([&] { ++updates; });
  const auto t2 = sign.OnSignResAction.Add([&](const pb::MsgDailySignSignRes& r) { answers.push_back(r.cfgid()); });
  const auto t3 = login.OnRewardResAction.Add([&](const pb::MsgAccumulateLoginRewardRes& r) { answers.push_back(r.cfgid()); });

  Receive(MSG_DAILY_SIGN_INFO_SYNC, SignState(5, true, 0, {1, 3}));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(sign.GetTotalSign(), 5u);
  EXPECT_TRUE(sign.IsTodaySign());
  EXPECT_EQ(sign.GetMonth(), 1u) << "the pushed month plus 1";
  EXPECT_TRUE(sign.IsGetBox(3));
  EXPECT_FALSE(sign.IsGetBox(2));
  // The second push has an empty box list, so boxes 1 and 3 from the first are gone. Month 11 is
  // the upper end and reads as 12.
  Receive(MSG_DAILY_SIGN_INFO_SYNC, SignState(6, false, 11, {}));
  EXPECT_FALSE(sign.IsGetBox(1)) << "the list is taken over whole";
  EXPECT_EQ(sign.GetMonth(), 12u);

  pb::MsgAccumulateLoginSync days;
  days.set_logincnt(3);
  days.add_getrwdid(1);
  Receive(MSG_ACCUMULATE_LOGIN_SYNC, days);
  EXPECT_EQ(login.GetLoginCnt(), 3u);
  EXPECT_TRUE(login.IsGetRwd(1));
  pb::MsgLevelRewardInfoSync levels;
  levels.add_getrwdid(2);
  Receive(MSG_LEVEL_REWARD_INFO_SYNC, levels);
  EXPECT_TRUE(level.IsGetRwd(2));

  pb::MsgDailySignSignRes signed_;
  signed_.set_cfgid(7);
  Receive(MSG_DAILY_SIGN_SIGN_RES, signed_);
  pb::MsgAccumulateLoginRewardRes claimed;
  claimed.set_cfgid(2);
  Receive(MSG_ACCUMULATE_LOGIN_REWARD_RES, claimed);
  // The sign answer's 7 comes before the login answer's 2, in the order received.
  EXPECT_EQ(answers, (std::vector<std::uint32_t>{7, 2}));
  EXPECT_FALSE(login.IsGetRwd(2)) << "the claim shows with the next push";
  EXPECT_EQ(sign.GetTotalSign(), 6u);

  Disconnect();
  EXPECT_EQ(login.GetLoginCnt(), 0u);
  EXPECT_TRUE(login.GetRwdIdList().empty());
  EXPECT_EQ(sign.GetTotalSign(), 0u);
  EXPECT_FALSE(sign.IsTodaySign());
  EXPECT_FALSE(level.IsGetRwd(2));
  // The two updates are the two sign pushes above.
  EXPECT_EQ(updates, 2) << "a disconnect raises nothing";
  sign.OnInfoUpdateAction.Remove(t1);
  sign.OnSignResAction.Remove(t2);
  login.OnRewardResAction.Remove(t3);
}

}  // namespace
