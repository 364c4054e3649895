/*
 * Tests the preview screen through real button clicks and listener events as well as direct
 * SelectTab calls. The fixture registers the preview and odds screens, replaces the conversion of
 * activity things with a simple gold one and adds one rune capsule row. Each test opens the screen
 * with generated tabs, steps the clock and then reads the state of the scene objects. Reopening
 * the same screen instance within a test is what exercises the reuse of buttons and rows.
 */
#include "mainui/reward/reward_preview_ui.h"

#include <gtest/gtest.h>

#include "config/tables/rune_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "proto/readers/evolved_trail_reward.h"

namespace {

class RewardPreviewTest : public MainUITest {
 protected:
  RewardPreviewTest() {
    Register<RewardPreviewUI>("RewardPreviewUI");
    Register<RewardRatioUI>("RewardRatioUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    // Thing code 1 is gold of thingParam1 here; the activity layer owns the real table.
    EvolvedTrailRewardRoute::Instance().activityThingRewards = [](const auto& things) {
      std::vector<RewardItem> out;
      for (const auto& t : things) out.emplace_back(eRewardItemType::eRTT_Gold, 0u, t.thingparam1(), 0u);
      return out;
    };
    auto capsule = std::make_shared<RuneCapsuleConfig>();
    capsule->ID = 77;
    capsule->RuneStar = 3;
    // Id 77 matches the thingparam1 of every tab's first row, so that row can be shown as a
    // capsule or as 77 gold, depending on the activity type.
    RuneCapsuleConfigMgr::Instance().config.Add(77u, capsule);
    ui = RewardPreviewUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    // The route is a singleton, so the replaced converter would otherwise remain set for later
    // tests.
    EvolvedTrailRewardRoute::Instance().activityThingRewards = nullptr;
    MainUITest::TearDown();
  }
  static std::vector<RewardPreviewUIData> Tabs(std::size_t count, std::size_t rows = 1) {
    std::vector<RewardPreviewUIData> tabs(count);
    for (std::size_t i = 0; i < count; ++i) {
      tabs[i].tabName = "Tab" + std::to_string(i);
      tabs[i].titleName = "Title" + std::to_string(i);
      // The first tab has no title picture and the others do, so switching between them checks
      // both hiding and showing.
      tabs[i].titleSpriteName = i == 0 ? "" : "title_pic";
      for (std::size_t r = 0; r < rows; ++r) {
        auto& thing = *tabs[i].rewardItems.emplace_back().add_atythingrwditem();
        thing.set_atythingrwdtype(1);
        // Row 0 refers to capsule 77; further rows use 5, for which this fixture adds no capsule.
        thing.set_thingparam1(r == 0 ? 77u : 5u);
      }
    }
    return tabs;
  }
  void Open(std::int32_t type, const std::vector<RewardPreviewUIData>& tabs) {
    ui->Show(type, tabs);
    // Steps half a second so the opening can finish before visibility is checked. A failed
    // assertion here returns from this helper only, not from the calling test.
    clock.StepSeconds(0.5f);
    ASSERT_TRUE(ui->IsVisible());
  }
  void Close() {
    ui->SetVisible(false, false);
    clock.StepSeconds(0.5f);
  }
  // Per button: "-" hidden, "off" disabled (the selected one), "on" enabled.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> out;
    for (const auto& b : ui->GetTabContainer()->GetButtons()) {
      out.push_back(!b->GetGameObject()->activeSelf() ? "-" : b->GetButton()->isEnabled() ? "on" : "off");
    }
    return out;
  }
  engine::GameObject* Find(const char* path) const { return ui->GetParentGO()->transform()->Find(path)->gameObject(); }

  RewardPreviewUI* ui = nullptr;
};

using V = std::vector<std::string>;

TEST_F(RewardPreviewTest, EveryOpeningSelectsTheFirstTabAndAShorterListHidesTheSpareButtons) {
  Open(30, Tabs(5));
  // Moving away from the first tab before closing matters: otherwise the reopening below could not
  // tell a reset selection from a remembered one.
  ui->SelectTab(2);
  EXPECT_EQ(Buttons(), (V{"on", "on", "off", "on", "on"}));
  ui->SelectTab(5);  // past the end: nothing changes
  EXPECT_EQ(Buttons(), (V{"on", "on", "off", "on", "on"}));
  Close();
  Open(30, Tabs(3));
  EXPECT_EQ(Buttons(), (V{"off", "on", "on", "-", "-"}));
  // A click on a tab moves the selection in all three parts.
  ui->GetTabContainer()->GetButtons()[1]->GetButton()->onClick.Invoke();
  EXPECT_EQ(Buttons(), (V{"on", "off", "on", "-", "-"}));
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "TopContainer/TitleBar/Type/TypeLabel")->text(), "Title1");
  EXPECT_TRUE(Find("TopContainer/TitleBar/Type/TypeSprite")->activeSelf());
  ui->SelectTab(0);
  EXPECT_FALSE(Find("TopContainer/TitleBar/Type/TypeSprite")->activeSelf()) << "an empty picture name shows none";
  // An empty list keeps the content shown.
  ui->Show(30, {});
  EXPECT_EQ(ui->GetActivityType(), 30);
}

TEST_F(RewardPreviewTest, ActivityTypeZeroShowsCaptionsAndNoOddsButton) {
  const struct {
    std::int32_t type;
    bool pictures;
  } cases[] = {{0, false}, {31, true}};
  // Both cases reuse the same button, so the second also proves that it switches from caption to
  // picture.
  for (const auto& c : cases) {
    Open(c.type, Tabs(2));
    engine::GameObject* tab = ui->GetTabContainer()->GetButtons()[0]->GetGameObject();
    EXPECT_EQ(tab->transform()->Find("Sprite")->gameObject()->activeSelf(), c.pictures) << c.type;
    EXPECT_EQ(tab->transform()->Find("Label")->gameObject()->activeSelf(), !c.pictures) << c.type;
    EXPECT_EQ(Find("TopContainer/TitleBar/RatioCheck")->activeSelf(), c.type != 0) << c.type;
    if (c.pictures) {
      engine::GameObject* check = Find("TopContainer/TitleBar/RatioCheck");
      engine::UIEventListener::Get(check)->onClick.Invoke(check);
      clock.StepSeconds(0.5f);
      EXPECT_TRUE(RewardRatioUI::Instance()->IsVisible()) << "the odds of the whole list";
    }
    Close();
  }
}

TEST_F(RewardPreviewTest, RuneEggRowsShowAsRunesAndOtherRowsAsTheirFirstReward) {
  Open(33, Tabs(1, 2));
  // The reference stays usable after the screen is closed and reopened, because the body container
  // and its widget list are kept.
  const auto& rows = ui->GetBodyContainer()->GetWidgets();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[0]->GetRuneButton(), nullptr);
  EXPECT_TRUE(rows[0]->GetRuneButton()->activeSelf());
  Close();
  // Reopening with an ordinary type and one row makes widget 0 change from rune to reward and
  // leaves widget 1 spare.
  Open(30, Tabs(1, 1));
  EXPECT_TRUE(rows[0]->IsVisible());
  ASSERT_TRUE(rows[0]->GetRewardItem().has_value());
  EXPECT_EQ(rows[0]->GetRewardItem()->number, 77u);
  EXPECT_FALSE(rows[1]->IsVisible()) << "the spare row is hidden and kept";
}

}  // namespace
