/*
 * Drives the filter pop-up through its real buttons and checks what lands in the caller's lists,
 * then checks the badge grid on its own. A click goes through the engine button's event, so the
 * path from button to handler to list is covered. The pop-up and the fixture hold the same lists
 * through shared pointers, so an edit shows up in the test at once, with no reading back. The last
 * test opens no pop-up: it builds a grid container from its layout part and reads the order of its
 * cells.
 */
#include "pet/ui/pet_attr_classify_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/pet_attr_grid_container.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using Attrs = std::vector<ePetAttributeType>;
using Ranks = std::vector<ePetRank>;

class PetAttrClassifyUITest : public DialogTest {
 protected:
  // The fixture's members are initialised before this runs, so Instance() has to hand out the
  // pop-up before the screens are registered.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    // Each row is key, tab, text: the first names type 3 on the pop-up's badge, the second gives
    // the grid's short name for type 10.
    Messages("AttributeNameType_3\tFlying\nSingleAttributeNameType_10\tFIR\n");
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  static void Click(PetAttrClassifyOptionButton* button) {
    ASSERT_NE(button, nullptr);
    button->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  static std::vector<int> Numbers(const auto& list) {
    std::vector<int> out;
    for (auto v : list) out.push_back(static_cast<int>(v));
    return out;
  }
  // The check state of each button of a group, first button first.
  static std::string Checks(PetAttrClassifyUI* ui, bool ranks) {
    std::string out;
    const std::size_t n = ranks ? PetAttrClassifyUI::kRankCount : PetAttrClassifyUI::kAttrCount;
    // The getters count from 1, so the loop does too; an index of 0 would wrap round in _i - 1 and
    // make at() throw.
    for (std::size_t i = 1; i <= n; ++i) out += (ranks ? ui->GetRankOption(i) : ui->GetAttrOption(i))->Checked() ? 'x' : '.';
    return out;
  }

  PetAttrClassifyUI* ui = PetAttrClassifyUI::Instance();
  std::shared_ptr<Attrs> attrs = std::make_shared<Attrs>(PetAttrClassifyUI::GetAllPetAttributeTypes());
  std::shared_ptr<Ranks> ranks = std::make_shared<Ranks>(PetAttrClassifyUI::GetAllPetRanks());
  int confirmed = 0;
};

TEST_F(PetAttrClassifyUITest, FullListsCheckEveryButtonAndSelectAll) {
  ui->Show(attrs, ranks, [this] { ++confirmed; });
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Checks(ui, false), std::string(18, 'x'));
  EXPECT_EQ(Checks(ui, true), "xxxxx");
  EXPECT_TRUE(ui->GetAllCheckAttrOptionButton()->Checked());
  EXPECT_TRUE(ui->GetAllCheckRankOptionButton()->Checked());
  // The badges were filled once at set-up.
  engine::GameObject* root = ui->GetParentGO();
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(root, "CenterContainer/AttrSprite3")->spriteName, "PetAttr3");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(root, "CenterContainer/AttrSprite3/NameLabel")->text(), "Flying");
}

TEST_F(PetAttrClassifyUITest, ClicksEditTheCallersListsInPlace) {
  *ranks = {};
  // Full types with empty ranks let one opening cover both start states of the select-all buttons.
  ui->Show(attrs, ranks, [this] { ++confirmed; });
  EXPECT_EQ(Checks(ui, true), ".....");
  EXPECT_FALSE(ui->GetAllCheckRankOptionButton()->Checked());

  // Unchecking a type drops it and the select-all; checking it again appends it at the end.
  Click(ui->GetAttrOption(3));
  EXPECT_FALSE(ui->GetAllCheckAttrOptionButton()->Checked());
  EXPECT_EQ(attrs->size(), 17u);
  Click(ui->GetAttrOption(3));
  EXPECT_TRUE(ui->GetAllCheckAttrOptionButton()->Checked());
  // Checking again appends instead of restoring the old place, so the types now run 1, 2, 4 to 18,
  // 3.
  EXPECT_EQ(Numbers(*attrs).back(), 3);
  EXPECT_EQ(attrs->size(), 18u);

  // The first rank button is the orange rank, the fifth the white one.
  const struct {
    // Button and rank number run in opposite directions and add up to 6: button 1 is rank 5,
    // button 2 is rank 4. The rows build on each other, so their order matters; the last one
    // clicks button 1 again, which takes 5 from the front and leaves 1, 4, 3, 2.
    std::size_t button;
    std::vector<int> after;
    bool all;
  } clicks[] = {
      {1, {5}, false}, {5, {5, 1}, false}, {2, {5, 1, 4}, false}, {3, {5, 1, 4, 3}, false},
      {4, {5, 1, 4, 3, 2}, true}, {1, {1, 4, 3, 2}, false},
  };
  for (const auto& c : clicks) {
    Click(ui->GetRankOption(c.button));
    EXPECT_EQ(Numbers(*ranks), c.after) << "after button " << c.button;
    EXPECT_EQ(ui->GetAllCheckRankOptionButton()->Checked(), c.all) << "after button " << c.button;
  }

  // Select-all on refills in ascending order, off empties and unchecks the group.
  Click(ui->GetAllCheckRankOptionButton());
  // The list held 1, 4, 3, 2 before this click, so it is replaced as a whole; merely appending the
  // missing 5 would leave it unsorted.
  EXPECT_EQ(Numbers(*ranks), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Checks(ui, true), "xxxxx");
  Click(ui->GetAllCheckRankOptionButton());
  EXPECT_TRUE(ranks->empty());
  EXPECT_EQ(Checks(ui, true), ".....");
  Click(ui->GetAllCheckAttrOptionButton());
  EXPECT_TRUE(attrs->empty());
  EXPECT_EQ(Checks(ui, false), std::string(18, '.'));
  EXPECT_EQ(confirmed, 0);  // lists change at every click; confirming only calls back

  engine::GameObject* next = EngineExtends::FindChildWithPath(ui->GetParentGO(), "BlackMasking/NextButton");
  ASSERT_NE(next, nullptr);
  next->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(confirmed, 1);
  // The callback has already run inside the click, while closing takes a few frames.
  for (int i = 0; i < 5; ++i) clock.Step();
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(PetAttrClassifyUITest, ShowingAgainMirrorsTheNewListsAndAnAbsentListDoesNotOpen) {
  ui->Show(nullptr, ranks, nullptr);
  EXPECT_FALSE(ui->IsVisible());
  auto some = std::make_shared<Attrs>(Attrs{ePetAttributeType::ePAT_Fire, ePetAttributeType::ePAT_Normal});
  auto white = std::make_shared<Ranks>(Ranks{ePetRank::ePR_White});
  ui->Show(some, white, nullptr);
  ASSERT_TRUE(ui->IsVisible());
  // Types 1 and 10 are checked although the list names 10 first: a button's place follows the type
  // number, not the list order.
  EXPECT_EQ(Checks(ui, false), "x........x........");
  EXPECT_EQ(Checks(ui, true), "....x");
  EXPECT_FALSE(ui->GetAllCheckAttrOptionButton()->Checked());
  Click(ui->GetRankOption(5));
  EXPECT_TRUE(white->empty());
  EXPECT_EQ(ranks->size(), 5u);  // the earlier caller's list is no longer edited
}

TEST_F(PetAttrClassifyUITest, AttributeGridSortsItsCellsByNumber) {
  PetAttrGridContainer grid(PetAttrPanel::InstantiatePart("PetAttrGridContainer", uiRoot));
  ASSERT_NE(grid.GetPetAttrGrid(), nullptr);
  // Reads the cell names in the order in which the grid lays them out.
  const auto order = [&] {
    std::vector<std::string> names;
    for (engine::Transform* t : grid.GetPetAttrGrid()->GetUIGrid()->GetChildList()) names.push_back(t->gameObject()->name());
    return names;
  };
  const Attrs weekday{ePetAttributeType::ePAT_Fairy, ePetAttributeType::ePAT_Fire, ePetAttributeType::ePAT_Fighting};
  grid.Refresh(&weekday, engine::Vector3(0, 0, 0), engine::Vector2(0, 0));
  // The types went in as 18, 10, 2. Without the zero padding a sort by name would put "10" and
  // "18" before "2".
  EXPECT_EQ(order(), (std::vector<std::string>{"002", "010", "018"}));
  PetAttrGridItemWidget* fire = grid.GetPetAttrGrid()->GetValue(ePetAttributeType::ePAT_Fire);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->GetPetAttrSprite()->spriteName, "Pet10");
  EXPECT_EQ(fire->GetPetAttrLabel()->text(), "FIR");

  const Attrs other{ePetAttributeType::ePAT_Fire, ePetAttributeType::ePAT_Water};
  grid.Refresh(&other, engine::Vector3(0, 0, 0), engine::Vector2(0, 0));
  // The cell of type 10 survives, 2 and 18 go and 11 is added.
  EXPECT_EQ(order(), (std::vector<std::string>{"010", "011"}));
  const Attrs none;
  grid.Refresh(&none, engine::Vector3(0, 0, 0), engine::Vector2(0, 0));
  grid.Refresh(nullptr, engine::Vector3(0, 0, 0), engine::Vector2(0, 0));
  // Neither the empty nor the null list cleared the cells of the refresh before.
  EXPECT_EQ(order(), (std::vector<std::string>{"010", "011"}));
}

}  // namespace
