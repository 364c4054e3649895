/*
 * Checks the queue screen by raising places through the manager's event and stepping a test clock,
 * then reading the label texts. The band table is tested alone, since it is a static function that
 * needs no screen. The fixture loads and subscribes the screen before each test and releases it
 * afterwards.
 */
#include "pet/ui/line_up_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "boot/state/start_up_flow.h"
#include "core/util/engine_extends.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "pet/manager/line_up_mgr.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

class LineUpUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    clock.Step(0.01f);
    // These short formats stand in for the configured texts, so the expected strings below depend
    // on them.
    Messages("ETFormatWithoutMinite\t{0} s\nETFormat\t{0} min {1} s\n");
    ui = LineUpUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    ui->Release();
    DialogTest::TearDown();
  }
  std::string Text(const char* path) const {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path)->text();
  }

  LineUpUI* ui = nullptr;
};

// Each band is tried at its first and last place, and the huge last place shows that the top band
// has no upper limit.
TEST(LineUpEstimate, BandsChangeOnTheirBoundaries) {
  const struct {
    std::uint32_t place;
    float seconds;
  } cases[] = {{0, 0}, {1, 60}, {10, 60}, {11, 300}, {50, 300}, {51, 600}, {100, 600}, {101, 900},
               {500, 900}, {501, 1200}, {1000, 1200}, {1001, 1800}, {4000000000u, 1800}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LineUpUI::GetEstimatedTime(c.place), c.seconds) << c.place;
}

TEST_F(LineUpUITest, APlaceOpensTheScreenAndTheWaitCountsDownOnRealTime) {
  // Place 11 starts at 300 s, and half a second later 299.5 s is cut to 4 min 59 s.
  LineUpMgr::Instance().OnWaitAction.Invoke(11);
  clock.Step(0.5f);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Text("NumberTitleLabel/NumberLabel"), "11");
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "4 min 59 s");
  // Scaled game time does not slow the countdown.
  engine::Time::SetTimeScale(0.0f);
  // Ten real seconds pass at time scale 0, leaving 289.5 s.
  for (int i = 0; i < 10; ++i) clock.Step(1.0f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "4 min 49 s");
}

TEST_F(LineUpUITest, TheSecondsOnlyFormatStartsBelowAMinuteAndTheWaitStopsAtZero) {
  LineUpMgr::Instance().OnWaitAction.Invoke(5);  // 60 s
  clock.Step(0.5f);
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "59 s");
  LineUpMgr::Instance().OnWaitAction.Invoke(5);
  // A step of no length draws the restarted estimate at exactly 60 s, the lowest value that uses
  // the minutes format.
  clock.Step(0.0f);
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "1 min 0 s");
  // This leaves 0.5 s, already shown as 0 s. The next step would take the estimate to -4.5, so it
  // tests the stop at 0.
  clock.Step(59.5f);
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "0 s");
  clock.Step(5.0f);
  EXPECT_FLOAT_EQ(ui->GetEstimatedTimeLeft(), 0.0f);
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "0 s");
  // Place 0 shows the place and leaves the time alone.
  LineUpMgr::Instance().OnWaitAction.Invoke(0);
  clock.Step(0.1f);
  EXPECT_EQ(Text("NumberTitleLabel/NumberLabel"), "0");
  EXPECT_EQ(Text("TimeTitleLabel/NumberLabel"), "0 s");
}

TEST_F(LineUpUITest, TheOnlyButtonQuits) {
  LineUpMgr::Instance().OnWaitAction.Invoke(3);
  clock.Step(0.1f);
  EngineExtends::FindChildWithPath(ui->GetParentGO(), "NoButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(StartUpFlow::Instance().quitRequested);
}

}  // namespace
