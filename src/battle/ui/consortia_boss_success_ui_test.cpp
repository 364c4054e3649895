/*
 * Runs the boss result panel against a hand-built object tree and checks what it displays. Panel
 * builds the tree, Boss fills a message, and ShowUI carries the one into the other before the
 * tests read the labels and the slider. The percentage rule is tested without a panel, through two
 * static functions.
 */
#include "battle/ui/consortia_boss_success_ui.h"

#include <gtest/gtest.h>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"

namespace {

// The panel's parts, as the result screen's template holds them.
struct Panel {
  Panel() {
    engine::GameObject* boss = engine::GameObject::Create("BossContainer", root);
    killBody = engine::GameObject::Create("KillBody", boss);
    killLabel = engine::GameObject::Create("NunLabel", engine::GameObject::Create("TitleSprite", killBody))
                    ->AddComponent<engine::UILabel>();
    unkill = engine::GameObject::Create("UnkillDamage", boss);
    harmLabel = engine::GameObject::Create("HarmLabel", unkill)->AddComponent<engine::UILabel>();
    engine::GameObject* sliderGO = engine::GameObject::Create("Slider", unkill);
    slider = sliderGO->AddComponent<engine::UISlider>();
    percent = engine::GameObject::Create("HpNumLabel", sliderGO)->AddComponent<engine::UILabel>();
  }
  // Set by its initializer before the constructor body runs, so the body can hang the other parts
  // beneath it.
  engine::GameObject* root = engine::GameObject::Create("ConsortiaBossContainer");
  engine::GameObject* killBody = nullptr;
  engine::GameObject* unkill = nullptr;
  engine::UILabel* killLabel = nullptr;
  engine::UILabel* harmLabel = nullptr;
  engine::UISlider* slider = nullptr;
  engine::UILabel* percent = nullptr;
};

pb::MsgFightBossInfo Boss(std::uint32_t damage, bool kill, std::uint32_t cur, std::uint32_t max) {
  pb::MsgFightBossInfo info;
  info.set_bossid(1);
  info.set_damagevalue(damage);
  info.set_islastkill(kill);
  info.set_bosscurhp(cur);
  info.set_bossmaxhp(max);
  return info;
}

TEST(ConsortiaBossSuccessUITest, PercentagesRoundHalvesToEven) {
  // The ties show the rule: 15/1000 is 1.5% and goes up to 2%, while 25/1000 is 2.5% and goes down
  // to 2%. A maximum of zero must give 0% and not a division by zero.
  const struct {
    std::uint32_t cur, max;
    const char* text;
  } cases[] = {{1234, 5000, "25%"}, {1, 1000, "0%"}, {5, 1000, "0%"}, {15, 1000, "2%"}, {25, 1000, "2%"},
               {125, 200, "62%"}, {5000, 5000, "100%"}, {7, 0, "0%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ConsortiaBossSuccessUI::PercentText(ConsortiaBossSuccessUI::RemainRatio(c.cur, c.max)), c.text)
        << c.cur << "/" << c.max;
  }
}

TEST(ConsortiaBossSuccessUITest, TheBarShowsWhatIsLeftAndTheKillShowsTheBanner) {
  Panel p;
  // Starts hidden, so that the later visibility can come from nothing but ShowUI; a null message
  // must leave the panel closed.
  p.root->SetActive(false);
  ConsortiaBossSuccessUI panel(p.root);
  panel.ShowUI(nullptr);
  EXPECT_FALSE(panel.IsVisible());

  const pb::MsgFightBossInfo hit = Boss(870, false, 1234, 5000);
  panel.ShowUI(&hit);
  EXPECT_TRUE(panel.IsVisible());
  // 1234 / 5000 is 0.2468; the bar keeps the exact ratio while the label rounds it to 25%.
  EXPECT_NEAR(p.slider->value(), 0.2468f, 1e-6f);
  EXPECT_EQ(p.percent->text(), "25%");
  EXPECT_EQ(p.harmLabel->text(), "870");
  EXPECT_TRUE(p.unkill->activeSelf());
  EXPECT_FALSE(p.killBody->activeSelf());

  const pb::MsgFightBossInfo kill = Boss(1234, true, 0, 5000);
  panel.ShowUI(&kill);
  EXPECT_TRUE(p.killBody->activeSelf());
  EXPECT_FALSE(p.unkill->activeSelf());
  EXPECT_EQ(p.killLabel->text(), "1234");

  const pb::MsgFightBossInfo noMax = Boss(10, false, 3, 0);
  panel.ShowUI(&noMax);
  EXPECT_FLOAT_EQ(p.slider->value(), 0.0f);
  EXPECT_EQ(p.percent->text(), "0%");
}

}  // namespace
