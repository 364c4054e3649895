/*
 * Runs the star show, the reward grid and the tower panel inside a loaded result screen, and the
 * star effect player on its own. The fixture starts a type 1 battle, takes the NPC panel out of
 * the success panel and makes its container active, so the tests can call that panel directly
 * without an end message. Time passes only through Frames, which the timing test relies on.
 */
#include "battle/ui/result/fight_mode_result_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ui/result/fight_result_test_support.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/star_show_ctrl.h"

namespace {

using fight_result_test::FightResultTest;

class FightModeResultPanelsTest : public FightResultTest {
 protected:
  void SetUp() override {
    FightResultTest::SetUp();
    Start(1);
    npc = resultUI->GetSuccessUI()->GetNpcUI();
    // The panels sit in the success panel, shown as the result screen shows them.
    resultUI->SetVisible(true, false);
    // Activated directly rather than through the success panel's SetVisible, so the title
    // animation is not restarted.
    EngineExtends::FindChildWithPath(resultUI->GetParentGO(), "SuccessContainer")->SetActive(true);
    Frames(5);
  }
  // The grid's cells in their laid-out order: their names, sorted as the grid sorts them.
  static std::vector<std::string> CellNames(FightRewardGrid& grid) {
    std::vector<const engine::Transform*> cells;
    engine::GameObject* root = grid.GetUIGrid()->gameObject();
    for (std::int32_t i = 0; i < root->transform()->childCount(); ++i) {
      const engine::Transform* t = root->transform()->GetChild(i);
      // Inactive children are left out, so the names cover only the cells on show.
      if (t->gameObject()->activeSelf()) cells.push_back(t);
    }
    std::sort(cells.begin(), cells.end(), engine::UICompareByName);
    std::vector<std::string> names;
    for (const engine::Transform* t : cells) names.push_back(t->gameObject()->name());
    return names;
  }
  static pb::MsgRuneDataInfo Rune() {
    pb::MsgRuneDataInfo r;
    r.set_runeid("r1");
    r.set_runetype(1);
    r.set_pos(1);
    r.set_groupid(1);
    r.set_star(2);
    r.set_rarity(1);
    r.set_lv(1);
    // Marks the main stats as present while leaving every field in them at its default.
    r.mutable_mainstats();
    r.set_islock(false);
    return r;
  }
  NPCFightResultSuccessUI* npc = nullptr;
};

TEST_F(FightModeResultPanelsTest, TheStarShowHoldsForPointThreeSecondsAStarAndATenth) {
  const struct {
    std::uint32_t stars;
    // Frames expected before the show ends: no star takes 0.1 s, one star 0.4 s and three stars
    // 1.0 s.
    int framesBusy;
  } cases[] = {{0, 1}, {1, 4}, {3, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    npc->ShowUI(0, {}, c.stars, nullptr);
    for (int i = 1; i <= 3; ++i) {
      auto* star = EngineExtends::FindChildWithPath(resultUI->GetParentGO(), ("SuccessContainer/Container/NPCContainer/StarContainer/StarSprite" + std::to_string(i)).c_str());
      EXPECT_EQ(Active(star), c.stars >= static_cast<std::uint32_t>(i)) << i;
    }
    ASSERT_NE(npc->GetStarShowCtrl(), nullptr);
    int busy = 0;
    // The limit of 30 frames keeps a show that never ends from hanging the test; the longest case
    // needs about 10.
    while (busy < 30 && npc->IsAnimating()) {
      Frames(1);
      ++busy;
    }
    // Frames of 0.1 s: the wait ends within the frame after S x 0.3 + 0.1 s.
    EXPECT_GE(busy, c.framesBusy);
    EXPECT_LE(busy, c.framesBusy + 1);
  }
  // Hiding during a running show must end it at once: no frame passes before the check.
  npc->SetVisible(false);
  npc->ShowUI(0, {}, 3, nullptr);
  npc->SetVisible(false);
  EXPECT_FALSE(npc->IsAnimating());
}

TEST_F(FightModeResultPanelsTest, TheRewardGridKeepsTheRewardOrderPastNineAndEndsWithTheRune) {
  pb::MsgFightFinishReward reward;
  reward.set_getexp(60);
  reward.set_gold(18);
  for (std::uint32_t i = 0; i < 10; ++i) {
    auto* item = reward.add_rwditems();
    item->set_itemid(1001 + i);
    item->set_itemnumber(i + 1);
  }
  *reward.add_runedatalist() = Rune();
  npc->ShowUI(60, {}, 1, &reward);
  FightRewardGrid& grid = *npc->GetRewardGrid();
  // One cell for the experience, one for the gold, ten for the items and one for the rune.
  ASSERT_EQ(grid.GetCount(), 13);
  std::vector<std::string> expected;
  // Three digits with leading zeros keep name order equal to number order; as plain numbers, 10
  // would sort before 2.
  for (int i = 0; i < 13; ++i) expected.push_back((i < 10 ? "00" : "0") + std::to_string(i));
  EXPECT_EQ(CellNames(grid), expected);
  EXPECT_EQ(npc->GetAddExpNumLabel()->text(), "60");
  const RewardItemGridWidget* first = grid.GetValue(0);
  ASSERT_TRUE(first->GetRwdItemWidget()->GetRewardItem().has_value());
  EXPECT_EQ(first->GetRwdItemWidget()->GetRewardItem()->rwdType, eRewardItemType::eRTT_Exp);
  // The rune was added last, so it takes index 12, behind the items.
  const RewardItemGridWidget* rune = grid.GetValue(12);
  EXPECT_NE(rune->GetRwdItemWidget()->GetRuneButton(), nullptr);
  // A second showing without a reward empties the grid; the panel still shows.
  npc->ShowUI(0, {}, 0, nullptr);
  EXPECT_EQ(grid.GetCount(), 0);
  EXPECT_TRUE(npc->IsVisible());
}

TEST_F(FightModeResultPanelsTest, TheTowerShowsItsSingleRuneAloneAndNothingWithoutAReward) {
  TowerFightResultSuccessUI* tower = resultUI->GetSuccessUI()->GetTowerUI();
  tower->ShowUI(nullptr);
  EXPECT_EQ(tower->GetRewardGrid()->GetCount(), 0);
  EXPECT_FALSE(tower->IsVisible());
  pb::MsgFightFinishReward onlyRune;
  *onlyRune.mutable_runedata() = Rune();
  // The list's runes belong to the NPC panel.
  *onlyRune.add_runedatalist() = Rune();
  tower->ShowUI(&onlyRune);
  // The message carries two runes, so a count of 1 proves that the one from the list was passed
  // over.
  EXPECT_EQ(tower->GetRewardGrid()->GetCount(), 1);
  EXPECT_EQ(CellNames(*tower->GetRewardGrid()), std::vector<std::string>{"000"});
  EXPECT_TRUE(tower->IsVisible());
}

TEST(FightResultPlayNpcSuccessEffectTest, ShowDoesNothingAndTheStarStepsLightTheirStars) {
  engine::GameObject* effect = engine::GameObject::Create("Effect");
  engine::GameObject* star1 = engine::GameObject::Create("Star1", effect);
  star1->SetActive(false);
  // Only star 1 has an object, so the single ShowStar below has exactly one star to light.
  FightResultPlayNpcSuccessEffect player(effect, {{1, engine::ObjectRef<engine::GameObject>(star1)}});
  bool finished = false;
  player.Show(3, [&] { finished = true; });
  EXPECT_EQ(player.GetCurStar(), 0);
  EXPECT_FALSE(star1->activeSelf());
  player.ShowStar();
  EXPECT_EQ(player.GetCurStar(), 1);
  EXPECT_TRUE(star1->activeSelf());
  // The callback given to Show has not run, neither by Show itself nor by the first star step.
  EXPECT_FALSE(finished);
  player.SetVisible(true);
}

}  // namespace
