/*
 * Checks the redpoint tree and the status expiry event through their public calls. The redpoint
 * tests record each announcement and compare whole sequences, so a wrong order or an extra event
 * fails as well as a wrong value. The status test feeds framed messages into NetMgr, and so covers
 * the path from the received bytes to the event.
 */
#include "ui/dialog/redpoint_mgr.h"

#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "proto/status.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/status_mgr.h"

namespace {

using T = eRedpointType;

// Both members are initialised before the constructor body runs, so told is ready when the handler
// is added.
class RedpointMgrTest : public ::testing::Test {
 protected:
  RedpointMgrTest() {
    mgr.Init();
    mgr.OnChangeStateAction.Add([this](eRedpointType t, bool v) { told.emplace_back(t, v); });
  }
  RedpointMgr& mgr = RedpointMgr::Instance();
  std::vector<std::pair<T, bool>> told;
};

// The chain is three levels deep: ConsortiaLevelUp under ConsortiaInfo under Consortia. No other
// leaf is lit, so clearing this one turns both parents off again.
TEST_F(RedpointMgrTest, LeafWithParentsAnnouncesLeafThenEachParentInOrder) {
  mgr.SetValue(T::ConsortiaLevelUp, true, true);
  const std::vector<std::pair<T, bool>> up = {{T::ConsortiaLevelUp, true}, {T::ConsortiaInfo, true}, {T::Consortia, true}};
  EXPECT_EQ(told, up);
  told.clear();
  mgr.SetValue(T::ConsortiaLevelUp, false, true);
  const std::vector<std::pair<T, bool>> down = {{T::ConsortiaLevelUp, false}, {T::ConsortiaInfo, false}, {T::Consortia, false}};
  EXPECT_EQ(told, down);
  EXPECT_FALSE(mgr.GetValue(T::ShinyPetCome));  // never set
  EXPECT_EQ(mgr.GetParentType(T::Consortia), T::None);
}

TEST_F(RedpointMgrTest, ParentAnswersFromItsChildrenNotItsOwnFlag) {
  // Without the parent flag only the type itself is stored and announced. The stored true is then
  // ignored, because no child is lit.
  mgr.SetValue(T::Consortia, true, false);
  EXPECT_EQ(told, (std::vector<std::pair<T, bool>>{{T::Consortia, true}}));
  EXPECT_FALSE(mgr.GetValue(T::Consortia));
  mgr.SetValue(T::ConsortiaCanFightBoss, true, false);
  EXPECT_TRUE(mgr.GetValue(T::Consortia));  // a grandchild lights it through ConsortiaBoss
}

TEST_F(RedpointMgrTest, DisableClearsDirectChildrenAndItselfButNotGrandchildren) {
  mgr.SetValue(T::ConsortiaLevelUp, true, false);
  // Drops the announcement made by the setup, so only those of DisableRedpoint are compared.
  told.clear();
  mgr.DisableRedpoint(T::Consortia);
  const std::vector<std::pair<T, bool>> cleared = {{T::ConsortiaInfo, false}, {T::ConsortiaMember, false},
                                                   {T::ConsortiaQuest, false}, {T::ConsortiaBoss, false},
                                                   {T::Consortia, false}};
  EXPECT_EQ(told, cleared);
  EXPECT_TRUE(mgr.GetValue(T::ConsortiaLevelUp));
  EXPECT_TRUE(mgr.GetValue(T::Consortia));  // still lit from below
  // Release empties the flags and the tree, so the leaf reads as never set.
  mgr.Release();
  EXPECT_FALSE(mgr.GetValue(T::ConsortiaLevelUp));
}

TEST(StatusMgrTest, PassesAnyStatusTypeOnAndRefusesABrokenRecord) {
  StatusMgr::Instance().Init();
  std::vector<eStatusType> got;
  StatusMgr::Instance().OnStatusExpiredAction.Add([&](eStatusType t) { got.push_back(t); });
  // The value 77 shows that the number is passed on without a check against a list of types.
  for (std::uint32_t type : {1u, 77u}) {
    pb::MsgStatusExpiredSync msg;
    msg.set_statustype(type);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_STATUS_EXPIRED_SYNC, ProtocolTools::Encode(msg)));
  }
  engine::log::Capture log;
  const std::uint8_t broken[] = {0x08};  // a field tag with no value
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_STATUS_EXPIRED_SYNC, broken));
  // Two entries after three messages: the broken one raised no event and left only the log line.
  EXPECT_EQ(got, (std::vector<eStatusType>{eStatusType::eST_Repel, static_cast<eStatusType>(77)}));
  EXPECT_TRUE(log.Contains("StatusMgr: unreadable status expiry push ignored"));
}

}  // namespace
