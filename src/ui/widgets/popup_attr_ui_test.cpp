/*
 * Checks the type chart pop-up against an 18 by 18 table that SetUp writes as text and loads into
 * AttributeConfigMgr, so the expected sprites follow from the rows built there. The pop-up tests
 * open it with ShowUI, switch the attribute through the buttons' click events and read back which
 * slots the attack and guard containers show. Their expectations lean on rows 1, 2 and 13, the
 * rows that hold factors other than 1. The last test feeds a bare PopupAttrInfoContainer directly
 * and needs neither the pop-up nor the table.
 */
#include "ui/widgets/popup_attr_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/character_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/widgets/widget_template_components.h"

namespace {

// Rows of the type chart: every factor 1 except the ones given as (defender, factor).
std::string Row(std::uint32_t attacker, const std::vector<std::pair<std::uint32_t, const char*>>& factors) {
  std::string line = std::to_string(attacker);
  for (std::uint32_t d = 1; d <= 18; ++d) {
    const char* f = "1";
    for (const auto& [defender, value] : factors) {
      // The search runs on after a match, so a defender given twice takes the later factor.
      if (defender == d) f = value;
    }
    line += std::string("\t") + f;
  }
  return line + "\n";
}

// Each test starts with the same chart in place, so a changed row here shifts the expected names
// in all the pop-up tests.
class PopupAttrUITest : public DialogTest {
 protected:
  void SetUp() override {
    // Known by name before the start-up lists ask for it, as the client registers it.
    RegisterWidgetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    // Two header lines come first; the second names the columns ID and 1 to 18, tab-separated in
    // the same order in which Row writes its factors.
    std::string table = "n\nID";
    for (int i = 1; i <= 18; ++i) table += "\t" + std::to_string(i);
    table += "\n";
    for (std::uint32_t a = 1; a <= 18; ++a) {
      if (a == 1) {
        // Attribute 1 doubles nothing, which lets the tests see an empty 2X group on the attack
        // side.
        table += Row(a, {{6, "0.5"}, {8, "0"}, {9, "0.5"}});
      } else if (a == 2) {
        // With row 13 this makes two attackers that hit attribute 1 for double, so the guard side
        // has an order to check.
        table += Row(a, {{1, "2"}});
      } else if (a == 13) {
        // More double-damage targets than a group has slots.
        std::vector<std::pair<std::uint32_t, const char*>> f;
        for (std::uint32_t d = 1; d <= 12; ++d) f.emplace_back(d, "2");
        table += Row(a, f);
      } else {
        table += Row(a, {});
      }
    }
    ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(table, AttributeConfigMgr::Instance().config, "Attribute");
  }

  // Sprite names of the visible slots in slot order. Hidden slots are skipped, so a group that
  // shows nothing gives an empty list.
  static std::vector<std::string> Shown(const std::vector<std::unique_ptr<PetAttrWidget>>& slots) {
    std::vector<std::string> out;
    for (const auto& s : slots) {
      if (s->IsVisible()) out.push_back(s->GetBackSprite()->spriteName);
    }
    return out;
  }
  // Fires the button's click event directly. A failed ASSERT here leaves only this helper, and the
  // calling test runs on.
  static void ClickAttr(int n) {
    engine::GameObject* go = engine::UIDriver::Find("UI Root/PopupAttrUI/LeftContainer/AttrButton" + std::to_string(n));
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
};

// Opens on attribute 1 by default. Attacking reads row 1: 0.5 against 6 and 9, 0 against 8.
// Defending reads column 1 down the rows: only rows 2 and 13 hold a 2 there and no row holds a
// 0.5.
TEST_F(PopupAttrUITest, ShowsWhatTheAttributeHitsAndWhatHitsIt) {
  PopupAttrUI* ui = PopupAttrUI::Instance();
  ui->ShowUI();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetAttrWidget()->GetBackSprite()->spriteName, "PetAttr1");
  PopupAttrInfoContainer* attack = ui->GetAttackContainer();
  EXPECT_EQ(Shown(attack->GetWidgetHalfX()), (std::vector<std::string>{"PetAttr6", "PetAttr9"}));
  EXPECT_EQ(Shown(attack->GetWidget0X()), (std::vector<std::string>{"PetAttr8"}));
  EXPECT_TRUE(Shown(attack->GetWidget2X()).empty());
  PopupAttrInfoContainer* guard = ui->GetGuardContainer();
  EXPECT_EQ(Shown(guard->GetWidget2X()), (std::vector<std::string>{"PetAttr2", "PetAttr13"}));
  EXPECT_TRUE(Shown(guard->GetWidgetHalfX()).empty());
  EXPECT_TRUE(ui->GetTabContainer()->GetWidget(ePetAttributeType::ePAT_Normal)->IsSelected());
  EXPECT_FALSE(ui->GetTabContainer()->GetWidget(ePetAttributeType::ePAT_Fighting)->IsSelected());
}

// Row 13 doubles defenders 1 to 12, one more than the 11 slots, so the list ends at PetAttr11 and
// the twelfth is dropped.
TEST_F(PopupAttrUITest, AGroupKeepsToItsSlotsAndSurplusSlotsHideOnTheNextChoice) {
  PopupAttrUI* ui = PopupAttrUI::Instance();
  ui->ShowUI();
  ClickAttr(13);
  EXPECT_EQ(ui->GetCurrentType(), ePetAttributeType::ePAT_Electric);
  const std::vector<std::string> shown = Shown(ui->GetAttackContainer()->GetWidget2X());
  ASSERT_EQ(shown.size(), PopupAttrInfoContainer::kSlotCount);
  EXPECT_EQ(shown.front(), "PetAttr1");
  EXPECT_EQ(shown.back(), "PetAttr11");
  EXPECT_TRUE(ui->GetTabContainer()->GetWidget(ePetAttributeType::ePAT_Electric)->IsSelected());
  EXPECT_FALSE(ui->GetTabContainer()->GetWidget(ePetAttributeType::ePAT_Normal)->IsSelected());

  // Row 1 has no doubles, so the 11 slots filled a moment ago must all go dark, while the half
  // group fills with 6 and 9.
  ClickAttr(1);
  EXPECT_TRUE(Shown(ui->GetAttackContainer()->GetWidget2X()).empty());
  EXPECT_EQ(Shown(ui->GetAttackContainer()->GetWidgetHalfX()).size(), 2u);
}

TEST_F(PopupAttrUITest, ReopeningKeepsTheLastChoiceUnlessShowUIIsCalled) {
  PopupAttrUI* ui = PopupAttrUI::Instance();
  ui->ShowUI(ePetAttributeType::ePAT_Fighting);
  ASSERT_TRUE(ui->IsVisible());
  clock.StepFrames(20);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PopupAttrUI/BgContainer/BlurButton"));
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
  // Shown again without ShowUI, so no attribute is passed and the earlier choice, 2, must still be
  // on display.
  ui->SetVisible(true, false);
  EXPECT_EQ(ui->GetAttrWidget()->GetBackSprite()->spriteName, "PetAttr2");
  // A call without an argument means attribute 1, not the current choice.
  ui->ShowUI();
  EXPECT_EQ(ui->GetCurrentType(), ePetAttributeType::ePAT_Normal);
  EXPECT_EQ(ui->GetAttrWidget()->GetBackSprite()->spriteName, "PetAttr1");
}

// Of the six factors only 2, 0.5 and 0 have a group. 1, 0.25 and 1.5 must land in none, so each
// group shows exactly one slot.
TEST(PopupAttrInfoContainerTest, OnlyDoubleHalfAndNoDamageAreListed) {
  engine::GameObject* column = engine::GameObject::Create("Column");
  // Builds the child tree the container looks up: three grids with eleven numbered sprites each.
  for (const char* grid : {"Grid2X", "GridHalfX", "Grid0X"}) {
    engine::GameObject* g = engine::GameObject::Create(grid, column);
    for (int i = 1; i <= 11; ++i) {
      engine::GameObject::Create("AttrSprite" + std::to_string(i), g)->AddComponent<engine::UISprite>();
    }
  }
  PopupAttrInfoContainer info(column);
  using T = ePetAttributeType;
  info.Refresh({{T::ePAT_Fire, 1.0f},
                {T::ePAT_Water, 2.0f},
                {T::ePAT_Grass, 0.25f},
                {T::ePAT_Ice, 0.5f},
                {T::ePAT_Ghost, 0.0f},
                {T::ePAT_Rock, 1.5f}});
  auto visible = [](const std::vector<std::unique_ptr<PetAttrWidget>>& slots) {
    int n = 0;
    for (const auto& s : slots) n += s->IsVisible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(visible(info.GetWidget2X()), 1);
  EXPECT_EQ(visible(info.GetWidgetHalfX()), 1);
  EXPECT_EQ(visible(info.GetWidget0X()), 1);
  // The one doubled entry, Water, must take the first slot; its sprite number 11 is the
  // attribute's own value.
  EXPECT_EQ(info.GetWidget2X()[0]->GetBackSprite()->spriteName, "PetAttr11");
  EXPECT_EQ(info.GetWidget0X()[0]->GetBackSprite()->spriteName, "PetAttr8");
}

}  // namespace
