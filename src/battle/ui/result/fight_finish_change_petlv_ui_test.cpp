/*
 * Drives the pet level-change screen frame by frame and checks what it reports: an immediate
 * finish on unusable input, the gain sound chosen, and the values shown after a level-up. The
 * fixture starts a battle room, loads the level rows and fills the battle screen's pet plate; each
 * test sends a team sync to create the pet record and calls ShowUI with a change record. Time
 * moves only through Frames, so waits are capped loops and a stalled routine ends in a failed
 * expectation, not a hang. The finish callback just counts, which exposes a second call as well as
 * a missing one.
 */
#include "battle/ui/result/fight_finish_change_petlv_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/result/fight_result_test_support.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"

namespace {

using fight_result_test::FightResultTest;

class FightFinishChangePetlvUITest : public FightResultTest {
 protected:
  void SetUp() override {
    FightResultTest::SetUp();
    room = &Start(1);
    PetMgr::Instance().Init();
    FillLevels();
    // Gives the battle screen a filled plate on side 1; the level-up test later looks it up by pet
    // id 101.
    fightUI->GetPetInfoBySide(1)->FillPetInfo(room->GetPlayerCampPetObject(1));
  }
  // Sends the team as an encoded network frame, so the record reaches the pet manager through the
  // normal receive path. The pet id is fixed at 101; only the species varies, 11 having a config
  // row and 999 none.
  void Team(std::uint32_t species) {
    const pb::MsgTeamPetSync sync = pet_test::TeamSync({{1, pet_test::Pet(101, species)}});
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_PET_TEAM_INFO_SYNC, ProtocolTools::Encode(sync)));
  }
  static pb::MsgFightFinishedPetChangeLvInfo Change(std::uint64_t pet, std::uint32_t fromLv, std::uint32_t fromExp,
                                                    std::uint32_t toLv, std::uint32_t toExp) {
    pb::MsgFightFinishedPetChangeLvInfo c;
    c.set_petid(pet);
    c.set_fromlv(fromLv);
    c.set_fromexp(fromExp);
    c.set_tolv(toLv);
    c.set_toexp(toExp);
    return c;
  }
  FightRoom* room = nullptr;
};

// The counter is cumulative: each ShowUI must raise it by exactly one before any frame has run.
// The setup grows between calls, from no team to a pet of species 999 to one of species 11, so the
// order of the calls matters.
TEST_F(FightFinishChangePetlvUITest, EveryMissingInputCallsTheFinishAtOnce) {
  int called = 0;
  const auto finish = [&] { ++called; };
  const pb::MsgFightFinishedPetChangeLvInfo change = Change(101, 5, 10, 6, 20);
  // No record; no pet record with the pet manager.
  changeUI->ShowUI(nullptr, finish);
  EXPECT_EQ(called, 1);
  changeUI->ShowUI(&change, finish);
  EXPECT_EQ(called, 2);
  // No species row.
  Team(999);
  changeUI->ShowUI(&change, finish);
  EXPECT_EQ(called, 3);
  Team(11);
  // No plate of that pet on the battle screen.
  const pb::MsgFightFinishedPetChangeLvInfo stranger = Change(555, 5, 10, 6, 20);
  changeUI->ShowUI(&stranger, finish);
  EXPECT_EQ(called, 4);
  // No battle room.
  FightMgr::Instance().ReleaseFightRoom();
  changeUI->ShowUI(&change, finish);
  EXPECT_EQ(called, 5);
  // Extra frames prove that no refused call left a routine behind that would finish again or open
  // the screen later.
  Frames(20);
  EXPECT_EQ(called, 5);
  EXPECT_FALSE(changeUI->IsVisible());
  EXPECT_FALSE(changeUI->IsAddExping());
}

TEST_F(FightFinishChangePetlvUITest, TheGainSoundFollowsTheShareOfTheLevelAfterTheWait) {
  Team(11);
  // Experience counts within its level, so a one-level gain is the rest of the old level plus the
  // new amount: 5/50 to 6/20 is 50 + 20 = 70.
  const struct {
    std::uint32_t fromLv, fromExp, toLv, toExp;
    const char* sound;
  } cases[] = {
      {5, 50, 6, 20, "SFX_EXP_GAIN"},       // 70 of 100
      {5, 10, 6, 0, "SFX_EXP_GAIN_LONG"},   // 90 of 100
      {5, 30, 6, 10, "SFX_EXP_GAIN_LONG"},  // exactly 0.8
      {5, 60, 5, 90, "SFX_EXP_GAIN"},       // no level: 30 of 100
      {5, 10, 5, 95, "SFX_EXP_GAIN_LONG"},  // no level: 85 of 100
      {5, 90, 7, 5, "SFX_EXP_GAIN_LONG"},   // two levels, whatever the share
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fromLv << "/" << c.fromExp << " to " << c.toLv << "/" << c.toExp);
    const pb::MsgFightFinishedPetChangeLvInfo change = Change(101, c.fromLv, c.fromExp, c.toLv, c.toExp);
    int called = 0;
    changeUI->ShowUI(&change, [&] { ++called; });
    EXPECT_FALSE(changeUI->IsAddExping());
    // Marked once the battle screen shows plus 0.02 s; the count starts 0.7 s after.
    int marked = 0;
    while (marked < 10 && !changeUI->IsAddExping()) {
      Frames(1);
      ++marked;
    }
    EXPECT_LE(marked, 2);
    Frames(6);
    // One screen serves all the cases, so an empty sound here also requires ShowUI to clear the
    // previous case's choice.
    EXPECT_EQ(changeUI->GetLastGainSound(), "") << "before 0.7 s";
    EXPECT_FLOAT_EQ(changeUI->GetCurExp(), static_cast<float>(c.fromExp));
    Frames(2);
    EXPECT_EQ(changeUI->GetLastGainSound(), c.sound);
    for (int i = 0; i < 100 && changeUI->IsAddExping(); ++i) Frames(1);
    EXPECT_EQ(changeUI->GetCurLv(), c.toLv);
    EXPECT_FLOAT_EQ(changeUI->GetCurExp(), static_cast<float>(c.toExp));
    // With no level gained there is nothing to announce or show, so the finish must have run by
    // the end of the count.
    if (c.fromLv == c.toLv) {
      EXPECT_EQ(called, 1);
    }
    // Let the text log and the screen settle before the next case.
    for (int i = 0; i < 100 && called == 0 && !changeUI->IsVisible(); ++i) Frames(1);
    if (changeUI->IsVisible()) changeUI->SetVisible(false, false);
    Frames(10);
  }
}

TEST_F(FightFinishChangePetlvUITest, ALevelUpFillsThePlateAnnouncesItThenShowsTheValuesUntilNext) {
  Team(11);
  const pb::MsgFightFinishedPetChangeLvInfo change = Change(101, 10, 80, 12, 40);
  int called = 0;
  changeUI->ShowUI(&change, [&] { ++called; });
  FightPetInfoContainer* plate = fightUI->GetPetUIContainer(101);
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(fightUI->IsVisible());
  for (int i = 0; i < 100 && changeUI->GetCurLv() < 12; ++i) Frames(1);
  EXPECT_EQ(plate->GetLvLabel()->text().find("12") != std::string::npos, true) << plate->GetLvLabel()->text();
  for (int i = 0; i < 100 && !changeUI->IsVisible(); ++i) Frames(1);
  ASSERT_TRUE(changeUI->IsVisible());
  // The last level holds 40 of 100 experience; the bar shows that share, not the total gained over
  // two levels.
  EXPECT_FLOAT_EQ(plate->GetExpProgressBar()->value(), 0.4f);
  EXPECT_EQ(called, 0);
  const pb::MsgPetInfo at10 = pet_test::Pet(101, 11);
  for (std::int32_t t = 1; t <= 6; ++t) {
    const auto type = static_cast<ePetValueType>(t);
    // Expected values come from two copies of the level 10 record, one raised to 12, so the gain
    // spans both levels at once. The subtraction is unsigned and relies on the value at 12 being
    // no lower.
    pb::MsgPetInfo at12 = at10;
    at12.set_level(12);
    pb::MsgPetInfo at10Copy = at10;
    const std::uint32_t now = PetMath::GetAttrValue(type, at12);
    const std::uint32_t before = PetMath::GetAttrValue(type, at10Copy);
    EXPECT_EQ(changeUI->GetValueWidget(type)->GetCurValueLabel()->text(), std::to_string(now)) << t;
    EXPECT_EQ(changeUI->GetValueWidget(type)->GetAddValueLabel()->text(), "+" + std::to_string(now - before)) << t;
  }
  // The kept record is the pet manager's own and keeps its level.
  EXPECT_EQ(PetMgr::Instance().GetPetInfoByPetId(101)->level(), 10u);
  EngineExtends::GetChildControl<engine::UIButton>(changeUI->GetParentGO(), "NextButton")->onClick.Invoke();
  // The finish runs inside the click itself; only hiding the screen is given frames to complete.
  EXPECT_EQ(called, 1);
  Frames(10);
  EXPECT_FALSE(changeUI->IsVisible());
}

}  // namespace
