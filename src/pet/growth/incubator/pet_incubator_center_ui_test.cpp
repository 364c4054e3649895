// The incubator centre on a set server clock: the panels and offers switching at 5 s and 20 s,
// the incubator states, the two screens it leads to, and the egg cells' sort names.
#include "pet/growth/incubator/pet_incubator_center_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "pet/growth/incubator/incubator_center_hosts.h"
#include "pet/growth/incubator/incubator_egg_grid_item.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"

namespace {

// Half a second past a whole one, so each whole second moved on crosses one boundary.
constexpr std::int64_t kStartMillis = 1'700'000'000'500;
// The whole second within kStartMillis, for end times written as server timestamps.
constexpr std::uint32_t kStart = 1'700'000'000;

// Opens the real screen on a clock that moves only when a test calls Second. The time manager and
// the server time both read the one field, reading, so a single step moves the countdowns and the
// events that redraw them together. Frames runs the dialog clock instead, which lets opening and
// closing finish without using up any countdown.
class IncubatorCenterTest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetIncubatorCenterUI>();
    DialogTest::SetUp();
    TimeMgr::SetClockSource([this] { return reading; });
    // Both sources are set before the time manager's Init and before the screen is built, so
    // nothing here starts from the real time.
    ServerTimeMgr::Instance().SetClockSource([this] { return reading; });
    TimeMgr::Instance().Init();
    ui = PetIncubatorCenterUI::Instance();
    // The resource has to be loaded before Init, which looks up the children of the screen.
    ui->CheckLoadResource();
    ui->Init();
  }
  // The screen is released first, while the time manager it unregisters from still runs on the
  // test's clock. The hosts and the clock sources are then emptied because they outlive the test:
  // their lambdas hold references to a test's locals or to this fixture.
  void TearDown() override {
    ui->Release();
    IncubatorCenterHosts::Instance().openSelectIncubatorEgg = nullptr;
    IncubatorCenterHosts::Instance().openBuyIncubator = nullptr;
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    TimeMgr::SetClockSource(nullptr);
    DialogTest::TearDown();
  }
  void Open() {
    ui->SetVisible(true, false);
    Frames();
    ASSERT_TRUE(ui->IsVisible());
  }
  // One second on the device (and so the server) clock, and the time manager's second event.
  void Second() {
    // The clock moves before Run, so the second event already sees the new time.
    reading.unixMillis += 1000;
    TimeMgr::Instance().Run();
  }
  void Frames() {
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
  IncubatorCenterContainer& Center() const { return *ui->GetIncubatorCenterContainer(); }
  SpeedIcubatorContainer& Speed() const { return *ui->GetSpeedIncubatorContainer(); }
  // Reads the object's own flag, not its parents', so a label inside the hidden speed-up view can
  // still count as shown.
  static bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  static bool Shown(const engine::UILabel* label) { return label != nullptr && label->gameObject()->activeSelf(); }
  engine::GameObject* Child(const char* path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }

  LocalClockReading reading{.unixMillis = kStartMillis, .utcOffsetSeconds = 0};
  PetIncubatorCenterUI* ui = nullptr;
};

TEST_F(IncubatorCenterTest, TheIntelligencePanelCountsFiveSecondsThenTheTemperateOneToTwentyAndBothHide) {
  Open();
  // Incubators are numbered from 1 to 6, and a fresh opening makes them all free.
  for (int n = 1; n <= 6; ++n) {
    const IncubatorItemWidget* incubator = Center().GetIncubator(n);
    ASSERT_NE(incubator, nullptr) << n;
    EXPECT_EQ(incubator->GetStateType(), IncubatorStateType::eIST_Free) << n;
    EXPECT_TRUE(Shown(incubator->GetAddButton())) << n;
    EXPECT_FALSE(Shown(incubator->GetEggButton())) << n;
    EXPECT_FALSE(Shown(incubator->GetLockButton())) << n;
    EXPECT_EQ(incubator->GetStateTitleSprite()->spriteName, "PetIncubatorCenterUI_State2") << n;
  }
  EXPECT_TRUE(Shown(Child("IncubatorCenterContainer")));
  EXPECT_FALSE(Shown(Child("SpeedIncubatorContainer")));
  struct Step {
    int second;
    bool intelligence;
    bool temperate;
    const char* label;  // of the panel shown
  };
  // Both times run from the opening, not one after the other: at second 5 the temperate panel
  // appears with 20 - 5 = 15 seconds left. From second 20 neither panel shows, so the null labels
  // are not compared.
  const Step steps[] = {
      {0, true, false, "00:00:05"},  {1, true, false, "00:00:04"},  {4, true, false, "00:00:01"},
      {5, false, true, "00:00:15"},  {6, false, true, "00:00:14"},  {19, false, true, "00:00:01"},
      {20, false, false, nullptr},   {25, false, false, nullptr},
  };
  // Counts the seconds already passed across the steps, so going from step 1 to step 4 moves the
  // clock by three seconds, not four.
  int at = 0;
  for (const Step& s : steps) {
    for (; at < s.second; ++at) Second();
    EXPECT_EQ(Shown(Center().GetIntelligenceState()), s.intelligence) << s.second;
    EXPECT_EQ(Shown(Center().GetTemperateState()), s.temperate) << s.second;
    if (s.intelligence) {
      EXPECT_EQ(Center().GetIntelligenceLabel()->text(), s.label) << s.second;
    }
    if (s.temperate) {
      EXPECT_EQ(Center().GetTemperateLabel()->text(), s.label) << s.second;
    }
  }
}

TEST_F(IncubatorCenterTest, TheSpeedUpViewsSecondOfferEndsAtFiveSecondsTheFirstAtTwentyAndReopeningRestartsBoth) {
  Open();
  // Goes through the button, so the callback handed to the incubator view is tested along with the
  // switch.
  ASSERT_TRUE(engine::UIDriver::Click(Child("IncubatorCenterContainer/SpeedButton")));
  EXPECT_FALSE(Shown(Child("IncubatorCenterContainer")));
  EXPECT_TRUE(Shown(Child("SpeedIncubatorContainer")));
  EXPECT_EQ(Speed().GetDiamond1Label()->text(), "199");
  EXPECT_EQ(Speed().GetDiamond2Label()->text(), "999");
  struct Step {
    int second;
    bool offer1;
    bool offer2;
  };
  // The end second itself counts as over: offer 2 still runs at 4 and is gone at 5, offer 1 runs
  // at 19 and is gone at 20. Label and cover must change together.
  const Step steps[] = {{0, true, true}, {4, true, true}, {5, true, false}, {19, true, false}, {20, false, false}};
  int at = 0;
  for (const Step& s : steps) {
    for (; at < s.second; ++at) Second();
    EXPECT_EQ(Shown(Speed().GetItem1LeftTimeLabel()), s.offer1) << s.second;
    EXPECT_EQ(Shown(Speed().GetUnBuyItem1Sprite()), s.offer1) << s.second;
    EXPECT_EQ(Shown(Speed().GetItem2LeftTimeLabel()), s.offer2) << s.second;
    EXPECT_EQ(Shown(Speed().GetUnBuyItem2Sprite()), s.offer2) << s.second;
  }
  // At the end the time left is exactly 0.
  EXPECT_EQ(Speed().getItem1LeftTime(), 0u);
  // The buy buttons buy nothing; the back button returns to the incubators.
  ASSERT_TRUE(engine::UIDriver::Click(Child("SpeedIncubatorContainer/ItemContainer1/BuyButton")));
  ASSERT_TRUE(engine::UIDriver::Click(Child("SpeedIncubatorContainer/BackButton")));
  EXPECT_TRUE(Shown(Child("IncubatorCenterContainer")));

  // Closed, the views count nothing; opened again, both times start over.
  ASSERT_TRUE(engine::UIDriver::Click(Child("IncubatorCenterContainer/BgContainer/CloseButton")));
  // Closing needs a few frames before the screen counts as hidden.
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  // By now 21 seconds have passed since the first opening, more than either time, so the full 5
  // and 20 below can only come from the new opening.
  Second();
  Open();
  EXPECT_EQ(Center().getIntelligenceLeftTime(), 5u);
  EXPECT_EQ(Center().GetIntelligenceLabel()->text(), "00:00:05");
  EXPECT_EQ(Speed().getItem1LeftTime(), 20u);
  EXPECT_TRUE(Shown(Speed().GetUnBuyItem2Sprite()));
}

TEST_F(IncubatorCenterTest, AnIncubationWithoutTimeLeftTurnsFreeAtOnceAndOneThatRunsOutAtTheNextSecond) {
  Open();
  IncubatorItemWidget& first = *Center().GetIncubator(1);
  IncubatorItemWidget& second = *Center().GetIncubator(2);
  IncubatorItemWidget& third = *Center().GetIncubator(3);
  // The end equals the current second, so nothing is left and the state is free without waiting
  // for an event.
  first.Refresh(IncubatorStateType::eIST_Incubation, kStart);
  EXPECT_EQ(first.GetStateType(), IncubatorStateType::eIST_Free);
  EXPECT_TRUE(Shown(first.GetAddButton()));

  // Two seconds ahead: the label reads 2, then 1 after one event, and the second event frees the
  // incubator.
  second.Refresh(IncubatorStateType::eIST_Incubation, kStart + 2);
  EXPECT_EQ(second.GetStateType(), IncubatorStateType::eIST_Incubation);
  EXPECT_TRUE(Shown(second.GetEggButton()));
  EXPECT_FALSE(Shown(second.GetAddButton()));
  EXPECT_EQ(second.GetTimeLabel()->text(), "00:00:02");
  EXPECT_EQ(second.GetStateTitleSprite()->spriteName, "PetIncubatorCenterUI_State3");
  Second();
  EXPECT_EQ(second.GetTimeLabel()->text(), "00:00:01");
  Second();
  EXPECT_EQ(second.GetStateType(), IncubatorStateType::eIST_Free);
  EXPECT_FALSE(Shown(second.GetTimeLabel()));

  // Any state other than incubating or free is locked.
  third.Refresh(IncubatorStateType::eIST_None, 0);
  // Refresh turns the none state into locked; the none state itself is reached through Clear, as
  // checked below.
  EXPECT_EQ(third.GetStateType(), IncubatorStateType::eIST_Lock);
  EXPECT_TRUE(Shown(third.GetLockButton()));
  EXPECT_FALSE(Shown(third.GetAddButton()));
  third.Clear();
  EXPECT_EQ(third.GetStateType(), IncubatorStateType::eIST_None);
  EXPECT_FALSE(third.GetStateTitleSprite()->enabled());
}

TEST_F(IncubatorCenterTest, AFreeIncubatorLeadsToTheEggChoiceALockedOneToThePurchaseAndAnEggToNothing) {
  // The callbacks write into this local by reference, and TearDown empties them once the test is
  // over.
  std::vector<std::string> opened;
  IncubatorCenterHosts::Instance().openSelectIncubatorEgg = [&opened](int n) { opened.push_back("egg " + std::to_string(n)); };
  IncubatorCenterHosts::Instance().openBuyIncubator = [&opened](int n) { opened.push_back("buy " + std::to_string(n)); };
  Open();
  // Incubator 2 stays free from the opening. Number 5 ends 60 seconds ahead, so it is still
  // incubating when its egg is pressed.
  Center().GetIncubator(4)->setLockState();
  Center().GetIncubator(5)->setIncubationState(kStart + 60);
  ASSERT_TRUE(engine::UIDriver::Click(Child("IncubatorCenterContainer/StateInfoContainer/Incubator2/AddButton")));
  ASSERT_TRUE(engine::UIDriver::Click(Child("IncubatorCenterContainer/StateInfoContainer/Incubator4/LockButton")));
  ASSERT_TRUE(engine::UIDriver::Click(Child("IncubatorCenterContainer/StateInfoContainer/Incubator5/EggButton")));
  // Comparing the whole list checks the order and the numbers, and also that the egg press added
  // no entry.
  EXPECT_EQ(opened, (std::vector<std::string>{"egg 2", "buy 4"}));
}

// The key is a static function of the egg and the sort, so this test needs no screen and no clock.
TEST(IncubatorEggGridItem, TheCellsSortKeyPutsTheChosenOrderFirst) {
  struct Case {
    std::uint32_t star;
    std::uint32_t level;
    std::int32_t sort;
    std::uint32_t key;
  };
  // The first case is star 3 and level 20: 10 - 3 = 7 and 100 - 20 = 80, which gives 70700080.
  // With neither sort the leading part is 0 and 700080 remains. Star 10 and level 100 make every
  // part 0, the smallest key.
  const Case cases[] = {
      {3, 20, 3, 7 * 10000000u + 7 * 100000u + 80},    // by star
      {3, 20, 2, 80 * 10000000u + 7 * 100000u + 80},   // by level
      {3, 20, 0, 7 * 100000u + 80},                    // neither
      {10, 100, 3, 0},                                 // the top of both
  };
  for (const Case& c : cases) {
    pb::MsgPetInfo egg;
    egg.set_star(c.star);
    egg.set_level(c.level);
    EXPECT_EQ(IncubatorEggGridItem::SortKey(egg, c.sort), c.key) << c.star << " " << c.level << " " << c.sort;
  }
}

}  // namespace
