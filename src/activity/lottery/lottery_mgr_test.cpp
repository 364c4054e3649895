/*
 * Drives LotteryMgr and LotteryEggMgr with encoded server messages and checks the state they keep,
 * the requests they send and the events they raise. The fixture feeds the server clock from the
 * field now, so a test moves time by assigning to it. Receive brings in one message as network
 * bytes, and Sync uses it to deliver a whole card. The managers and ports are singletons that
 * outlive a test, so handlers and hooks that capture a test's locals are taken off again before
 * those locals die.
 */
#include "activity/lottery/lottery_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_egg_mgr.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"

namespace {

class LotteryMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The source reads now afresh on each call and scales its seconds to milliseconds, so an
    // assignment to now is enough to move server time. It captures the fixture, which is why
    // TearDown takes it out again.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{now * 1000, 0}; });
    LotteryMgr::Instance().Init();
    LotteryEggMgr::Instance().Init();
  }
  void TearDown() override {
    LotteryMgr::Instance().Release();
    LotteryActivityPorts::Instance().getMsgAtyRwdItemList = nullptr;
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    NetScreenFixture::TearDown();
  }
  template <class R>
  static void Receive(MsgTypes type, const R& record) {
    // Goes in at the byte level, so framing, decoding and dispatch run along with the handler. The
    // tests rely on the handler having run by the time this returns.
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  static void Sync(std::uint32_t cells, std::uint32_t lines, std::uint32_t leftSeconds) {
    pb::MsgLotteryInfoSync sync;
    for (std::uint32_t i = 0; i < cells; ++i) {
      auto* c = sync.add_numberinfo();
      c->set_index(i);
      c->set_number(i + 1);
      c->set_isget(i % 2 == 0);
    }
    for (std::uint32_t i = 0; i < lines; ++i) {
      auto* l = sync.add_rwdinfo();
      l->set_index(i);
      l->set_cfgid(100 + i);
      l->set_isgetrwd(false);
    }
    sync.set_leftfreeseconds(leftSeconds);
    Receive(MSG_LOTTERY_INFO_SYNC, sync);
  }

  std::int64_t now = 1'700'000'000;
};

TEST_F(LotteryMgrTest, TheCountdownRunsFromTheSyncAndNeverWraps) {
  LotteryMgr& mgr = LotteryMgr::Instance();
  Sync(25, 12, 100);
  struct Case {
    std::int64_t after;
    std::uint32_t left;
  };
  // The loop overwrites now, so the moment of the sync is kept apart and each case is measured
  // from it, not from the case before.
  const std::int64_t synced = now;
  // 99 and 100 stand on either side of the last second. At 5000 a plain unsigned 100 - 5000 would
  // wrap to 4294962396, where 0 is wanted.
  for (const Case c : {Case{0, 100}, Case{40, 60}, Case{99, 1}, Case{100, 0}, Case{5000, 0}}) {
    now = synced + c.after;
    EXPECT_EQ(mgr.GetLeftTime(), c.left) << c.after << " seconds after the sync";
  }
  // The last case left now at 5000 seconds after the first sync, and this sync starts its
  // countdown there. The step back below therefore puts the clock 10 seconds before the sync it is
  // measured from.
  Sync(25, 12, 0);
  now -= 10;  // a server clock that steps back still reads 0 with nothing left
  EXPECT_EQ(mgr.GetLeftTime(), 0u);
}

TEST_F(LotteryMgrTest, ASyncReplacesBothMapsWholeAndEveryReplyRaisesItsEvent) {
  LotteryMgr& mgr = LotteryMgr::Instance();
  int updates = 0, resets = 0, moves = 0, gets = 0, draws = 0;
  mgr.OnInfoUpdateAction.Add([&] { ++updates; });
  mgr.OnResetRewardAction.Add([&] { ++resets; });
  mgr.OnMoveingNumberAction.Add([&] { ++moves; });
  mgr.OnGetRewardAction.Add([&] { ++gets; });
  // Counts the drawn numbers and not the replies, which shows that the message itself reaches the
  // handler. The one-number reply below adds 1, as each of the other three replies does, for the
  // sum of 4.
  mgr.OnDrawResAction.Add([&](const pb::MsgLotteryDrawRes& r) { draws += r.randnumber_size(); });
  Sync(25, 12, 0);
  EXPECT_EQ(mgr.GetLotteryNumberInfoDict().size(), 25u);
  EXPECT_EQ(mgr.GetLotteryRewardInfoDict().size(), 12u);
  // Shorter than the sync before it on purpose: a merge by index would keep cells 3 to 24 and the
  // size would stay at 25.
  Sync(3, 1, 0);
  ASSERT_EQ(mgr.GetLotteryNumberInfoDict().size(), 3u) << "the shorter sync leaves only its own cells";
  EXPECT_EQ(mgr.GetLotteryRewardInfoDict().size(), 1u);
  EXPECT_EQ(mgr.GetLotteryNumberInfoDict().at(2).number(), 3u);
  EXPECT_EQ(updates, 2);

  Receive(MSG_LOTTERY_RESET_REWARD_RES, pb::MsgLotteryResetRewardRes());
  Receive(MSG_LOTTERY_MOVING_NUMBER_RES, pb::MsgLotteryMovingNumberRes());
  pb::MsgLotteryGetRewardRes got;
  got.set_rwdindex(3);
  Receive(MSG_LOTTERY_GET_REWARD_RES, got);
  pb::MsgLotteryDrawRes draw;
  draw.set_istendraw(false);
  draw.add_randnumber(7);
  Receive(MSG_LOTTERY_DRAW_RES, draw);
  EXPECT_EQ(resets + moves + gets + draws, 4);
  EXPECT_EQ(mgr.GetLotteryNumberInfoDict().size(), 3u) << "only a sync changes the card";
  // The handlers hold references to this test's counters while the manager lives on, so they have
  // to go before the function returns.
  mgr.OnInfoUpdateAction.Clear();
  mgr.OnResetRewardAction.Clear();
  mgr.OnMoveingNumberAction.Clear();
  mgr.OnGetRewardAction.Clear();
  mgr.OnDrawResAction.Clear();
}

// The rarity goes into condition1, the value by which the preview tabs pick their rewards.
pb::MsgActivityRewardItem Reward(std::uint32_t id, float rarity) {
  pb::MsgActivityRewardItem r;
  r.set_atyrwdtype(0);
  r.set_atyrwdid(id);
  r.set_condition1(rarity);
  r.set_condition2(0);
  r.set_condition3(0);
  r.set_condition4(0);
  return r;
}

TEST_F(LotteryMgrTest, PreviewTabsRunFromSecretToNormalAndLeaveOutMissingRarities) {
  std::uint32_t askedType = 0;
  // Captures askedType by reference. The port is unset at the end of the test, and TearDown unsets
  // it too in case an ASSERT leaves early.
  LotteryActivityPorts::Instance().getMsgAtyRwdItemList = [&](std::uint32_t type, std::uint32_t rwdType) {
    askedType = type;
    EXPECT_EQ(rwdType, 0u);
    // Id 2 with rarity 5 makes the Secret tab; ids 1 and 5 with rarity 1 make the Normal tab and
    // keep their order. Ids 3, 4 and 6 drop out, and 0.5 shows that a fraction is not rounded up
    // to 1. The rarities in between have no reward and so no tab, which leaves two.
    return std::vector<pb::MsgActivityRewardItem>{Reward(1, 1), Reward(2, 5), Reward(3, 0), Reward(4, 6), Reward(5, 1),
                                                  Reward(6, 0.5f)};
  };
  const auto tabs = LotteryEggMgr::Instance().GetPreviewDataList(31);
  EXPECT_EQ(askedType, 31u);
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0].tabName, "Secret");
  ASSERT_EQ(tabs[0].rewardItems.size(), 1u);
  EXPECT_EQ(tabs[0].rewardItems[0].atyrwdid(), 2u);
  EXPECT_EQ(tabs[1].tabName, "Normal");
  ASSERT_EQ(tabs[1].rewardItems.size(), 2u) << "rarities 0, 6 and 0.5 are in no tab";
  EXPECT_EQ(tabs[1].rewardItems[1].atyrwdid(), 5u);
  EXPECT_EQ(tabs[1].atyType, 31);
  EXPECT_TRUE(tabs[1].titleSpriteName.empty());

  LotteryActivityPorts::Instance().getMsgAtyRwdItemList = nullptr;
  EXPECT_TRUE(LotteryEggMgr::Instance().GetPreviewDataList(30).empty()) << "no activity, no tabs";
}

TEST_F(LotteryMgrTest, EggRequestsGoOutAndRepliesRaiseTheirEvents) {
  LotteryEggMgr& egg = LotteryEggMgr::Instance();
  egg.Init();  // a second Init adds no second handler
  egg.DrawReq(30, true);
  egg.ConvertEggPointReq(12);
  egg.ConvertLotteryTokenReq();
  // The requests come back in the order they were sent, so the size is asserted before they are
  // read by position.
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_LOTTERYEGG_DRAW_REQ));
  const auto draw = Parse<pb::MsgLotteryEggDrawReq>(sent[0]);
  EXPECT_EQ(draw.drawtype(), 30u);
  EXPECT_TRUE(draw.istendraw());
  EXPECT_EQ(Parse<pb::MsgLotteryEggConvertEggPointReq>(sent[1]).convertnumber(), 12u);
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ));

  std::vector<std::uint32_t> seen;
  // A reply without numbers would be recorded as 0 here, so an event raised for a refused draw
  // could not go unnoticed.
  egg.OnDrawResAction.Add([&](const pb::MsgLotteryEggDrawRes& r) { seen.push_back(r.randnumber_size() > 0 ? r.randnumber(0) : 0u); });
  egg.OnConvertResAction.Add([&](std::uint32_t n) { seen.push_back(n); });
  egg.OnTokenConvertSuccess.Add([&](std::uint32_t d) { seen.push_back(d); });
  // Released before the replies arrive, so the list checked below also proves that they still get
  // through afterwards.
  egg.Release();  // the handlers stay
  pb::MsgLotteryEggDrawRes res;
  res.set_drawtype(30);
  res.set_istendraw(false);
  res.add_randnumber(17);
  Receive(MSG_LOTTERYEGG_DRAW_RES, res);
  pb::MsgLotteryEggConvertEggPointRes points;
  points.set_convertnumber(40);
  Receive(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, points);
  pb::MsgLotteryEggConvertLotteryTokenRes tokens;
  tokens.set_getdiamond(300);
  Receive(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, tokens);
  // An exact match: a handler added twice by the second Init would show up as 17, 17, 40 and so
  // on.
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{17, 40, 300}));
  // The server's refusals, a draw without numbers and a conversion without diamonds, raise no
  // draw and no conversion success; refused points come back as 0 for the balance to refresh.
  seen.clear();
  pb::MsgLotteryEggDrawRes refusedDraw;
  refusedDraw.set_drawtype(30);
  refusedDraw.set_istendraw(true);
  Receive(MSG_LOTTERYEGG_DRAW_RES, refusedDraw);
  points.set_convertnumber(0);
  Receive(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, points);
  tokens.set_getdiamond(0);
  Receive(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, tokens);
  // The single 0 is the refused points conversion. A draw or token event raised by mistake would
  // add another entry.
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0}));
  egg.OnDrawResAction.Clear();
  egg.OnConvertResAction.Clear();
  egg.OnTokenConvertSuccess.Clear();
}

}  // namespace
