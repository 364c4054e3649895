/*
 * Drives both popups through their public entry points and simulated input, with a small rule
 * table in place of the real one. The fixture registers the two screen classes and fills the
 * table, then each test steps the clock after an opening or closing before it reads visibility.
 * Texts are read back from the label controls by path, so the control lookup is covered along with
 * the logic.
 */
#include "mainui/hud/describe_ui.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"

namespace {

class PopupTest : public MainUITest {
 protected:
  PopupTest() {
    Register<DescribeUI>("DescribeUI");
    Register<SmallRuleUI>("SmallRuleUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    // Semicolons separate the paragraphs of the Description column, so row 27 yields three and row
    // 16 one. Row 28 exists but has no paragraph, which is a different case from a row that is
    // absent.
    ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
        "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n"
        "16\tTower\tClimb on\t-\t-\n"
        "27\tArena\tFive a day;Ranks settle;Rest well\t-\t-\n"
        "28\tEmpty\t\t-\t-\n",
        CommonRuleConfigMgr::Instance().config, "CommonRule");
  }
  static std::string Label(BaseUI* ui, const char* path) {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path)->text();
  }
};

TEST_F(PopupTest, TheRuleScreenJoinsParagraphsWithOneEmptyLineAndAMissingRowOpensNothing) {
  SmallRuleUI* rule = SmallRuleUI::Instance();
  ASSERT_NE(rule, nullptr);
  // 0 and 99 have no row, while 28 has a row with an empty description; both early exits of ShowUI
  // are reached.
  for (const std::uint32_t missing : {0u, 28u, 99u}) {
    rule->ShowUIByValue(missing);
    clock.StepSeconds(0.5f);
    EXPECT_FALSE(rule->IsVisible()) << missing;
  }
  const struct {
    eRuleUIType type;
    std::string text;
  } cases[] = {{eRuleUIType::RuneTower, "Climb on"}, {eRuleUIType::Arena, "Five a day\n\nRanks settle\n\nRest well"}};
  // Both passes use the same screen, so the second also shows that reopening replaces the earlier
  // text. One paragraph must give no separator, three must give exactly two.
  for (const auto& c : cases) {
    rule->ShowUI(c.type);
    clock.StepSeconds(0.5f);
    ASSERT_TRUE(rule->IsVisible());
    EXPECT_EQ(Label(rule, "ScrollView/DescLabel"), c.text);
    auto* spring = rule->GetParentGO()->transform()->Find("ScrollView")->gameObject()->GetComponent<engine::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->target, (engine::Vector3{0.0f, 260.0f, 0.0f}));
    EXPECT_EQ(spring->strength, 50.0f);
    // Closing through the button's own click event checks the handler that OnInitUICtrl attached,
    // not just SetVisible.
    EngineExtends::GetChildControl<engine::UIButton>(rule->GetParentGO(), "BgContainer/CloseButton")->onClick.Invoke();
    clock.StepSeconds(0.5f);
    EXPECT_FALSE(rule->IsVisible());
  }
}

TEST_F(PopupTest, APressShowsTheDescriptionWhereTheControlIsAndTheReleaseHidesIt) {
  engine::GameObject* control = engine::GameObject::Create("InfoButton");
  // A position away from the origin makes the later comparison fail if the popup is never moved to
  // the control.
  control->transform()->SetPosition({0.25f, -0.4f, 0.0f});
  auto* button = control->AddComponent<engine::UIButton>();
  DescribeUI::SetPressEvent(button, "Doubles the catch rate");
  engine::UIEventListener* listener = engine::UIEventListener::Get(control);
  // Nothing has asked for the screen in this test before the press, so the handler itself has to
  // fetch it.
  listener->onPress.Invoke(control, true);
  DescribeUI* describe = DescribeUI::Instance();
  ASSERT_NE(describe, nullptr);
  clock.StepSeconds(0.5f);
  ASSERT_TRUE(describe->IsVisible());
  EXPECT_EQ(Label(describe, "ScrollView/ContentLabel"), "Doubles the catch rate");
  const engine::Vector3 at = describe->GetParentGO()->transform()->position();
  EXPECT_NEAR(at.x, 0.25f, 1e-5f);
  EXPECT_NEAR(at.y, -0.4f, 1e-5f);
  // The release is delivered to the pressed control wherever the finger is by then.
  listener->onPress.Invoke(control, false);
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(describe->IsVisible());
  engine::Destroy(control);
}

}  // namespace
