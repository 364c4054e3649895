// The rank reward manager over a loopback connection: the minute throttle of each event's list
// request, the pushed numbers and claimed tiers, claim answers kept once, the kept lists, the
// clear on a lost connection and a second set-up.
#include "pvp/rank/rank_reward_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"

namespace {

using Ids = std::vector<std::uint32_t>;

// Drives the one shared manager instance, so each SetUp's Init is matched by a Release in
// TearDown. The counters and id lists live in the fixture and start fresh for each test. They
// record what listeners were told, which lets a test compare announcements with the state the
// manager kept.
class RankRewardMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The compared times stay in one float binade, so their differences come out exact.
    clock.Step(1100.0f);
    mgr.Init();
    mgr.OnBaseInfoAction.Add([this] { ++baseEvents; });
    mgr.OnGetCatchRwdAction.Add([this](std::uint32_t id) { catchClaims.push_back(id); });
    mgr.OnArenaRwdAction.Add([this](std::uint32_t id) { arenaClaims.push_back(id); });
    mgr.OnCatchPetInfoAction.Add([this] { ++catchLists; });
    mgr.OnArenaInfoAction.Add([this] { ++arenaLists; });
  }
  void TearDown() override {
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // An empty id list adds nothing to the message, so the manager has to read missing ids as no
  // tier claimed.
  static void Base(std::uint32_t caught, std::uint32_t points, const Ids& catchIds, const Ids& arenaIds) {
    pb::MsgRankBaseInfoSync sync;
    sync.set_catchnumber(caught);
    sync.set_maxarenapoint(points);
    for (const auto id : catchIds) sync.add_catchpetrwdidlist(id);
    for (const auto id : arenaIds) sync.add_arenarwdidlist(id);
    Receive(MSG_RANK_BASEINFO_SYNC, sync);
  }
  static void CatchClaimed(std::uint32_t id) {
    pb::MsgRankCatchPetGetRewardRes res;
    res.set_rwdid(id);
    Receive(MSG_RANK_CATCHPET_GETREWARD_RES, res);
  }
  static void ArenaClaimed(std::uint32_t id) {
    pb::MsgRankArenaGetRewardRes res;
    res.set_rwdid(id);
    Receive(MSG_RANK_ARENA_GETREWARD_RES, res);
  }
  static void CatchList(std::uint32_t own) {
    pb::MsgRankCatchPetInfoRes res;
    res.set_currankindex(own);
    res.add_rankitemlist()->set_rankindex(1);
    Receive(MSG_RANK_CATCHPET_INFO_RES, res);
  }
  // Takes the frames out as it reads them: the throttle test calls this once per event and expects
  // the second call to hold arena requests only.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  RankRewardMgr& mgr = RankRewardMgr::Instance();
  int baseEvents = 0;
  int catchLists = 0;
  int arenaLists = 0;
  Ids catchClaims;
  Ids arenaClaims;
};

// The texts are the manager's own log lines, one for each message it handles, so rewording a log
// there means changing it here too.
TEST_F(RankRewardMgrTest, AnUnreadableBodyIsLoggedAndDropped) {
  ExpectUnreadableLogged({
      {MSG_RANK_BASEINFO_SYNC, "rank rewards: unreadable state push ignored"},
      {MSG_RANK_CATCHPET_INFO_RES, "rank rewards: unreadable catch ranking ignored"},
      {MSG_RANK_ARENA_INFO_RES, "rank rewards: unreadable arena ranking ignored"},
      {MSG_RANK_CATCHPET_GETREWARD_RES, "rank rewards: unreadable catch claim reply ignored"},
      {MSG_RANK_ARENA_GETREWARD_RES, "rank rewards: unreadable arena claim reply ignored"},
  });
}

TEST_F(RankRewardMgrTest, EachEventsListIsAskedForAtMostOnceAMinute) {
  struct Step {
    float after;  // seconds since the previous step
    bool sent;
  };
  // 0, 30, 60 and 61 seconds after the first request.
  const Step steps[] = {{0, true}, {30, false}, {30, false}, {1, true}, {60, false}, {0.5f, true}};
  // The arena pass starts with no clock step, 121.5 seconds in and right after a catch-pet request
  // was accepted. Its first request must still go out, so the two events cannot share one request
  // time.
  for (const bool arena : {false, true}) {
    SCOPED_TRACE(arena ? "arena" : "catch-pet");
    float at = 0;
    for (const Step& s : steps) {
      clock.Step(s.after);
      at += s.after;
      // A refusal must not restart the minute: the tries at 30 and 60 fail, yet 61 passes because
      // it is measured from the request at 0. The next minute then counts from 61, so 121 is
      // exactly 60 later and refused, and 121.5 is sent.
      EXPECT_EQ(arena ? mgr.ArenaInfoReq() : mgr.CatchPetInfoReq(), s.sent) << at;
    }
    const std::uint32_t type = arena ? MSG_RANK_ARENA_INFO_REQ : MSG_RANK_CATCHPET_INFO_REQ;
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{type, type, type}));
  }
}

TEST_F(RankRewardMgrTest, APushReplacesNumbersAndClaimedTiersWhole) {
  EXPECT_EQ(mgr.GetCatchPetNumber(), 0u);
  Base(12, 800, {1, 3}, {5});
  EXPECT_EQ(mgr.GetCatchPetNumber(), 12u);
  EXPECT_EQ(mgr.GetMaxArenaPoint(), 800u);
  EXPECT_TRUE(mgr.IsGetCatchPetRwd(3));
  // Tier 5 was pushed for the arena only, so this fails if the two claimed lists are ever mixed.
  EXPECT_FALSE(mgr.IsGetCatchPetRwd(5));
  EXPECT_TRUE(mgr.IsGetArenatRwd(5));
  // The second push carries no ids and must wipe {1, 3} and {5}; merging would leave them claimed.
  Base(13, 800, {}, {});
  EXPECT_EQ(mgr.GetCatchPetRwdIdList(), Ids{});
  EXPECT_EQ(mgr.GetArenaRwdIdList(), Ids{});
  EXPECT_EQ(baseEvents, 2);
}

TEST_F(RankRewardMgrTest, AClaimAnswerIsKeptOnceAndAlwaysAnnounced) {
  // Tier 4 arrives by push and tier 6 by claim answer, so a repeat is checked against both
  // sources.
  Base(1, 1, {4}, {});
  CatchClaimed(4);
  CatchClaimed(6);
  CatchClaimed(6);
  ArenaClaimed(2);
  ArenaClaimed(2);
  EXPECT_EQ(mgr.GetCatchPetRwdIdList(), (Ids{4, 6}));
  EXPECT_EQ(mgr.GetArenaRwdIdList(), Ids{2});
  EXPECT_EQ(catchClaims, (Ids{4, 6, 6}));
  EXPECT_EQ(arenaClaims, (Ids{2, 2}));
}

TEST_F(RankRewardMgrTest, ALostConnectionForgetsTiersListsAndRequestTimesButKeepsTheNumbers) {
  EXPECT_EQ(mgr.GetCatchPetInfoRes(), nullptr);
  Base(9, 700, {1}, {2});
  CatchList(3);
  // An answer with no rows still counts as arrived, so the getter must stop returning null.
  Receive(MSG_RANK_ARENA_INFO_RES, pb::MsgRankArenaInfoRes());
  ASSERT_NE(mgr.GetCatchPetInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetCatchPetInfoRes()->currankindex(), 3u);
  EXPECT_NE(mgr.GetArenaInfoRes(), nullptr);
  EXPECT_EQ(catchLists, 1);
  EXPECT_EQ(arenaLists, 1);
  // The clock does not move between these requests and the pair after the disconnect. Zero seconds
  // have passed, so the later pair can only succeed if the lost connection reset both times.
  EXPECT_TRUE(mgr.CatchPetInfoReq());
  EXPECT_TRUE(mgr.ArenaInfoReq());

  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetCatchPetInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetArenaInfoRes(), nullptr);
  EXPECT_FALSE(mgr.IsGetCatchPetRwd(1));
  EXPECT_FALSE(mgr.IsGetArenatRwd(2));
  EXPECT_EQ(mgr.GetCatchPetNumber(), 9u);
  EXPECT_EQ(mgr.GetMaxArenaPoint(), 700u);
  EXPECT_TRUE(mgr.CatchPetInfoReq());
  EXPECT_TRUE(mgr.ArenaInfoReq());
}

// Handlers left over from the first Init would make these counts 2. The listeners were added once
// in SetUp, so they also have to survive Release.
TEST_F(RankRewardMgrTest, ASecondSetUpHandlesEachMessageOnce) {
  mgr.Release();
  mgr.Init();
  Base(1, 2, {}, {});
  CatchList(1);
  Receive(MSG_RANK_ARENA_INFO_RES, pb::MsgRankArenaInfoRes());
  CatchClaimed(3);
  ArenaClaimed(4);
  EXPECT_EQ(baseEvents, 1);
  EXPECT_EQ(catchLists, 1);
  EXPECT_EQ(arenaLists, 1);
  EXPECT_EQ(catchClaims, Ids{3});
  EXPECT_EQ(arenaClaims, Ids{4});
  // After Release a push must reach nobody, so the count stays at 1. TearDown then releases again,
  // so Release has to bear a second call.
  mgr.Release();
  Base(5, 5, {}, {});
  EXPECT_EQ(baseEvents, 1);
}

}  // namespace
