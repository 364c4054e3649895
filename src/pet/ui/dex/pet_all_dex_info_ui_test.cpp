/*
 * Drives the all-dex pages through their buttons and reads back the page number, label, cells and
 * visibility. Each test fills the species table before it calls ShowUI, because the page count is
 * worked out at that call. Settle steps the clock between a change of screen and the checks that
 * follow it.
 */
#include "pet/ui/dex/pet_all_dex_info_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/dex/pet_dex_left_container.h"
#include "pet/ui/dex/pet_dex_screens.h"
#include "pet/ui/dex/pet_dex_test_support.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using C = pet_config_test::Cells;

class PetAllDexInfoUITest : public DialogTest {
 protected:
  void SetUp() override {
    // Both sets of screens are registered before the Instance call below asks for one.
    RegisterPetScreens(UIMgr::Instance());
    RegisterPetDexScreens(UIMgr::Instance());
    DialogTest::SetUp();
    clock.Step(0.01f);
    PetDexMgr::Instance().Init();
    ui = PetAllDexInfoUI::Instance();
  }
  void TearDown() override {
    PetDexMgr::Instance().Release();
    DialogTest::TearDown();
  }
  // Rows 1..n, each its own dex number.
  static void FillCount(int n) {
    std::vector<C> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(C{{"ID", std::to_string(i)}, {"PetDex", std::to_string(i)}});
    pet_dex_test::FillRows(rows);
  }
  static std::shared_ptr<const PetConfig> Row(std::int32_t id) { return PetConfigMgr::Instance().GetSharedConfig(id); }
  std::string PageText() const {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "PageLabel")->text();
  }
  // The page's shown icons in grid order (by cell name).
  std::vector<PetAllDexGridItem*> Icons() const {
    // Keys follow the dex order but the grid is laid out by cell name, so the cells are sorted by
    // name here before a test counts positions.
    std::vector<PetAllDexGridItem*> icons = ui->GetGrid()->GetValues();
    std::sort(icons.begin(), icons.end(), [](PetAllDexGridItem* a, PetAllDexGridItem* b) {
      return engine::UICompareByName(a->GetGameObject()->transform(), b->GetGameObject()->transform());
    });
    return icons;
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
  void Click(const std::string& path) const {
    EngineExtends::FindChildWithPath(ui->GetParentGO(), path)->GetComponent<engine::UIButton>()->onClick.Invoke();
  }

  PetAllDexInfoUI* ui = nullptr;
};

TEST_F(PetAllDexInfoUITest, PagesOf45CoverTheWholeDexAndStopAtBothEnds) {
  const struct {
    // 812 rows fill 18 pages of 45, which is 810, and leave 2 for page 19; 45 fit exactly on one
    // page; 46 put a single species on a second.
    int rows, pages, last;
  } cases[] = {{812, 19, 2}, {45, 1, 45}, {46, 2, 1}};
  for (const auto& c : cases) {
    FillCount(c.rows);
    ui->ShowUI(Row(1));
    EXPECT_EQ(ui->GetPageTotal(), c.pages) << c.rows;
    EXPECT_EQ(PageText(), "1/" + std::to_string(c.pages));
    Click("LeftButton");
    EXPECT_EQ(ui->GetPageIndex(), 1);
    for (int p = 1; p < c.pages; ++p) Click("RightButton");
    // The loop has already reached the last page; this extra click must leave the index there.
    Click("RightButton");
    EXPECT_EQ(ui->GetPageIndex(), c.pages) << c.rows;
    EXPECT_EQ(ui->GetGrid()->GetCount(), c.last) << c.rows;
  }
}

TEST_F(PetAllDexInfoUITest, APageShowsItsIconsByIdAndOpensOnPageOneWithoutASelectionElsewhere) {
  // In dex order 700 (dex 5) comes before 30 (dex 6); the page shows 30 first.
  std::vector<C> rows{C{{"ID", "700"}, {"PetDex", "5"}}, C{{"ID", "30"}, {"PetDex", "6"}, {"Name", "Dewlet"}}};
  // With 700 and 30 ahead of these, page one ends at 1043 and the 102 rows make three pages. Row
  // 1095 has index 96, on the page that covers 90 to 101.
  for (int i = 1; i <= 100; ++i) rows.push_back(C{{"ID", std::to_string(1000 + i)}, {"PetDex", std::to_string(100 + i)}});
  pet_dex_test::FillRows(rows);
  pet_dex_test::Sync({{30, false}});
  ui->ShowUI(Row(1095));  // on page 3
  EXPECT_EQ(ui->GetPageIndex(), 1);
  const std::vector<PetAllDexGridItem*> icons = Icons();
  ASSERT_EQ(icons.size(), 45u);
  EXPECT_EQ(icons[0]->GetPetCfg()->ID, 30);
  EXPECT_EQ(icons[0]->GetGameObject()->name(), "100030");
  EXPECT_EQ(icons[1]->GetPetCfg()->ID, 700);
  // Only 30 was synced, so 700 stands for a species never met.
  EXPECT_FALSE(icons[0]->IsGray());
  EXPECT_TRUE(icons[1]->IsGray());
  EXPECT_TRUE(std::none_of(icons.begin(), icons.end(), [](PetAllDexGridItem* i) { return i->IsSelected(); }));
  ui->ShowUI(Row(700));
  // 700 is on page one and sorts after 30 by name, hence position 1 here although it is first in
  // the dex order.
  EXPECT_TRUE(Icons()[1]->IsSelected());
  Settle();

  // An icon hides the pages and opens the dex on its species.
  EngineExtends::FindChildWithPath(Icons()[0]->GetGameObject(), "Container/PetDexButton")
      ->GetComponent<engine::UIButton>()
      ->onClick.Invoke();
  Settle();
  EXPECT_FALSE(ui->IsVisible());
  PetDexInfoUI* dex = PetDexInfoUI::Instance();
  ASSERT_TRUE(dex->IsVisible());
  EXPECT_EQ(dex->GetLeftContainer()->GetPetCfg()->ID, 30);
  dex->SetVisible(false, false);
}

TEST_F(PetAllDexInfoUITest, NoSpeciesOpensNothing) {
  FillCount(3);
  // The table has rows, so it is the null species alone that must keep the pages closed.
  ui->ShowUI(nullptr);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
