/*
 * Checks two kinds of pet cell inside a real grid: one that names itself by sort key and one that
 * only wraps the icon. The fixture builds the scroll view, grid and cell template anew for each
 * test. Each test then adds cells through a UIGridTemplate, refreshes them with made-up records,
 * and reads the outcome from object names, labels and the ids collected by click handlers.
 */
#include "pet/ui/widgets/pet_grid_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/ui/widgets/pet_icon_widget_grid_item.h"
#include "pet/ui/widgets/pet_sort_key.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/widgets/ui_grid_template.h"

namespace {

using pet_widget_test::Pet;

class PetGridItemTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pet_widget_test::FillTables();
    // A grid in a clipped scroll view, the icon as its item template.
    engine::GameObject* view = engine::GameObject::Create("View");
    view->transform()->SetParent(uiRoot->transform(), false);
    view->AddComponent<engine::UIPanel>();
    view->AddComponent<engine::UIScrollView>();
    engine::GameObject* gridGO = engine::GameObject::Create("Grid");
    gridGO->transform()->SetParent(view->transform(), false);
    grid = gridGO->AddComponent<engine::UIGrid>();
    cellTemplate = pet_widget_test::Part("PetGridItem", view);
  }
  // Reads the names in the order of the grid's child list, so comparing the result checks the
  // sorting as well as the naming.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (engine::Transform* t : grid->GetChildList()) out.push_back(t->gameObject()->name());
    return out;
  }
  engine::UIGrid* grid = nullptr;
  engine::GameObject* cellTemplate = nullptr;
};

TEST_F(PetGridItemTest, CellsNameThemselvesBySortKeyAndTheGridOrdersThemAsNumbers) {
  UIGridTemplate<std::uint64_t, PetGridItem> cells(grid, cellTemplate, engine::UISorting::Custom);
  grid->onCustomSort = PetSortKey::NameLess;
  std::vector<std::uint64_t> clicks;
  const auto onClick = [&](PetGridItem* item) { clicks.push_back(item->GetPetInfo()->petobjid()); };
  // Under sort type 2 the expected names fit (100 - level) * 10000000 + (10 - star) * 100000 +
  // (100 - level). Pet 2 gives 90000000 + 700000 + 9 = 90700009. Pet 3 has more than ten stars, so
  // its star term is -200000 and its key 499800050 falls below pet 1's 500700050: at equal level
  // the higher star comes first.
  const struct {
    std::uint64_t id;
    std::uint32_t level, star;
  } pets[] = {{1, 50, 3}, {2, 91, 3}, {3, 50, 12}};
  for (const auto& p : pets) {
    PetGridItem* item = cells.Add(p.id, std::make_unique<PetGridItem>());
    item->Refresh(Pet(p.id, 1, p.level, p.star), PetContainerPos(ePCT_BagContainer, static_cast<std::uint32_t>(p.id)), nullptr,
                  p.id == 2, 2, onClick);
  }
  grid->Reposition();
  // By level: the level-91 pet first, though "90700009" sorts after "500700050" as text.
  EXPECT_EQ(Names(), (std::vector<std::string>{"90700009", "499800050", "500700050"}));
  EXPECT_TRUE(cells.GetValue(2)->IsSelected());
  EXPECT_FALSE(cells.GetValue(1)->IsSelected());
  EXPECT_EQ(cells.GetValue(3)->GetPetPos(), PetContainerPos(ePCT_BagContainer, 3));
  // Invoking the button directly runs the hook set in Init, so this covers the whole path from
  // button to handler.
  cells.GetValue(3)->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(clicks, (std::vector<std::uint64_t>{3}));

  // Under star and level sorting a name exceeds the plain one by the leading term.
  PetGridItem* item = cells.GetValue(1);
  // Refreshes the same cell with the same level 50, star 3 pet, so two results differ by the sort
  // type alone.
  const auto nameUnder = [&](std::int32_t type) {
    item->Refresh(Pet(1, 1, 50, 3), {}, nullptr, false, type, onClick);
    return std::stoll(item->GetGameObject()->name());
  };
  // Star 3 gives 10 - 3 = 7, so type 3 puts 70000000 on top of the plain 700050.
  EXPECT_EQ(nameUnder(3) - nameUnder(1), 7LL * 10000000);
  // Level 50 gives 100 - 50 = 50, which turns 700050 into 500700050, the name pet 1 had above.
  EXPECT_EQ(nameUnder(2) - nameUnder(1), 50LL * 10000000);
  // An unknown species keeps the values but not the look or the name.
  item->Refresh(Pet(9, 99, 1, 1), PetContainerPos(ePCT_TeamContainer, 6), nullptr, true, 1, onClick);
  EXPECT_EQ(item->GetPetPos(), PetContainerPos(ePCT_TeamContainer, 6));
  EXPECT_EQ(item->GetGameObject()->name(), "700050");
  // Selection was requested, but Refresh returned before SetSelect, so the mark keeps the false
  // from the earlier refreshes.
  EXPECT_FALSE(item->IsSelected());
}

TEST_F(PetGridItemTest, IconItemsCallBackWithTheirRecordAndClearToAnEmptyIcon) {
  UIGridTemplate<std::uint64_t, PetIconWidgetGridItem> icons(grid, cellTemplate, engine::UISorting::Alphabetic);
  std::vector<std::uint64_t> clicks;
  PetIconWidgetGridItem* item = icons.Add(
      1, std::make_unique<PetIconWidgetGridItem>(true, [&](PetIconWidget::PetInfoPtr p) { clicks.push_back(p ? p->petobjid() : 0); }));
  item->Refresh(Pet(4, 1, 20));
  EXPECT_EQ(item->GetPetIconWidget()->GetLvLabel()->text(), "Lv20");
  EXPECT_EQ(item->GetPetIconWidget()->GetBgSprite()->spriteName, "JLJM_PetBg_Empty");
  item->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Clearing the record leaves the button working: the next click hands over a null record, which
  // the callback logs as 0.
  item->RefreshCustom(nullptr, true, true);
  EXPECT_EQ(item->GetPetIconWidget()->GetLvLabel()->text(), "");
  item->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  item->RefreshCustom(Pet(5, 1), false, true);
  EXPECT_TRUE(EngineExtends::FindChildWithPath(item->GetGameObject(), "SelectedSprite") != nullptr);
  icons.Remove(1, false);
  // Pet 5 is absent because nothing was clicked after it was set; refreshing alone must not call
  // back.
  EXPECT_EQ(clicks, (std::vector<std::uint64_t>{4, 0}));
}

}  // namespace
