#include "battle/ui/result/fight_result_ui.h"

#include <gtest/gtest.h>

#include "battle/ui/consortia_boss_success_ui.h"
#include "battle/ui/result/fight_mode_result_panels.h"
#include "battle/ui/result/fight_result_test_support.h"
#include "engine/ui/ui_button.h"

namespace {

using fight_result_test::FightResultTest;

class FightResultUITest : public FightResultTest {
 protected:
  // screen, failure panel, success panel with its kind, field, NPC, tower and boss panels, title
  std::string Shown() const {
    std::string s;
    s += resultUI->IsVisible() ? 'S' : '-';
    s += resultUI->GetFailedUI()->IsVisible() ? 'F' : '-';
    FightResultSuccessUI* ok = resultUI->GetSuccessUI();
    if (!ok->IsVisible()) return s + '-';
    s += std::to_string(static_cast<int>(ok->GetKind()));
    s += ok->GetFieldUI()->IsVisible() ? 'f' : '-';
    s += ok->GetNpcUI()->IsVisible() ? 'n' : '-';
    s += ok->GetTowerUI()->IsVisible() ? 't' : '-';
    s += ok->GetBossUI()->IsVisible() ? 'b' : '-';
    s += Active(ok->GetTitleObject()) ? 'T' : '-';
    return s;
  }
  void Click(const char* path) {
    auto* button = EngineExtends::GetChildControl<engine::UIButton>(resultUI->GetParentGO(), path);
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }
};

TEST_F(FightResultUITest, TheDecisionFollowsTheResultTheRewardAndTheRoomKind) {
  pb::MsgFightBossInfo boss;
  boss.set_bossid(3);
  boss.set_damagevalue(120);
  boss.set_bosscurhp(50);
  boss.set_bossmaxhp(100);
  boss.set_islastkill(false);
  const struct Case {
    std::uint32_t room, result;
    std::uint32_t gold, diamond;
    bool withBoss;
    const char* shown;
    int finishes;
  } cases[] = {
      // Guild boss rooms show the success panel whatever the result; without a record only the title.
      {50, 2, 0, 0, false, "S-4----T", 0},
      {52, 1, 0, 0, true, "S-4f--b-", 0},
      // Results other than a win or a catch fail, rewards or not.
      {1, 2, 10, 0, false, "SF-", 0},
      {2, 3, 0, 0, false, "SF-", 0},
      {1, 4, 0, 0, false, "SF-", 0},
      // A win or a catch without reward ends the battle at once; diamonds do not count.
      {1, 1, 0, 0, false, "---", 1},
      {1, 5, 0, 9, false, "---", 1},
      // With a reward the kind follows the room: field battles too show the NPC panel.
      {1, 1, 10, 0, false, "S-2-n--T", 0},
      {1, 5, 10, 0, false, "S-2-n--T", 0},
      {2, 1, 10, 0, false, "S-2-n--T", 0},
      {10, 1, 10, 0, true, "S-2-n--T", 0},
      {5, 1, 10, 0, false, "S-3--t-T", 0},
      {9, 1, 10, 0, true, "S-3--t-T", 0},
      // An NPC battle passes its boss record: the field row under the boss panel, no title.
      {2, 1, 10, 0, true, "S-2fn-b-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << " result " << c.result << " gold " << c.gold << " boss " << c.withBoss);
    finishes = 0;
    Start(c.room);
    pb::FightFinished f = Finished(c.result);
    if (c.gold != 0) f.mutable_finishedrwd()->set_gold(c.gold);
    if (c.diamond != 0) f.mutable_finishedrwd()->set_getdiamond(c.diamond);
    if (c.withBoss) *f.mutable_bossinfo() = boss;
    End(f);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(finishes, c.finishes);
    if (c.withBoss && std::string(c.shown).find('f') != std::string::npos) {
      EXPECT_EQ(resultUI->GetSuccessUI()->GetFieldUI()->GetGameObject()->transform()->localPosition().y, -153.0f);
      EXPECT_TRUE(resultUI->GetSuccessUI()->GetFieldUI()->GetPetSlot(0)->IsVisible());
    } else if (std::string(c.shown).size() > 3) {
      EXPECT_EQ(resultUI->GetSuccessUI()->GetFieldUI()->GetGameObject()->transform()->localPosition().y, -63.0f);
    }
    resultUI->SetVisible(false, false);
    Frames(10);
    FightMgr::Instance().ReleaseFightRoom();
  }
}

TEST_F(FightResultUITest, WithoutARoomNothingIsShownAndNothingFinished) {
  pb::FightFinished f = Finished(1);
  f.mutable_finishedrwd()->set_gold(10);
  resultUI->ShowUI(f);
  Frames(3);
  EXPECT_EQ(Shown(), "---");
  EXPECT_FALSE(resultUI->GetMsgFinished().has_value());
  EXPECT_EQ(finishes, 0);
}

TEST_F(FightResultUITest, TheTitleAnimationSwitchesTheEffectOnAndNextWaitsForTheStars) {
  Start(1);
  pb::FightFinished f = Finished(1);
  f.set_starnumber(3);
  f.mutable_finishedrwd()->set_gold(10);
  // The stars last 3 x 0.3 + 0.1 s from the showing.
  End(f);
  ASSERT_EQ(Shown(), "S-2-n--T");
  EXPECT_FALSE(Active(resultUI->GetSuccessUI()->GetSuccessEffectGO()));
  Frames(5);
  EXPECT_TRUE(Active(resultUI->GetSuccessUI()->GetSuccessEffectGO()));
  EXPECT_TRUE(resultUI->GetSuccessUI()->IsAnimating());
  Click("NextButton");
  EXPECT_EQ(finishes, 0);
  EXPECT_TRUE(resultUI->IsVisible());
  Frames(5);
  EXPECT_FALSE(resultUI->GetSuccessUI()->IsAnimating());
  Click("NextButton");
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(resultUI->IsVisible());
}

TEST_F(FightResultUITest, EachStrengthenButtonHidesTheScreenAndEndsTheBattle) {
  for (const char* button : {"PetLvButton", "PetDegreeButton", "PetStarButton", "PetTrainButton", "RuneButton"}) {
    SCOPED_TRACE(button);
    finishes = 0;
    Start(1);
    End(Finished(2));
    ASSERT_EQ(Shown(), "SF-");
    Frames(5);
    EXPECT_TRUE(Active(resultUI->GetFailedUI()->GetFaileEffectGO()));
    Click((std::string("FailedContainer/Container/StrongerContainer/") + button).c_str());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(resultUI->IsVisible());
    Frames(10);
    FightMgr::Instance().ReleaseFightRoom();
  }
  EXPECT_EQ(resultUI->GetFailedUI()->GetLastStrengthenType(), 5u);
}

}  // namespace
