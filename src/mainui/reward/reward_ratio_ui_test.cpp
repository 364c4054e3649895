/*
 * Drives the two reward pop-ups on the shared main UI fixture and checks what a player would see.
 * The fixture registers both screens and loads one small weight table. Each test then fetches its
 * screen through Instance(), shows data and reads labels, widths, widget visibility or position
 * back. Most checks run over a table of cases on one screen instance, so a case also proves that
 * nothing is left over from the one before it.
 */
#include "mainui/reward/reward_ratio_ui.h"

#include <gtest/gtest.h>

#include "config/tables/lottery_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_item_widget.h"

namespace {

class RewardTipsTest : public MainUITest {
 protected:
  RewardTipsTest() {
    Register<RewardRatioUI>("RewardRatioUI");
    Register<RewardPressUI>("RewardPressUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    // The label checks expect this message as the suffix: PercentText itself returns "25", and the
    // label reads "25%".
    Messages("RewardRatioUI_0\t%\n");
    // Category 1 (the pet egg, 30): weights of the rarities secret to normal.
    ConfigUtility::FilleConfig<std::int32_t, LotteryEggCategoryConfig>(
        "n\nID\tLotteryEggType\tCategory\tCategoryWeight\n1\t1\t1;2;3;4;5\t1;3;2;2;2\n2\t2\t1;2;3;4;5\t0;0;0;0;0\n",
        LotteryEggCategoryConfigMgr::Instance().config, "LotteryEggCategory");
  }
  // A tab whose rows have these rarities (condition1); none for a tab without rows.
  static RewardPreviewUIData Tab(const std::string& name, std::initializer_list<float> rarities) {
    // The rarity travels in condition1 as a float, which is why the cases write 5.0f rather than
    // an enum value.
    RewardPreviewUIData tab;
    tab.tabName = name;
    for (const float r : rarities) {
      pb::MsgActivityRewardItem& row = tab.rewardItems.emplace_back();
      row.set_condition1(r);
    }
    return tab;
  }
  // The labels of the shown pairs ("-" for a hidden pair).
  static std::vector<std::string> Labels(const RewardRatioUI& ui) {
    std::vector<std::string> out;
    for (const SpriteLabelPair& pair : ui.GetRatioList()) {
      // "-" stands for a hidden pair and "" for a shown pair with an empty label; the cases below
      // depend on that difference.
      out.push_back(pair.sprite->gameObject()->activeSelf() ? pair.label->text() : "-");
    }
    return out;
  }
};

// The weights 1;3;2;2;2 belong to rarities 5 down to 1, and a percentage is taken of the weights
// of the tabs on show. Tabs of rarity 5 and 4 give 1/4 and 3/4. The first tab also has a row of
// rarity 4, yet counts as 5. With seven tabs the total stays 10; counting the last two would make
// it 14 and the first label 7.14%. Type 34 has no category row, while type 31 finds the all-zero
// row.
TEST_F(RewardTipsTest, OddsComeFromTheCategoryWeightsAndGuardedTabsShowNone) {
  RewardRatioUI* ui = RewardRatioUI::Instance();
  ASSERT_NE(ui, nullptr);
  using V = std::vector<std::string>;
  const struct {
    std::string name;
    std::vector<RewardPreviewUIData> tabs;
    std::int32_t atyType;
    V labels;
  } cases[] = {
      {"weights 1 and 3", {Tab("Secret", {5.0f, 4.0f}), Tab("Legend", {4.0f})}, 30, {"25%", "75%", "-", "-", "-"}},
      {"three equal", {Tab("Unique", {3.0f}), Tab("Rare", {2.0f}), Tab("Normal", {1.0f})}, 30, {"33.33%", "33.33%", "33.33%", "-", "-"}},
      {"five tabs", {Tab("a", {5}), Tab("b", {4}), Tab("c", {3}), Tab("d", {2}), Tab("e", {1})}, 30,
       {"10%", "30%", "20%", "20%", "20%"}},
      {"seven tabs keep five pairs", {Tab("a", {5}), Tab("b", {4}), Tab("c", {3}), Tab("d", {2}), Tab("e", {1}), Tab("f", {1}), Tab("g", {1})},
       30, {"10%", "30%", "20%", "20%", "20%"}},
      {"no rows and rarities out of range", {Tab("a", {}), Tab("b", {0.0f}), Tab("c", {6.0f}), Tab("d", {4.0f})}, 30, {"", "", "", "100%", "-"}},
      {"no category row", {Tab("a", {5.0f}), Tab("b", {4.0f})}, 34, {"", "", "-", "-", "-"}},
      {"zero total", {Tab("a", {5.0f}), Tab("b", {4.0f})}, 31, {"0%", "0%", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    ui->ShowUI(c.tabs, c.atyType);
    EXPECT_EQ(Labels(*ui), c.labels) << c.name;
    EXPECT_EQ(ui->GetRatioList()[0].sprite->spriteName, c.tabs[0].tabName) << c.name;
  }
  clock.StepSeconds(0.5f);
  EXPECT_TRUE(ui->IsVisible());
  // Trailing zeros are dropped, so 1/8 reads "12.5" and not "12.50".
  EXPECT_EQ(RewardRatioUI::PercentText(1, 8), "12.5");
  EXPECT_EQ(RewardRatioUI::PercentText(1, 3), "33.33");
  EXPECT_EQ(RewardRatioUI::PercentText(2, 3), "66.67");
}

// The background grows by 150 for each further reward: 485 for one, 485 + 5 x 150 = 1235 for six.
// Eight rewards are cut to six. The case with one reward comes second on purpose, since it proves
// that the five widgets filled before are hidden again.
TEST_F(RewardTipsTest, ThePressTipShowsUpToSixRewardsOnABackgroundSizedToThem) {
  RewardPressUI* ui = RewardPressUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->ShowRewardItem({});
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(ui->IsVisible()) << "an empty list shows nothing";
  const RewardItem gold(eRewardItemType::eRTT_Gold, 0u, 5u, 0u);
  const struct {
    std::size_t count;
    std::int32_t width;
    std::size_t shown;
  } cases[] = {{8, 1235, 6}, {1, 485, 1}};
  for (const auto& c : cases) {
    ui->ShowRewardItem(std::vector<RewardItem>(c.count, gold));
    ASSERT_NE(ui->GetBgSprite(), nullptr);
    EXPECT_EQ(ui->GetBgSprite()->width(), c.width) << c.count;
    for (std::size_t i = 0; i < RewardPressUI::kWidgetCount; ++i) EXPECT_EQ(ui->GetWidget(i)->IsVisible(), i < c.shown) << c.count << " " << i;
  }
  clock.StepSeconds(0.5f);
  EXPECT_TRUE(ui->IsVisible());
}

// Going left shifts x by -350 and going right by +280, while above adds 45 to y and below takes
// off 230. So -500 becomes -220 and 400 becomes 170. The two axes are decided separately, as the
// last case shows. The first case passes z = 7 and expects 0.
TEST_F(RewardTipsTest, ThePressTipGoesRightNearTheLeftEdgeAndBelowNearTheTop) {
  RewardPressUI* ui = RewardPressUI::Instance();
  ui->ShowRewardItem({RewardItem(eRewardItemType::eRTT_Gold, 0u, 5u, 0u)});
  ui->GetBgSprite()->SetHeight(200);
  // Background 485 by 200, an item 90 wide: half is 50.
  const struct {
    engine::Vector3 at;
    engine::Vector3 placed;
  } cases[] = {
      {{0, 0, 7}, {-350, 45, 0}},       // left and above
      {{-500, 0, 0}, {-220, 45, 0}},    // -500 - 50 - 485 is below -960: right
      {{-425, 0, 0}, {-775, 45, 0}},    // exactly -960 stays left
      {{0, 400, 0}, {-350, 170, 0}},    // 400 + 50 + 200 is above 540: below
      {{-500, 400, 0}, {-220, 170, 0}},
  };
  for (const auto& c : cases) {
    ui->SetPoition(c.at, 90.0f);
    const engine::Vector3 p = ui->GetParentGO()->transform()->localPosition();
    EXPECT_EQ(p, c.placed) << c.at.x << "," << c.at.y;
  }
  // SetPosition takes the point as given, z included, with no shift for the item or the screen
  // edge.
  ui->SetPosition({12, 34, 5});
  EXPECT_EQ(ui->GetParentGO()->transform()->localPosition(), (engine::Vector3{12, 34, 5}));
}

}  // namespace
