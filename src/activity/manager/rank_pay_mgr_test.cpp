// The pay rank manager over a loopback connection: the minute throttle of the list request from
// the very start, the exchange sent only with pets, the kept records and the clear on a lost
// connection.
#include "activity/manager/rank_pay_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"

namespace {

// Drives the manager with messages fed through the fixture and counts its three events separately.
// Release runs before the base TearDown, while the fixture's set-up is still in place.
class RankPayMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    mgr.Init();
    mgr.OnInfoUpdateAction.Add([this] { ++baseEvents; });
    mgr.OnRankPayInfoResAction.Add([this] { ++listEvents; });
    mgr.OnRankPayExchangeResAction.Add([this] { ++exchangeEvents; });
  }
  void TearDown() override {
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  static void Base(std::uint32_t pay, std::uint32_t silver, std::uint32_t gold) {
    pb::MsgRankPayBaseInfoSync sync;
    sync.set_paynumber(pay);
    sync.set_ancientsivler(silver);
    sync.set_ancientgold(gold);
    Receive(MSG_RANK_PAY_BASEINFO_SYNC, sync);
  }
  static void List(std::uint32_t own) {
    pb::MsgRankPayInfoRes res;
    res.set_currankindex(own);
    res.add_rankitemlist()->set_rankindex(1);
    Receive(MSG_RANK_PAY_INFO_RES, res);
  }
  // The container is the same for all positions, so tests tell pets apart by index alone.
  static pb::MsgPetPosInfo Pos(std::uint32_t index) {
    pb::MsgPetPosInfo p;
    p.set_container(2);
    p.set_posindex(index);
    return p;
  }

  RankPayMgr& mgr = RankPayMgr::Instance();
  int baseEvents = 0;
  int listEvents = 0;
  int exchangeEvents = 0;
};

// Asks come at 0, 30, 60, 61 and 91 seconds. At 60 the difference equals the limit and is still
// refused; at 61 it passes and restarts the wait, so 91 is only 30 seconds later.
TEST_F(RankPayMgrTest, TheListIsAskedForAtMostOnceAMinuteFromTheStart) {
  struct Step {
    float after;  // seconds since the previous step
    bool sent;
  };
  // Time 0: the first ask lies more than a minute after the never-asked mark; then 30, 60, 61.
  const Step steps[] = {{0, true}, {30, false}, {30, false}, {1, true}, {30, false}};
  float at = 0;
  for (const Step& s : steps) {
    clock.Step(s.after);
    at += s.after;
    EXPECT_EQ(mgr.ReqRankPayInfo(), s.sent) << at;
  }
  // The return value alone would not show that a refused ask stays silent; two frames for five
  // asks do.
  std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  for (const SentFrame& f : sent) EXPECT_EQ(f.type, MSG_RANK_PAY_INFO_REQ);
}

TEST_F(RankPayMgrTest, AnExchangeGoesOutOnlyWithPetsInTheirOrder) {
  mgr.ReqRankPayExchange({});
  EXPECT_TRUE(TakeSent().empty());
  // The indexes descend, so a list sorted on the way out would fail the checks below.
  mgr.ReqRankPayExchange({Pos(4), Pos(1)});
  std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_RANK_PAY_EXCHANGE_REQ);
  const auto req = Parse<pb::MsgRankPayExchangeReq>(sent[0]);
  ASSERT_EQ(req.petposinfo_size(), 2);
  EXPECT_EQ(req.petposinfo(0).posindex(), 4u);
  EXPECT_EQ(req.petposinfo(1).posindex(), 1u);
  EXPECT_EQ(req.petposinfo(1).container(), 2u);
}

TEST_F(RankPayMgrTest, TheRecordsAreKeptAndALostConnectionForgetsThemAndTheRequestTime) {
  EXPECT_EQ(mgr.GetRankPayBaseInfo(), nullptr);
  Base(30, 100, 5);
  List(1);
  pb::MsgRankPayExchangeRes res;
  res.set_ancientsivler(300);
  res.set_ancientgold(15);
  Receive(MSG_RANK_PAY_EXCHANGE_RES, res);
  ASSERT_NE(mgr.GetRankPayBaseInfo(), nullptr);
  EXPECT_EQ(mgr.GetRankPayBaseInfo()->ancientsivler(), 100u);
  ASSERT_NE(mgr.GetRankPayInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetRankPayInfoRes()->currankindex(), 1u);
  ASSERT_NE(mgr.GetRankPayExchangeRes(), nullptr);
  EXPECT_EQ(mgr.GetRankPayExchangeRes()->ancientgold(), 15u);
  // One message of each kind was received, which makes three events in total.
  EXPECT_EQ(baseEvents + listEvents + exchangeEvents, 3);
  // Starts the wait on purpose. The clock does not move in this test, so the ask after the
  // disconnect can only pass because the request time was forgotten.
  EXPECT_TRUE(mgr.ReqRankPayInfo());
  EXPECT_FALSE(mgr.ReqRankPayInfo());

  // Raises the login event directly; no connection has to be dropped for the manager's handler to
  // run.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetRankPayBaseInfo(), nullptr);
  EXPECT_EQ(mgr.GetRankPayInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetRankPayExchangeRes(), nullptr);
  // The next role asks at once.
  EXPECT_TRUE(mgr.ReqRankPayInfo());
}

}  // namespace
