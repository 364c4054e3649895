// The in-zone bar and the legendary panels on their templates, the server's clock moved by the
// manual clock: the meets left bounded at 0, the bar's countdown rewritten each second and gone
// with its time module at 0, the activity pet's times read as durations, and the caught tint.
#include "modes/hunting/ui/hunting_zone_scene_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "core/services/time_mgr.h"
#include "engine/core/game_object.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_lendary_hosts.h"
#include "modes/hunting/ui/hunting_zone_lendary_widget.h"
#include "modes/hunting/ui/hunting_zone_ui.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/protocol_tools.h"
#include "proto/server_time.pb.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace hunting_zone_scene_ui_test {

constexpr std::int64_t kBaseSeconds = 1'700'000'000;

class HuntingZoneSceneUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    UIMgr::Instance().RegisterUIType<HuntingZoneSceneUI>();
    UIMgr::Instance().RegisterUIType<HuntingZoneUI>();
    DialogTest::SetUp();
    Messages("HuntingZoneLendaryWidget_0\t{0} leaves in\nHuntingZoneLendaryWidget_1\t{0} comes in\n");
    // Both clocks follow the frames; the device sits three hours east of UTC.
    const auto reading = [this] {
      return LocalClockReading{(kBaseSeconds + stepBack) * 1000 + static_cast<std::int64_t>(engine::Time::realtimeAsDouble() * 1000), 3 * 3600};
    };
    ServerTimeMgr::Instance().SetClockSource(reading);
    TimeMgr::SetClockSource(reading);
    TimeMgr::Instance().Init();
    engine::FrameDriver::Instance().update.Add([] { TimeMgr::Instance().Run(); });
    auto vip = std::make_shared<VipConfig>();
    vip->HuntingCnt = 10;
    VipConfigMgr::Instance().config.Set(0u, vip);
    auto area = std::make_shared<HuntingAreaConfig>();
    area->ID = 1;
    area->Name = "North Woods";
    HuntingAreaConfigMgr::Instance().config.Set(1, area);
    auto pet = std::make_shared<PetConfig>();
    pet->ID = 19;
    pet->Name = "Stormwisp";
    pet->PetStar = 3;
    PetConfigMgr::Instance().config.Set(19, pet);
    mgr.sender = [](MsgTypes, const google::protobuf::Message&) {};
    mgr.Init();
  }
  void TearDown() override {
    HuntingLendaryHosts::Instance().gotoReq = nullptr;
    mgr.Release();
    VipConfigMgr::Instance().config.Clear();
    HuntingAreaConfigMgr::Instance().config.Clear();
    PetConfigMgr::Instance().config.Clear();
    ServerTimeMgr::Instance().SetClockSource({});
    TimeMgr::SetClockSource({});
    DialogTest::TearDown();
  }
  static pb::MsgHuntingFiledLendaryPetInfo Lendary(std::uint32_t left) {
    pb::MsgHuntingFiledLendaryPetInfo info;
    info.set_petcfgid(19);
    info.set_lefttime(left);
    info.set_huntingarea(1);
    return info;
  }
  static void Push(std::uint32_t met, const pb::MsgHuntingFiledLendaryPetInfo* lendary) {
    pb::MsgHuntingFieldInfoSync sync;
    sync.set_day(1);
    sync.set_meetpetcnt(met);
    if (lendary != nullptr) *sync.mutable_lendarypetinfo() = *lendary;
    Receive(MSG_HUNTINGFIELD_INFO_SYNC, sync);
  }
  HuntingZoneSceneUI* OpenBar() {
    HuntingZoneSceneUI* ui = HuntingZoneSceneUI::Instance();
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    return ui;
  }
  HuntingZoneLendaryWidget* ZoneWidget() {
    HuntingZoneUI* ui = HuntingZoneUI::Instance();
    ui->CheckLoadResource();
    // Off the second's boundary, so ten frames of a tenth always cross one.
    clock.StepFrames(3);
    return ui->GetLeftContainer()->GetLendaryWidget();
  }

  HuntingZoneMgr& mgr = HuntingZoneMgr::Instance();
  std::int64_t stepBack = 0;
};

TEST_F(HuntingZoneSceneUITest, TheMeetsLeftCountDownToZeroAndStayThere) {
  struct Case {
    std::uint32_t met;
    const char* label;
  };
  HuntingZoneSceneUI* ui = OpenBar();
  for (const Case& c : {Case{0, "10/10"}, Case{7, "3/10"}, Case{10, "0/10"}, Case{12, "0/10"}}) {
    SCOPED_TRACE(c.met);
    Push(c.met, nullptr);
    EXPECT_EQ(ui->GetLeftTimeLabel()->text(), c.label);
  }
}

TEST_F(HuntingZoneSceneUITest, TheBarsLegendaryCountsDownEachSecondAndLeavesTheTimeManagerAtZero) {
  HuntingZoneSceneUI* ui = OpenBar();
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(3);
  Push(0, &pet);
  HuntingZoneSceneLendaryPetContainer* box = ui->GetLendaryPetContainer();
  ASSERT_TRUE(box->IsVisible());
  EXPECT_TRUE(TimeMgr::Instance().IsTimeModuleRegistered(box));
  EXPECT_EQ(box->GetAreaLabel()->text(), "North Woods");
  EXPECT_EQ(box->GetLeftTimeLabel()->text(), "00:00:03 ");
  clock.StepFrames(10);
  EXPECT_EQ(box->GetLeftTimeLabel()->text(), "00:00:02 ");
  clock.StepFrames(10);
  EXPECT_EQ(box->GetLeftTimeLabel()->text(), "00:00:01 ");
  clock.StepFrames(10);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_FALSE(TimeMgr::Instance().IsTimeModuleRegistered(box));
  // A push without the pet keeps it hidden; closing the bar with a pet shown unregisters it too.
  Push(0, nullptr);
  EXPECT_FALSE(box->IsVisible());
  const pb::MsgHuntingFiledLendaryPetInfo again = Lendary(60);
  Push(0, &again);
  ASSERT_TRUE(box->IsVisible());
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  EXPECT_FALSE(TimeMgr::Instance().IsTimeModuleRegistered(box));
}

// The entry's push comes before the bar is first made; the bar still shows its legendary pet.
TEST_F(HuntingZoneSceneUITest, ThePushBeforeTheBarIsMadeShowsItsLegendaryPetWhenTheBarOpens) {
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(60);
  Push(4, &pet);
  HuntingZoneSceneUI* ui = OpenBar();
  HuntingZoneSceneLendaryPetContainer* box = ui->GetLendaryPetContainer();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsVisible());
  EXPECT_EQ(box->GetAreaLabel()->text(), "North Woods");
  EXPECT_EQ(ui->GetLeftTimeLabel()->text(), "6/10");
}

// The server's answer to the heartbeat, which comes after everything sent before it.
void ServerTimeAnswer() {
  pb::MsgServerTimeStampSync sync;
  sync.set_servertimesync(static_cast<std::uint32_t>(kBaseSeconds));
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_SERVER_TIME_STAMP_SYNC, ProtocolTools::Encode(sync)));
}

// The walk to the pet's area ends in the fight request only when it arrived while that pet is
// still the one shown, and only once the server answered what went before with no battle open.
TEST_F(HuntingZoneSceneUITest, ArrivingAtTheShownLegendaryPetAsksToFightItAndNothingElseDoes) {
  std::vector<std::uint32_t> asked;
  HuntingLendaryHosts::Instance().gotoReq = [&asked](std::uint32_t pet) { asked.push_back(pet); };
  HuntingZoneSceneUI* ui = OpenBar();
  HuntingZoneSceneLendaryPetContainer* box = ui->GetLendaryPetContainer();
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(60);
  struct Case {
    const char* what;
    bool shown;
    bool finished;
    std::uint32_t walkedFor;
    bool battleBegan;
    std::vector<std::uint32_t> asked;
  };
  for (const Case& c : {Case{"arrived", true, true, 19, false, {19}}, Case{"walk cut short", true, false, 19, false, {}},
                        Case{"another pet came on the way", true, true, 20, false, {}},
                        Case{"the pet left on the way", false, true, 19, false, {}},
                        Case{"the walk's last report met a wild pet", true, true, 19, true, {}}}) {
    SCOPED_TRACE(c.what);
    asked.clear();
    Push(0, c.shown ? &pet : nullptr);
    ASSERT_EQ(box->IsVisible(), c.shown);
    box->OnLendaryArrived(c.finished, c.walkedFor);
    EXPECT_TRUE(asked.empty()) << "not before the server answered";
    if (c.battleBegan) FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(pb::FightBegin(), 7));
    ServerTimeAnswer();
    EXPECT_EQ(asked, c.asked);
    FightMgr::Instance().ReleaseFightRoom();
    // One answer decides one arrival.
    ServerTimeAnswer();
    EXPECT_EQ(asked, c.asked);
  }
  // Without the script's host the arrival only ends the walk.
  HuntingLendaryHosts::Instance().gotoReq = nullptr;
  Push(0, &pet);
  box->OnLendaryArrived(true, 19);
  EXPECT_TRUE(box->IsVisible());
}

TEST_F(HuntingZoneSceneUITest, AClockSteppedBackNeverEndsTheCountdownEarly) {
  HuntingZoneSceneUI* ui = OpenBar();
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(5);
  Push(0, &pet);
  stepBack = -3600;
  clock.StepFrames(10);
  HuntingZoneSceneLendaryPetContainer* box = ui->GetLendaryPetContainer();
  EXPECT_TRUE(box->IsVisible());
  EXPECT_EQ(box->GetLeftTimeLabel()->text(), "00:00:05 ");
}

TEST_F(HuntingZoneSceneUITest, TheActivityPetsFleeAndAppearTimesReadAsDurationsWhateverTheZone) {
  HuntingZoneLendaryWidget* w = ZoneWidget();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsVisible());
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(3725);
  w->Show(&pet, true, false, 2);
  ASSERT_TRUE(w->IsVisible());
  EXPECT_EQ(w->GetFleeTitleLabel()->text(), "Stormwisp leaves in");
  EXPECT_EQ(w->GetAppearTitleLabel()->text(), "Stormwisp comes in");
  EXPECT_FALSE(w->GetLeftTimeContainer()->activeSelf());
  EXPECT_TRUE(w->GetFleeContainer()->activeSelf());
  EXPECT_FALSE(w->GetAppearContainer()->activeSelf());
  // 1 h 2 min 5 s, not a clock time moved by the device's three hours.
  EXPECT_EQ(w->ClockText(false), "01:02:05");
  EXPECT_EQ(w->ShownStars(), 3u);
  clock.StepFrames(10);
  EXPECT_EQ(w->ClockText(false), "01:02:04");

  // Gone from the zone, it stays while its next appearance counts down.
  const pb::MsgHuntingFiledLendaryPetInfo gone = Lendary(0);
  w->Show(&gone, true, false, 90061);
  EXPECT_FALSE(w->GetFleeContainer()->activeSelf());
  EXPECT_TRUE(w->GetAppearContainer()->activeSelf());
  EXPECT_EQ(w->ClockText(true), "25:01:01");
  clock.StepFrames(10);
  EXPECT_TRUE(w->IsVisible());
  EXPECT_EQ(w->ClockText(true), "25:01:00");
}

TEST_F(HuntingZoneSceneUITest, AZonePetCountsDownInTheWidgetAndACaughtOneIsGreyWithItsMark) {
  HuntingZoneLendaryWidget* w = ZoneWidget();
  ASSERT_NE(w, nullptr);
  const pb::MsgHuntingFiledLendaryPetInfo pet = Lendary(2);
  for (const bool caught : {false, true}) {
    SCOPED_TRACE(caught);
    w->Show(&pet, false, caught, 0);
    EXPECT_TRUE(w->GetLeftTimeContainer()->activeSelf());
    EXPECT_FALSE(w->GetFleeContainer()->activeSelf());
    EXPECT_EQ(w->GetAreaLabel()->text(), "North Woods");
    EXPECT_EQ(w->GetCatchMark()->activeSelf(), caught);
    ASSERT_TRUE(w->GetModelColor().has_value());
    EXPECT_FLOAT_EQ(w->GetModelColor()->r, caught ? engine::Color::gray().r : engine::Color::white().r);
  }
  EXPECT_EQ(w->GetLeftTimeLabel()->text(), "00:00:02 ");
  clock.StepFrames(10);
  EXPECT_EQ(w->GetLeftTimeLabel()->text(), "00:00:01 ");
  clock.StepFrames(10);
  EXPECT_FALSE(w->IsVisible());
  EXPECT_FALSE(TimeMgr::Instance().IsTimeModuleRegistered(w));
}

}  // namespace hunting_zone_scene_ui_test
