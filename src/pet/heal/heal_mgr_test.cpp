#include "pet/heal/heal_mgr.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "proto/heal.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/walk/walk_mgr.h"

namespace {

// The server clock stands at kNow (device clock, no sync yet).
constexpr std::uint32_t kNow = 1'800'000'000u;

class HealMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{std::int64_t{kNow} * 1000, 0}; });
    clock.Step(0.01f);
    HealMgr::Instance().Init();
    Messages("Shortcut_Heal\tYour team is healed\n");
  }
  void TearDown() override {
    HealMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    NetScreenFixture::TearDown();
  }
  static void PushFreeTime(std::uint32_t at) {
    pb::MsgHealInfoSync sync;
    sync.set_nextfreetimetamp(at);
    Receive(MSG_HEAL_INFO_SYNC, sync);
  }
  // The isCostDiamond flag of every heal request sent since the last call.
  std::vector<bool> SentHeals() {
    std::vector<bool> heals;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == static_cast<std::uint32_t>(MSG_HEAL_HEAL_REQ)) heals.push_back(Parse<pb::MsgHealHealReq>(f).iscostdiamond());
    }
    return heals;
  }
};

TEST_F(HealMgrTest, TheFreeTimeDecidesTheLeftSecondsAndWhichRequestsGoOut) {
  HealMgr& heal = HealMgr::Instance();
  ASSERT_EQ(ServerTimeMgr::Instance().GetServerTimestamp(), kNow);
  struct Case {
    std::uint32_t freeAt;
    std::uint32_t left;
    std::vector<bool> sent;  // after HealReq(false), HealReq(true)
  };
  for (const Case& c : {Case{0, 0, {false}}, Case{kNow - 5, 0, {false}}, Case{kNow, 0, {false}},
                        Case{kNow + 90, 90, {false, true}}}) {
    PushFreeTime(c.freeAt);
    EXPECT_EQ(heal.GetNextFreeTimeStamp(), c.freeAt);
    EXPECT_EQ(heal.GetLeftSeconds(), c.left) << c.freeAt;
    heal.HealReq(false);
    heal.HealReq(true);
    EXPECT_EQ(SentHeals(), c.sent) << c.freeAt;
  }
}

TEST_F(HealMgrTest, TheSuccessTipHoldsWalkingUntilItFinishesOrTheTipsScreenCloses) {
  WalkMgr& walk = WalkMgr::Instance();
  HealMgr::Instance();  // its show registers with the walk manager when made
  ASSERT_TRUE(walk.IsCanWalk());
  Receive(MSG_HEAL_HEAL_RES, pb::MsgHealHealRes());
  SystemTipsUI* tips = SystemTipsUI::Instance();
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->IsVisible());
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "Your team is healed");
  EXPECT_FALSE(walk.IsCanWalk());
  clock.StepFrames(5);
  EXPECT_FALSE(walk.IsCanWalk());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
  clock.StepFrames(2);
  EXPECT_TRUE(walk.IsCanWalk());

  // Closed before its line was clicked through: walking is free all the same.
  Receive(MSG_HEAL_HEAL_RES, pb::MsgHealHealRes());
  EXPECT_FALSE(walk.IsCanWalk());
  tips->SetVisible(false, false);
  clock.StepFrames(10);
  EXPECT_TRUE(walk.IsCanWalk());
  // Replaced by another tip: held while that one shows, freed when it closes.
  Receive(MSG_HEAL_HEAL_RES, pb::MsgHealHealRes());
  tips->ShowInfo("another line");
  clock.StepFrames(10);
  EXPECT_FALSE(walk.IsCanWalk());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
  clock.StepFrames(2);
  EXPECT_TRUE(walk.IsCanWalk());
}

}  // namespace
