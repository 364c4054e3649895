// The grade service over a loopback connection: the record per mode that a newer one replaces,
// the claimed ids that only grow, the events, the requests it sends and the clear on a lost
// connection.
#include "pvp/grade/pvp_grade_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"

namespace {

using BoxIds = std::vector<std::uint32_t>;

// Counts the three events of the manager separately, so a test can tell which kind of message
// raised one.
class PvpGradeMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    mgr.Init();
    mgr.OnInfoUpdateAction.Add([this] { ++syncEvents; });
    mgr.OnGetRwdAction.Add([this] { ++claimEvents; });
    mgr.OnGetGradeInfo.Add([this] { ++gradeEvents; });
  }
  void TearDown() override {
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // Builds a whole record from its numbers and feeds it in as if the server had sent it.
  static void Grade(std::uint32_t type, std::uint32_t grade, std::uint32_t point = 0) {
    pb::MsgGradeInfoRes res;
    res.set_leaguetype(type);
    res.set_grade(grade);
    res.set_leaguepoint(point);
    res.set_rankindex(0);
    Receive(MSG_GRADE_INFO_RES, res);
  }
  static void Sync(const BoxIds& ids) {
    pb::MsgGradeRwdBoxIdSync sync;
    for (const auto id : ids) sync.add_cfgid(id);
    Receive(MSG_GRADE_RWDBOX_ID_SYNC, sync);
  }
  static void Claimed(std::uint32_t id) {
    pb::MsgGradeGetRwdRes res;
    res.set_cfgid(id);
    Receive(MSG_GRADE_GETRWD_RES, res);
  }

  PvpGradeMgr& mgr = PvpGradeMgr::Instance();
  int syncEvents = 0;
  int claimEvents = 0;
  int gradeEvents = 0;
};

// Sends records for two modes in turn, so that the second record of one mode has the other's in
// between.
TEST_F(PvpGradeMgrTest, ARecordReplacesOnlyItsOwnMode) {
  EXPECT_EQ(mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_PvpLeague), nullptr);
  // Mode 2 is the league and mode 1 the arena, as the lookups below show.
  Grade(2, 3, 40);
  Grade(1, 5);
  Grade(2, 4, 55);
  // Each record raises the event, also one that replaces an earlier record.
  EXPECT_EQ(gradeEvents, 3);
  const auto* league = mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_PvpLeague);
  ASSERT_NE(league, nullptr);
  // Grade 4 and 55 points come from the third record; the 3 and 40 of the first are gone.
  EXPECT_EQ(league->grade(), 4u);
  EXPECT_EQ(league->leaguepoint(), 55u);
  ASSERT_NE(mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_Arena), nullptr);
  EXPECT_EQ(mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_Arena)->grade(), 5u);
  // Nothing was sent for this mode, so it has no record rather than an empty one.
  EXPECT_EQ(mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_CrossPvp), nullptr);
}

TEST_F(PvpGradeMgrTest, ClaimedIdsOnlyGrowWithoutRepeats) {
  struct Step {
    bool push;  // a push of ids, else a claim reply of the first id
    BoxIds ids;
    BoxIds after;
  };
  // Each row starts from the list the one before left. The fourth claims 11 again and the last
  // pushes 14 twice; both leave a single entry.
  const std::vector<Step> steps = {
      {true, {11, 12}, {11, 12}},
      {true, {12}, {11, 12}},  // a shorter push removes nothing
      {false, {13}, {11, 12, 13}},
      {false, {11}, {11, 12, 13}},
      {true, {14, 14}, {11, 12, 13, 14}},
  };
  for (const Step& s : steps) {
    // A claim reply carries one id, so only the first of the row is used and its list must not be
    // empty.
    if (s.push) Sync(s.ids); else Claimed(s.ids.front());
    EXPECT_EQ(mgr.GetRwdBoxIdList(), s.after);
  }
  // Three pushes and two replies. The second push and the second reply add no id, yet they raise
  // their events too.
  EXPECT_EQ(syncEvents, 3);
  EXPECT_EQ(claimEvents, 2);
  EXPECT_TRUE(mgr.IsGetRwd(13));
  EXPECT_FALSE(mgr.IsGetRwd(15));
}

TEST_F(PvpGradeMgrTest, ALostConnectionForgetsRecordsAndClaims) {
  Grade(2, 3);
  Sync({21, 22});
  // Raises the disconnect event directly, which runs the manager's handler without closing the
  // loopback connection.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetCurrentGradeInfo(eGradeLeagueType::eGLT_PvpLeague), nullptr);
  EXPECT_TRUE(mgr.GetRwdBoxIdList().empty());
  EXPECT_FALSE(mgr.IsGetRwd(21));
  Sync({23});
  // Only the id pushed after the disconnect is there, so the manager goes on working and brings
  // back none of the old ids.
  EXPECT_EQ(mgr.GetRwdBoxIdList(), BoxIds{23});
}

TEST_F(PvpGradeMgrTest, SendsTheModeAndTheBoxId) {
  // Empties the record of sent messages, so that the two requests below are the only ones counted.
  TakeSent();
  mgr.GetGradeInfoReq(eGradeLeagueType::eGLT_CrossPvp);
  mgr.GetRwdReq(31);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_GRADE_INFO_REQ));
  // The mode goes out as the enum's number, which is 3 for the cross-server league.
  EXPECT_EQ(Parse<pb::MsgGradeInfoReq>(sent[0]).leaguetype(), 3u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_GRADE_GETRWD_REQ));
  EXPECT_EQ(Parse<pb::MsgGradeGetRwdReq>(sent[1]).cfgid(), 31u);
}

}  // namespace
