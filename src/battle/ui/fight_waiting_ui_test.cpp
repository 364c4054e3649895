#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/command/fight_waiting_module.h"
#include "battle/manager/fight_mgr.h"
#include "battle/ui/fight_ui_test_support.h"
#include "battle/ui/fight_waiting_ui.h"
#include "core/loop/stage_mgr.h"
#include "engine/ui/ui_widget.h"
#include "net/values/misc_mgr.h"

namespace {

class FightWaitingTest : public fight_ui_test::FightUITest {
 protected:
  void Step(int n) {
    for (int i = 0; i < n; ++i) clock.Step(0.05f);
  }
  // The add label's text after each frame until the tip hides.
  std::vector<std::string> Play(FightPowerTipUI* tip) {
    std::vector<std::string> adds;
    for (int i = 0; i < 200 && tip->IsRunning(); ++i) {
      clock.Step(0.05f);
      if (tip->IsVisible() && (adds.empty() || adds.back() != tip->GetAddLabel()->text())) adds.push_back(tip->GetAddLabel()->text());
    }
    return adds;
  }
};

TEST_F(FightWaitingTest, TheWaitingScreenShowsOnEachWaitAndHidesOnTheSwitchesThatEndIt) {
  FightWaitingUI* ui = Loaded<FightWaitingUI>();
  FightWaitingModule* waits = FightMgr::Instance().GetFightModule<FightWaitingModule>();
  ASSERT_NE(waits, nullptr);
  struct Case {
    Event<>* wait;
    eFightRoomState ending;
  };
  const Case cases[] = {
      {&waits->OnWatingCommandAction, eFightRoomState::eFRS_UseCommand},
      {&waits->OnWatingPerformanceFinishedAction, eFightRoomState::eFRS_SelectCommand},
      {&waits->OnWatingDeathChooseAction, eFightRoomState::eFRS_Finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    c.wait->Invoke();
    Step(10);
    EXPECT_TRUE(ui->IsVisible());
    FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_Start);
    Step(10);
    EXPECT_TRUE(ui->IsVisible());
    FightMgr::Instance().OnSwitchRoomStateAction.Invoke(c.ending);
    Step(10);
    EXPECT_FALSE(ui->IsVisible());
  }
  waits->OnWatingCommandAction.Invoke();
  Step(10);
  FightMgr::Instance().OnSelectDeathPetAction.Invoke();
  Step(10);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(FightWaitingTest, TheFightPowerTipWaitsForTheMainSceneThenCountsAndHolds) {
  FightPowerTipUI* tip = Loaded<FightPowerTipUI>();
  // In battle nothing shows; the count starts once the main scene is back.
  MiscMgr::Instance().OnChangeFightPowerAction.Invoke(1000, 1200);
  Step(20);
  EXPECT_TRUE(tip->IsRunning());
  EXPECT_FALSE(tip->IsVisible());
  StageMgr::Instance().SwitchStage(eGS_Main, "Main");
  for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.05f);
  ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  const std::vector<std::string> rise = Play(tip);
  ASSERT_GE(rise.size(), 3u);
  EXPECT_EQ(rise.front(), "");
  EXPECT_EQ(rise.back(), "[24EF1BFF]+200[-]");
  EXPECT_EQ(tip->GetNumLabel()->text(), "1000");
  EXPECT_FALSE(tip->IsVisible());
  // A fall ends in red; the steps between are counted from the old value.
  const std::vector<std::string> fall = [&] {
    tip->OnChangeFightPower(1200, 1000);
    return Play(tip);
  }();
  EXPECT_EQ(fall.back(), "[FF0000FF]-200[-]");
  EXPECT_EQ(tip->GetNumLabel()->text(), "1200");
  // A second change while the first runs: only the second shows, from its own old value.
  tip->OnChangeFightPower(500, 900);
  Step(6);
  tip->OnChangeFightPower(2000, 2050);
  const std::vector<std::string> second = Play(tip);
  EXPECT_EQ(second.back(), "[24EF1BFF]+50[-]");
  EXPECT_EQ(tip->GetNumLabel()->text(), "2000");
  // Equal values and a short time: the value alone, shown for that time.
  tip->ShowUI(700, 700, 0.3f);
  EXPECT_EQ(Play(tip), std::vector<std::string>{""});
}

}  // namespace
