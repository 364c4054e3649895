/*
 * Checks how long texts stay, how batches follow each other, what the next button does and when an
 * auto battle skips texts. The fixture loads the screen and the tests move time by stepping a
 * clock, so a queued text appears only after the first step. Shown reads the current text,
 * SecondsUntilChange measures how long it stays, and Battle opens a room with its auto mode set.
 */
#include "battle/ui/fight_info_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/room/fight_auto_room_module.h"
#include "battle/ui/fight_ui_test_support.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

namespace {

class FightInfoUITest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    FightUITest::SetUp();
    ui = Loaded<FightInfoUI>();
  }
  // Removing the last batch leaves its text on the label, so an empty queue is what tells that
  // nothing is shown.
  std::string Shown() const { return ui->GetQueue().empty() ? "" : ui->GetContentLabel()->text(); }
  // Steps until the shown text changes, and gives the seconds that took.
  float SecondsUntilChange() {
    const std::string before = Shown();
    float seconds = 0.0f;
    // The loop stops after 200 steps of 0.05, about 10 seconds, so a text that never changes fails
    // the test instead of hanging it.
    for (int i = 0; i < 200 && Shown() == before; ++i) {
      clock.Step(0.05f);
      seconds += 0.05f;
    }
    return seconds;
  }
  FightRoom& Battle(bool autoOn) {
    FightRoom& room = Room(fight_test::Wild(7));
    room.Init();
    room.GetRoomModule<FightAutoRoomModule>()->SetIsAuto(autoOn);
    return room;
  }
  void Next() { ui->GetNextButton()->onClick.Invoke(); }

  FightInfoUI* ui = nullptr;
  int finished = 0;
};

TEST_F(FightInfoUITest, TextsStayTheirMinimumTimeShorterWhenAutoIsStored) {
  ui->AddText(std::vector<std::string>{"one", "two"}, nullptr, FightInfoUI::kShowSeconds);
  clock.Step(0.05f);
  EXPECT_EQ(Shown(), "one");
  // The tolerance covers one clock step of 0.05 plus rounding.
  EXPECT_NEAR(SecondsUntilChange(), 3.5f, 0.06f);
  EXPECT_EQ(Shown(), "two");

  // No battle runs here, so the stored mode decides. "two" was queued earlier and keeps its 3.5
  // seconds.
  LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, true);
  ui->AddText(std::vector<std::string>{"three", "four"}, nullptr, FightInfoUI::kShowSeconds);
  SecondsUntilChange();  // "two" runs out and the new batch starts
  EXPECT_EQ(Shown(), "three");
  EXPECT_NEAR(SecondsUntilChange(), 0.25f, 0.06f);
}

TEST_F(FightInfoUITest, TwoBatchesInOneFrameFollowEachOtherWithTheBoxShown) {
  ui->AddText("first", [this] { ++finished; }, FightInfoUI::kShowSeconds);
  ui->AddText("second", nullptr, FightInfoUI::kShowSeconds);
  clock.Step(0.05f);
  EXPECT_EQ(Shown(), "first");
  // 3.4 seconds after it appeared the text is still under its 3.5, so the action must not have
  // run.
  clock.Step(3.4f);
  EXPECT_EQ(Shown(), "first");
  EXPECT_EQ(finished, 0);
  // One run finishes the first batch and the next run shows "second", so the label changes a step
  // after the action ran.
  SecondsUntilChange();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ui->GetContainer()->activeSelf());
  EXPECT_EQ(Shown(), "second");
  clock.Step(3.6f);
  clock.Step(0.05f);
  EXPECT_TRUE(ui->GetQueue().empty());
  EXPECT_FALSE(ui->GetContainer()->activeSelf());
}

TEST_F(FightInfoUITest, NextOnTheLastTextRunsTheActionOnce) {
  ui->AddText(std::vector<std::string>{"a", "b"}, [this] { ++finished; }, FightInfoUI::kShowSeconds);
  clock.Step(0.05f);
  Next();
  EXPECT_EQ(Shown(), "b");
  Next();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ui->GetQueue().empty());
  // With the queue empty, neither a click nor 4 more seconds may run the action again.
  Next();
  clock.Step(4.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(FightInfoUITest, AnAutoBattleAtSpeedTwoSkipsTextsAndAManualOneDoesNotAfterAStoredAuto) {
  LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, true);
  LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 2);
  Battle(true);
  ui->AddText("refused", [this] { ++finished; }, FightInfoUI::kShowSeconds);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ui->GetQueue().empty());
  FightMgr::Instance().ReleaseFightRoom();

  // The same stored settings, a battle fought by hand: the refusal shows for its full time.
  Battle(false);
  ui->AddText("refused", [this] { ++finished; }, FightInfoUI::kShowSeconds);
  EXPECT_EQ(finished, 1);
  clock.Step(0.05f);
  EXPECT_EQ(Shown(), "refused");
  // The change measured here is from "refused" to nothing, as the queue empties and the action
  // brings the count to 2.
  EXPECT_NEAR(SecondsUntilChange(), 3.5f, 0.06f);
  EXPECT_EQ(finished, 2);
}

}  // namespace
