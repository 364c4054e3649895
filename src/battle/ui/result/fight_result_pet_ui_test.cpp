/*
 * Checks the count-up rule against worked numbers, then watches pet slots of the NPC panel count
 * through real frames. The shared fixture's level table asks 100 experience for each level below
 * 100, so a bar value is simply the experience divided by 100. The slots find their pets by id in
 * the running room, which is why the battle starts before a panel is shown.
 */
#include "battle/ui/result/fight_result_pet_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/ui/result/fight_mode_result_panels.h"
#include "battle/ui/result/fight_result_test_support.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"

namespace {

using fight_result_test::FightResultTest;

// Both cuts show in the row for level 5 with a gain of two: 1.35 x 70 = 94.5 becomes 94, tripled
// 282, and a tenth of a second gives 28.2, cut to 28.
TEST(FightExpStepTest, TheStepFollowsTheLevelFactorTheGainAndTheFrame) {
  const struct {
    std::uint32_t lv, changeLv;
    float dt;
    std::uint32_t speed, step;
  } cases[] = {
      {50, 3, 0.1f, 17160, 1716},  // (50 x 0.5 + 1) x (3 x 50 + 70), times 3
      {15, 0, 0.1f, 429, 42},      // the last level of factor 0.07
      {16, 0, 0.1f, 882, 88},      // the first of 0.2
      {45, 0, 0.1f, 3045, 304},    // the last of 0.3
      {46, 0, 0.1f, 5040, 504},    // the first of 0.5
      {5, 2, 0.1f, 282, 28},       // two levels keep the base of 70
      {5, 0, 0.003f, 282, 0},      // a short frame at a low speed does not move the bar
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.lv << " gain " << c.changeLv);
    EXPECT_EQ(FightExpStep::Speed(c.lv, c.changeLv), c.speed);
    EXPECT_EQ(FightExpStep::Step(c.lv, c.changeLv, c.dt), c.step);
  }
}

class FightResultPetUITest : public FightResultTest {
 protected:
  void SetUp() override {
    FightResultTest::SetUp();
    // A team of two puts pets 101 and 102 into the room, the ids the gains below refer to.
    Start(1, 2);
    slots = resultUI->GetSuccessUI()->GetNpcUI();
  }
  std::size_t Played(const std::string& name) const {
    const auto& played = engine::AudioChannel::Effect().played();
    return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
  }
  NPCFightResultSuccessUI* slots = nullptr;
};

TEST_F(FightResultPetUITest, AGainOverTwoLevelsCountsUpLevelByLevelAfterTheDelay) {
  const pb::MsgPetAddExpTotalInfo lead = Gain(101, 5, 50, 7, 30);
  const pb::MsgPetAddExpTotalInfo second = Gain(102, 5, 10, 6, 0);
  slots->ShowUI(0, {&lead, &second}, 0, nullptr);
  FightResultPetUI* first = slots->GetPetSlot(0);
  EXPECT_EQ(first->GetLvNumberLabel()->text(), "5");
  EXPECT_FLOAT_EQ(first->GetExpProgressbar()->value(), 0.5f);
  EXPECT_TRUE(first->IsAddExping());
  EXPECT_TRUE(slots->IsAddExping());
  EXPECT_FALSE(Active(first->GetLvUpSprite()));
  // Nothing moves during the 0.35 s delay.
  Frames(3);
  EXPECT_FLOAT_EQ(first->GetCurExp(), 50.0f);
  std::vector<std::uint32_t> levels;
  // With frames of 0.1 s the lead goes 50, 78, then 106, which is level 6 with 6; steps of 29 take
  // it to 122, level 7 with 22, and the next step is held at 30. The limit of 60 frames ends the
  // loop if the count never does.
  for (int i = 0; i < 60 && first->IsAddExping(); ++i) {
    Frames(1);
    // Notes a level only when it changes, so a skipped level would be missing from the list.
    if (levels.empty() || levels.back() != first->GetCurLv()) levels.push_back(first->GetCurLv());
  }
  EXPECT_EQ(levels, (std::vector<std::uint32_t>{5, 6, 7}));
  EXPECT_EQ(first->GetLvNumberLabel()->text(), "7");
  EXPECT_FLOAT_EQ(first->GetCurExp(), 30.0f);
  EXPECT_FLOAT_EQ(first->GetExpProgressbar()->value(), 0.3f);
  EXPECT_TRUE(Active(first->GetLvUpSprite()));
  // Leaves time for the second slot to finish and for the level-up sound, which follows its
  // level-up by 0.15 s.
  Frames(20);
  EXPECT_FALSE(slots->IsAddExping());
  EXPECT_TRUE(Active(slots->GetPetSlot(1)->GetLvUpSprite()));
  // The step past the last level carries no more than the final experience.
  EXPECT_FLOAT_EQ(slots->GetPetSlot(1)->GetCurExp(), 0.0f);
  EXPECT_FLOAT_EQ(slots->GetPetSlot(1)->GetExpProgressbar()->value(), 0.0f);
  // Three level-ups in all, only the first slot's two sound.
  EXPECT_EQ(Played("SFX_EXP_FULL"), 2u);
  EXPECT_EQ(Played("SFX_LEVEL_UP"), 2u);
}

TEST_F(FightResultPetUITest, AStillPetIsNeverMarkedAndALevelHundredPetJumpsToItsEnd) {
  const pb::MsgPetAddExpTotalInfo still = Gain(101, 5, 40, 5, 40);
  const pb::MsgPetAddExpTotalInfo top = Gain(102, 100, 0, 100, 0);
  slots->ShowUI(0, {&still, &top}, 0, nullptr);
  EXPECT_FALSE(slots->GetPetSlot(0)->IsAddExping());
  EXPECT_FLOAT_EQ(slots->GetPetSlot(0)->GetExpProgressbar()->value(), 0.4f);
  FightResultPetUI* last = slots->GetPetSlot(1);
  // At level 100 onSetExp returns before writing the label, so the text stays as Clear left it.
  EXPECT_EQ(last->GetLvNumberLabel()->text(), "");
  EXPECT_FLOAT_EQ(last->GetExpProgressbar()->value(), 0.0f);
  EXPECT_EQ(last->GetCurLv(), 100u);
  Frames(10);
  EXPECT_FALSE(slots->IsAddExping());
}

TEST_F(FightResultPetUITest, SixRecordsFillTheSixSlotsAndASeventhChangesNothing) {
  std::vector<pb::MsgPetAddExpTotalInfo> gains;
  // Start and end are equal in each record, so a slot holds its final value at once and no frames
  // are needed.
  for (int i = 0; i < 7; ++i) gains.push_back(Gain(101, 5, 10 * i, 5, 10 * i));
  std::vector<const pb::MsgPetAddExpTotalInfo*> six, seven;
  for (int i = 0; i < 7; ++i) (i < 6 ? six : seven).push_back(&gains[i]);
  // The list of seven begins with the same six records, so only its length sets it apart from the
  // valid one.
  seven.insert(seven.begin(), six.begin(), six.end());
  slots->ShowUI(0, six, 0, nullptr);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(slots->GetPetSlot(i)->IsVisible()) << i;
    EXPECT_FLOAT_EQ(slots->GetPetSlot(i)->GetCurExp(), 10.0f * static_cast<float>(i)) << i;
  }
  // The 90 serves as a marker: the list of seven would put 0 into the first slot and make the
  // second visible.
  const pb::MsgPetAddExpTotalInfo one = Gain(101, 5, 90, 5, 90);
  slots->ShowUI(0, {&one}, 0, nullptr);
  // A shorter list hides the slots left over from the longer one before it.
  EXPECT_FALSE(slots->GetPetSlot(1)->IsVisible());
  slots->ShowUI(0, seven, 0, nullptr);
  EXPECT_FLOAT_EQ(slots->GetPetSlot(0)->GetCurExp(), 90.0f);
  EXPECT_FALSE(slots->GetPetSlot(1)->IsVisible());
}

}  // namespace
