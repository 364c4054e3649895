// The hunting zone follows the server's pushes and replies: the in-zone day, the one-key set in
// the order its indexes were first stored, the week day of the server's clock, and the farewell
// that holds walking until its tips have shown.
#include "modes/hunting/manager/hunting_zone_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/stage_mgr.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_button.h"
#include "net/manager/server_time_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/walk/walk_mgr.h"

namespace hunting_zone_test {

template <class T>
void Push(MsgTypes type, const T& msg) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(msg)));
}

void Info(std::int32_t day, std::uint32_t meets) {
  pb::MsgHuntingFieldInfoSync info;
  info.set_day(day);
  info.set_meetpetcnt(meets);
  Push(MSG_HUNTINGFIELD_INFO_SYNC, info);
}

void ExitReply() {
  pb::MsgHuntingFieldExitRes res;
  res.set_isforceexit(true);
  Push(MSG_HUNTINGFIELD_EXIT_RES, res);
}

// index:pet pairs into a one-key record.
template <class T>
T OneKey(std::vector<std::pair<std::uint32_t, std::uint32_t>> pets) {
  T msg;
  for (auto [index, pet] : pets) {
    auto* p = msg.add_petinfo();
    p->set_index(index);
    p->set_petcfgid(pet);
    p->set_lv(1);
    p->set_isbattled(false);
    p->set_iscatched(false);
    p->set_huntingpetareaid(0);
  }
  return msg;
}

class HuntingZoneMgrTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    engine::DontDestroyOnLoad(uiRoot);
    engine::DontDestroyOnLoad(engine::GameObject::FindRoot("CoDelegator"));
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      sent.push_back(type);
      bodies.push_back(msg.SerializePartialAsString());
    };
    mgr.OnInfoUpdateAction.Add([this](const pb::MsgHuntingFieldInfoSync& m) { events.push_back("info " + std::to_string(m.day())); });
    mgr.OnOneKeyMeetPetAction.Add([this] { events.push_back("onekey"); });
    mgr.OnFightPetAction.Add([this](std::uint32_t index) { events.push_back("fight " + std::to_string(index)); });
    mgr.OnOneKeyCatchAction.Add([this] { events.push_back("catch"); });
    mgr.OnDayInfoResAction.Add([this](const pb::MsgHuntingFieldDayInfoRes& m) { events.push_back("day " + std::to_string(m.huntingnumber())); });
    mgr.Init();
  }
  void TearDown() override {
    mgr.Release();
    ServerTimeMgr::Instance().SetClockSource({});
    DialogTest::TearDown();
  }
  static void Stage(eGameStage stage) { (void)StageMgr::Instance().ForceSwitchStage(stage, "Stage" + std::to_string(stage)); }
  static bool Free() { return WalkMgr::Instance().IsCanWalk() && WalkMgr::Instance().IsCanChangeScene(); }
  std::vector<std::uint32_t> Indexes() const {
    std::vector<std::uint32_t> out;
    for (const auto& p : mgr.GetPetInfoList()) out.push_back(p.index() * 100 + p.petcfgid());
    return out;
  }

  HuntingZoneMgr& mgr = HuntingZoneMgr::Instance();
  std::vector<MsgTypes> sent;
  std::vector<std::string> bodies;
  std::vector<std::string> events;
};

TEST_F(HuntingZoneMgrTest, RequestsGoOutAsTheyAreAskedWithEmptyBodiesButTheFight) {
  mgr.EnterFieldReq();
  mgr.Exit();
  mgr.OneKeyMeetReq();
  mgr.FightPetReq(4);
  mgr.OneKeyCatchPetReq();
  EXPECT_EQ(sent, (std::vector<MsgTypes>{MSG_HUNTINGFIELD_ENTER_REQ, MSG_HUNTINGFIELD_EXIT_REQ, MSG_HUNTINGFIELD_ONEKEYMEET_REQ,
                                         MSG_HUNTINGFIELD_FIGHTPET_REQ, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ}));
  EXPECT_EQ(bodies, (std::vector<std::string>{"", "", "", std::string("\x08\x04"), ""}));
}

TEST_F(HuntingZoneMgrTest, TheOneKeySetKeepsFirstStoredOrderAReplyReplacesItAndAPushMerges) {
  // A push before any reply adds.
  Push(MSG_HUNTINGFIELD_ONEKEY_SYNC, OneKey<pb::MsgHuntingOneKeySync>({{5, 11}}));
  EXPECT_EQ(Indexes(), (std::vector<std::uint32_t>{511}));
  // A reply empties first; a repeated index keeps the later entry in the earlier one's place.
  Push(MSG_HUNTINGFIELD_ONEKEYMEET_RES, OneKey<pb::MsgHuntingFieldOneKeyMeetRes>({{3, 14}, {1, 18}, {3, 20}}));
  EXPECT_EQ(Indexes(), (std::vector<std::uint32_t>{320, 118}));
  // A push replaces in place and appends new indexes.
  Push(MSG_HUNTINGFIELD_ONEKEY_SYNC, OneKey<pb::MsgHuntingOneKeySync>({{2, 11}, {3, 14}}));
  EXPECT_EQ(Indexes(), (std::vector<std::uint32_t>{314, 118, 211}));
  // Entering and leaving keep it.
  Info(0, 1);
  ExitReply();
  EXPECT_EQ(Indexes().size(), 3u);
  Push(MSG_HUNTINGFIELD_ONEKEYMEET_RES, pb::MsgHuntingFieldOneKeyMeetRes());
  EXPECT_TRUE(mgr.GetPetInfoList().empty());
  EXPECT_EQ(std::count(events.begin(), events.end(), "onekey"), 4);
}

TEST_F(HuntingZoneMgrTest, TheDayOfThePushDecidesTheZoneAndTheRepliesRaiseTheirEvents) {
  EXPECT_FALSE(mgr.IsInHuntingZone());
  Info(0, 3);
  EXPECT_TRUE(mgr.IsInHuntingZone());
  EXPECT_EQ(mgr.GetMeetPetCnt(), 3u);
  Info(-1, 3);
  EXPECT_FALSE(mgr.IsInHuntingZone());
  Info(2, 4);
  pb::MsgHuntingFieldFightPetRes fight;
  fight.set_index(7);
  Push(MSG_HUNTINGFIELD_FIGHTPET_RES, fight);
  // A refused fight names met pet 0: no fight to come back from.
  fight.set_index(0);
  Push(MSG_HUNTINGFIELD_FIGHTPET_RES, fight);
  Push(MSG_HUNTINGFIELD_ONEKEYCATCH_RES, pb::MsgHuntingFieldOneKeyCatchRes());
  pb::MsgHuntingFieldDayInfoRes day;
  day.set_huntingnumber(9);
  day.set_weekday(5);
  Push(MSG_HUNTINGFIELD_DAYINFO_RES, day);
  EXPECT_EQ(mgr.GetServerWeekDay(), 5u);
  // A body that does not decode changes nothing.
  const std::vector<std::uint8_t> cut{0x08};
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_HUNTINGFIELD_INFO_SYNC, cut));
  EXPECT_TRUE(mgr.IsInHuntingZone());
  EXPECT_EQ(events, (std::vector<std::string>{"info 0", "info -1", "info 2", "fight 7", "catch", "day 9"}));
}

TEST_F(HuntingZoneMgrTest, TheWeekDayIsTheServerClocksInTheDevicesZone) {
  struct Case {
    std::int64_t unixSeconds;
    std::int32_t offset;
    std::uint32_t weekDay;
  };
  // 2027-01-03 00:00:00 UTC is a Sunday.
  const Case cases[] = {
      {1'798'934'400, 0, 0},
      {1'798'934'400 - 1, 0, 6},         // a second before: Saturday
      {1'798'934'400 - 3600, 3600, 0},   // Saturday 23:00 UTC is Sunday an hour east
      {1'798'934'400 + 86400, 0, 1},
  };
  for (const Case& c : cases) {
    ServerTimeMgr::Instance().SetClockSource([c] { return LocalClockReading{c.unixSeconds * 1000, c.offset}; });
    pb::MsgHuntingFieldDayInfoRes day;
    day.set_huntingnumber(0);
    day.set_weekday(3);  // the server's own count does not decide
    Push(MSG_HUNTINGFIELD_DAYINFO_RES, day);
    EXPECT_EQ(mgr.GetWeekDay(), c.weekDay) << c.unixSeconds << " " << c.offset;
  }
}

TEST_F(HuntingZoneMgrTest, ReturningToLoginForgetsTheZoneAndTheOneKeySet) {
  Info(1, 2);
  Push(MSG_HUNTINGFIELD_ONEKEYMEET_RES, OneKey<pb::MsgHuntingFieldOneKeyMeetRes>({{1, 11}}));
  // A battle and a quiet reconnect keep it until the server says otherwise.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  ASSERT_TRUE(mgr.IsInHuntingZone());
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_FALSE(mgr.IsInHuntingZone());
  EXPECT_EQ(mgr.GetMeetPetCnt(), 0u);
  EXPECT_TRUE(mgr.GetPetInfoList().empty());
}

TEST_F(HuntingZoneMgrTest, AnExitHoldsWalkingUntilTheMainStageAndEveryTipHasShownEvenFromOutside) {
  Messages("HuntingZone_Leave\tThe hunters wave;Come back tomorrow\n");
  Stage(eGS_Fight);
  // Outside the zone the exit still starts the farewell.
  ExitReply();
  EXPECT_FALSE(mgr.IsInHuntingZone());
  EXPECT_EQ(mgr.GetMeetPetCnt(), 0u);
  clock.StepFrames(20);
  EXPECT_EQ(SystemTip(), "");
  EXPECT_FALSE(Free());
  Stage(eGS_Main);
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), "The hunters wave");
  ExitReply();  // no second farewell
  ReadSystemTip();
  EXPECT_EQ(SystemTip(), "Come back tomorrow");
  EXPECT_FALSE(Free());
  ReadSystemTip();
  EXPECT_TRUE(Free());
}

}  // namespace hunting_zone_test
