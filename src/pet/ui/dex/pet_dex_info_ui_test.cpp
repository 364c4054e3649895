/*
 * Opens the dex screen over a small species table and reads the results back from its widgets by
 * path, so the list, the species panel and the hints are checked together. The fixture registers
 * the screens, fills the tables and gives the player's dex two records; a test then shows a row,
 * clicks or calls the containers, and compares. The clock is stepped between a list rebuild and
 * reading its cells. A closed screen rebuilds its list and an open one need not, so the first
 * ShowUI of a test can end on another row than a later call with the same argument.
 */
#include "pet/ui/dex/pet_dex_info_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/pet_ports.h"
#include "pet/ui/dex/pet_dex_generation_fliter_ui.h"
#include "pet/ui/dex/pet_dex_left_container.h"
#include "pet/ui/dex/pet_dex_pet_form_container.h"
#include "pet/ui/dex/pet_dex_right_container.h"
#include "pet/ui/dex/pet_dex_screens.h"
#include "pet/ui/dex/pet_dex_test_support.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "world/map/map_test_support.h"

namespace {

using C = pet_config_test::Cells;

// Takes the place of the hint display and keeps the texts in order, so back() is the latest one.
// The position is ignored.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// Generation 1: dex 1, 2, the form group of dex 3 (ids 3 and 503) and dex 7; generation 2: dex
// 1000 alone; generation 3 has no species.
void FillSpecies() {
  // Six rows make five dex entries, because 3 and 503 share number 3. Ids and dex numbers part
  // ways from id 4 on (dex 7 and dex 1000), so mixing up the two shows in the results. Rillfin has
  // no Height cell, and its expected 1.5m comes from the table's default.
  pet_dex_test::FillRows({
      C{{"ID", "1"}, {"PetDex", "1"}, {"Name", "Cinderpup"}, {"Type", "ePAT_Fire;ePAT_Flying"}, {"Height", "0.7"},
        {"Weight", "12"}, {"PetDexIntro", "A warm pup."}, {"JLType", "Ember"}},
      C{{"ID", "2"}, {"PetDex", "2"}, {"Name", "Rillfin"}, {"Type", "ePAT_Water"}, {"Weight", "6.94"}},
      C{{"ID", "3"}, {"PetDex", "3"}, {"Name", "Mossling (Leaf)  "}, {"SurgeID", "503"}},
      C{{"ID", "503"}, {"PetDex", "3"}, {"Name", "Mossling (Surge)"}, {"IsSurge", "1"}},
      C{{"ID", "4"}, {"PetDex", "7"}, {"Name", "Pebblet"}},
      C{{"ID", "5"}, {"PetDex", "1000"}, {"Name", "Thornox"}, {"Generation", "2"}},
  });
}

// Brings up the dialog fixture with the dex screens and tables added. The helpers address widgets
// by their path below the screen's root object, so renaming an object in the layout breaks the
// tests that name it.
class PetDexInfoUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    RegisterPetDexScreens(UIMgr::Instance());
    DialogTest::SetUp();
    clock.Step(0.01f);
    FillSpecies();
    // The numbers in the AttributeNameType keys are the attribute values, the same ones that end
    // the sprite names PetAttr3 and PetAttr10. The {0} is filled with the searched name.
    Messages("PetDexRightContainer_0\tNo pet is called {0}\nPetDexLeftContainer_0\tNo surge\n"
             "AttributeNameType_3\tFlying\nAttributeNameType_10\tFire\n");
    PetPorts::Instance().hints = hints;
    PetDexMgr::Instance().Init();
    // Pairs of species id and caught flag: 1 is caught, 2 is met but not caught, and the others
    // have no record. These are the three states the panel tells apart.
    pet_dex_test::Sync({{1, true}, {2, false}});
    ui = PetDexInfoUI::Instance();
  }
  void TearDown() override {
    // An open screen is closed first, while the dex manager it reads from is still initialized.
    if (ui->IsVisible()) ui->SetVisible(false, false);
    PetDexMgr::Instance().Release();
    DialogTest::TearDown();
  }
  static std::shared_ptr<const PetConfig> Row(std::int32_t id) { return PetConfigMgr::Instance().GetSharedConfig(id); }
  engine::GameObject* Child(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  std::string Text(const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return label != nullptr ? label->text() : "<none>";
  }
  // Reads the object's own active flag and not those of its parents: a child of a hidden panel can
  // still count as shown. A missing object counts as hidden.
  bool Shown(const std::string& path) const {
    engine::GameObject* go = Child(path);
    return go != nullptr && go->activeSelf();
  }
  // The list's cells in grid order: number and name.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    engine::Transform* grid = Child("RightContainer/ScrollView/Grid")->transform();
    std::vector<engine::Transform*> children;
    for (std::int32_t i = 0; i < grid->childCount(); ++i) {
      engine::Transform* c = grid->GetChild(i);
      if (c->gameObject()->activeSelf()) children.push_back(c);
    }
    // Child order need not be display order, so the cells are sorted with the name comparison.
    // Inactive children were left out above, since they are not part of the visible list.
    std::sort(children.begin(), children.end(), engine::UICompareByName);
    for (engine::Transform* c : children) {
      const auto label = [c](const char* p) { return EngineExtends::GetChildControl<engine::UILabel>(c->gameObject(), p)->text(); };
      cells.push_back(label("NumLabel") + " " + label("NameLabel"));
    }
    return cells;
  }

  // The button's click as a tap runs it (the test has no UI camera to aim with).
  static bool Click(engine::GameObject* go) {
    auto* button = go != nullptr ? go->GetComponent<engine::UIButton>() : nullptr;
    if (button == nullptr) return false;
    button->onClick.Invoke();
    return true;
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  PetDexInfoUI* ui = nullptr;
};

TEST_F(PetDexInfoUITest, OpeningOnAFormListsOneCellPerDexNumberAndShowsTheGroupsFirstRow) {
  // The screen is closed here, so this call takes the path that rebuilds the list.
  ui->ShowUI(Row(503), false);
  ASSERT_TRUE(ui->IsVisible());
  clock.Step(0.1f);
  // The list cuts a name at its bracket and keeps the space before it: "Mossling (Leaf)  " becomes
  // "Mossling ". The panel's own name label is not cut this way.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"001 Cinderpup", "002 Rillfin", "003 Mossling ", "007 Pebblet"}));
  PetDexRightContainer* right = ui->GetRightContainer();
  // Maps a dex number to its position in the list, not to number minus one: the numbers 1, 2, 3, 7
  // sit at 0, 1, 2, 3, so dex 7 is at 3.
  EXPECT_EQ(right->GetPetDexIndexDict().at(3), 2);
  EXPECT_EQ(right->GetPetDexIndexDict().at(7), 3);
  ASSERT_NE(right->GetCurGridItem(), nullptr);
  EXPECT_EQ(right->GetCurGridItem()->GetPetCfgID(), 3);
  // The rebuild shows the group's first row; the form drop-down lists both forms.
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 3);
  EXPECT_TRUE(ui->GetLeftContainer()->GetFormContainer()->IsVisible());
  EXPECT_EQ(ui->GetLeftContainer()->GetFormContainer()->GetOptionGrid()->GetCount(), 2);
  // Met: the caught 1 and the seen 2, of four entries.
  EXPECT_EQ(Text("RightContainer/SearchContainer/NumLabel"), "2/4");
  EXPECT_TRUE(ui->IsSameDexWithCurrentDex(503));
  // Id 4 has dex number 7, outside the group of 3 and 503.
  EXPECT_FALSE(ui->IsSameDexWithCurrentDex(4));

  // With the screen open, the form itself is shown.
  ui->ShowUI(Row(503), false);
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 503);
  EXPECT_TRUE(Shown("LeftContainer/ButtonContainer/SurgeButton/SelectSprite"));
}

TEST_F(PetDexInfoUITest, CaughtMetAndNeverMetSpeciesShowTheirTexts) {
  // One row for each state: caught, met only, and never met. Only a caught species shows its
  // texts; the number is shown in all states, padded to three digits, so 1000 keeps its four. A
  // weight of 12 gains a decimal and reads 12.0kg.
  const struct {
    std::int32_t id;
    bool meet, caught;
    std::string name, number, height, weight;
  } cases[] = {
      {1, true, true, "Cinderpup", "001", "0.7m", "12.0kg"},
      {2, true, false, "?", "002", "?", "?"},
      {4, false, false, "?", "007", "?", "?"},
      {5, false, false, "?", "1000", "?", "?"},
  };
  // The screen stays open from one case to the next, so the checks also prove that nothing of the
  // previous species is left on the panel.
  for (const auto& c : cases) {
    ui->ShowUI(Row(c.id), false);
    if (c.id == 5) ui->ShowUI(Row(c.id), false);  // the rebuild of generation 2 already shows it
    PetDexLeftContainer* left = ui->GetLeftContainer();
    ASSERT_EQ(left->GetPetCfg()->ID, c.id);
    EXPECT_EQ(left->IsMeet(), c.meet) << c.id;
    EXPECT_EQ(left->IsCatch(), c.caught) << c.id;
    EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetNameLabel"), c.name) << c.id;
    EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetDexNumberLabel"), c.number) << c.id;
    EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetHeightLabel"), c.height) << c.id;
    EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetWeightLabel"), c.weight) << c.id;
    // The placeholder label is the exact opposite of the caught state, as it takes the place of
    // the type sprites.
    EXPECT_EQ(Shown("LeftContainer/PetInfoContainer/PetAttr/ContentLabel"), !c.caught) << c.id;
    EXPECT_EQ(Shown("LeftContainer/ButtonContainer/PetInfoButton"), c.caught) << c.id;
    EXPECT_FALSE(Shown("LeftContainer/ButtonContainer/AreaButton")) << c.id;  // no areas in this table
    EXPECT_TRUE(Shown("LeftContainer/ButtonContainer/FlashLightButton")) << c.id;
    EXPECT_FALSE(Shown("LeftContainer/PetContainer/UpButton")) << c.id;
  }
}

TEST_F(PetDexInfoUITest, TwoTypesShowTheSecondFirstAndTheWeightKeepsOneDecimal) {
  ui->ShowUI(Row(1), false);
  const auto sprite = [this](const char* p) {
    return EngineExtends::GetChildControl<engine::UISprite>(ui->GetParentGO(), p)->spriteName;
  };
  // The row lists Fire and then Flying. The panel swaps them, so the first sprite carries Flying
  // (3) and the second Fire (10).
  EXPECT_EQ(sprite("LeftContainer/PetInfoContainer/PetAttr/AttrSprite1"), "PetAttr3");
  EXPECT_EQ(sprite("LeftContainer/PetInfoContainer/PetAttr/AttrSprite2"), "PetAttr10");
  EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetAttr/AttrSprite1/AttrLabel"), "Flying");
  EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetDescLabel"), "A warm pup.");
  // Rillfin has to be caught before its weight and height are readable. It has one type, so the
  // second sprite left from Cinderpup must go away; 6.94 is cut to one decimal, 6.9.
  pet_dex_test::Sync({{2, true}});
  ui->ShowUI(Row(2), false);
  EXPECT_FALSE(Shown("LeftContainer/PetInfoContainer/PetAttr/AttrSprite2"));
  EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetWeightLabel"), "6.9kg");
  EXPECT_EQ(Text("LeftContainer/PetInfoContainer/PetHeightLabel"), "1.5m");
}

TEST_F(PetDexInfoUITest, TheAreaRuleSkipsScene210AndScenesWithoutAreas) {
  using namespace map_test;
  // Species 1 lives in scenes 210, 11 and 12. Scene 210 has an area but is skipped, 11 has none,
  // so the area of 12 is found. Scenes 11 and 12 both lie on world map 6, which is listed once,
  // and map 5 drops out with 210. Species 2 lives in 210 alone and gets no area.
  auto skipped = Scene(210);
  auto bare = Scene(11);
  auto meadow = Scene(12);
  AreaPet(1, 210, 1, 1);
  AreaPet(2, 11, 1, 1);
  AreaPet(3, 12, 4, 1);
  AreaPet(4, 210, 2, 2);
  PetArea(*skipped, 80, 1, Square(0, 0, 5), {1});
  auto area = PetArea(*meadow, 81, 4, Square(0, 0, 5), {3});
  WorldMap(5, {210});
  WorldMap(6, {11, 12});
  EXPECT_EQ(PetDexLeftContainer::FindPetAreaConfig(1), area.get());
  EXPECT_EQ(PetDexLeftContainer::FindWorldMapIds(1), (std::vector<std::uint32_t>{6}));
  EXPECT_EQ(PetDexLeftContainer::FindPetAreaConfig(2), nullptr);
  ui->ShowUI(Row(1), false);
  EXPECT_TRUE(Shown("LeftContainer/ButtonContainer/AreaButton"));
  // Rillfin is neither caught nor has an area outside scene 210; the button needs both.
  ui->ShowUI(Row(2), false);
  EXPECT_FALSE(Shown("LeftContainer/ButtonContainer/AreaButton"));
}

TEST_F(PetDexInfoUITest, SearchMatchesWholeNamesAsPlainText) {
  ui->ShowUI(Row(1), false);
  const std::string search = "RightContainer/SearchContainer/SearchButton";
  engine::UIInput* input = ui->GetRightContainer()->GetNameInput();
  ASSERT_NE(input, nullptr);
  EXPECT_FALSE(input->gameObject()->activeSelf());
  // The first click only swaps the generation label for the input field. Later clicks, with the
  // field open, run the search.
  ASSERT_TRUE(Click(Child(search)));
  EXPECT_TRUE(input->gameObject()->activeSelf());
  EXPECT_FALSE(Shown("RightContainer/SearchContainer/AgeTitleLabel"));

  // Each text misses for its own reason: no such name, a pattern that would match Rillfin as a
  // regular expression, and a mere part of "Mossling (Surge)". A miss keeps species 1 on the panel
  // and leaves the field open, so the next round can search at once.
  for (const char* miss : {"Nobody", "Rill.*", "(Surge)"}) {
    input->SetValue(miss);
    ASSERT_TRUE(Click(Child(search)));
    ASSERT_FALSE(hints->shown.empty());
    EXPECT_EQ(hints->shown.back(), std::string("No pet is called ") + miss);
    EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 1) << miss;
  }
  input->SetValue("Rillfin");
  ASSERT_TRUE(Click(Child(search)));
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 2);
  EXPECT_EQ(ui->GetRightContainer()->GetCurGridItem()->GetPetCfgID(), 2);
  // The refresh puts the filter back and empties the input.
  EXPECT_FALSE(input->gameObject()->activeSelf());
  EXPECT_EQ(input->value(), "");
  EXPECT_TRUE(Shown("RightContainer/SearchContainer/AgeTitleLabel"));
}

TEST_F(PetDexInfoUITest, GenerationFilterListsEveryGenerationOrNoneWithoutAStalePanel) {
  ui->ShowUI(Row(2), false);
  PetDexGenerationFliterUI* filter = ui->GetRightContainer()->GetFilter();
  // The option label of the chosen generation goes into the drop-down.
  EXPECT_EQ(Text("RightContainer/SearchContainer/AgeTitleLabel/SortButton/SortLabel"), "Generation 1");
  // Generation 0 lists all generations: dex 1, 2, 3, 7 and 1000, five cells with the form group
  // counted once. Two of them are met.
  filter->SetGeneration(0);
  clock.Step(0.1f);
  EXPECT_EQ(Cells().size(), 5u);
  EXPECT_EQ(Text("RightContainer/SearchContainer/NumLabel"), "2/5");
  // The selected entry is of the first listed entry's generation: it stays.
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 2);
  filter->SetGeneration(2);
  clock.Step(0.1f);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1000 Thornox"}));
  // The selected species 2 is not in generation 2, so the selection moves to that list's first
  // entry.
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 5);

  // An empty list has no entry to select. The left panel is hidden, or it would go on showing
  // Thornox from the previous generation.
  filter->SetGeneration(3);
  clock.Step(0.1f);
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(Text("RightContainer/SearchContainer/NumLabel"), "0/0");
  EXPECT_FALSE(ui->GetLeftContainer()->IsVisible());
  // Picking a species again brings the panel back.
  ui->ShowUI(Row(1), false);
  EXPECT_TRUE(ui->GetLeftContainer()->IsVisible());
}

TEST_F(PetDexInfoUITest, SurgeButtonsStepBetweenTheBaseAndItsFormAndTheShinySwitchResets) {
  ui->ShowUI(Row(3), false);
  EXPECT_TRUE(Shown("LeftContainer/ButtonContainer/SurgeButton"));
  EXPECT_FALSE(Shown("LeftContainer/ButtonContainer/SurgeButton/SelectSprite"));
  EXPECT_FALSE(Shown("LeftContainer/ButtonContainer/RegionalButton"));
  // On the base row the button is unselected and leads to the first form, 503. There it is
  // selected, so the second click leads back to 3.
  ui->GetLeftContainer()->OnClickSurge(0);
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 503);
  ui->GetLeftContainer()->OnClickSurge(0);
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 3);
  ui->GetLeftContainer()->OnClickSurge(2);  // no second form
  EXPECT_EQ(hints->shown.back(), "No surge");

  ui->GetLeftContainer()->OnClickFlashLight();
  EXPECT_TRUE(ui->GetLeftContainer()->IsShowFlash());
  EXPECT_TRUE(Shown("LeftContainer/ButtonContainer/FlashLightButton/SelectSprite"));
  // Showing any species switches the shiny look off again, so it does not carry over to Cinderpup.
  ui->ShowUI(Row(1), false);
  EXPECT_FALSE(ui->GetLeftContainer()->IsShowFlash());
}

TEST_F(PetDexInfoUITest, ChoosingAFormOptionShowsItAFrameLater) {
  ui->ShowUI(Row(3), false);
  auto* forms = ui->GetLeftContainer()->GetFormContainer();
  ASSERT_TRUE(Click(Child("LeftContainer/PetForm/DropdownButton")));
  EXPECT_TRUE(forms->IsOptionsOpen());
  // Options count from 0 in the order of the form group, so 1 is the surge form, 503.
  PetDexPetFormOptionButton* option = forms->GetOptionGrid()->GetValue(1);
  ASSERT_NE(option, nullptr);
  ASSERT_TRUE(Click(option->GetGameObject()));
  // The click itself must not change the species yet; the choice takes effect on a later frame,
  // when the option list is closed as well. The clock steps below let that happen.
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 3);
  clock.Step(0.1f);
  clock.Step(0.1f);
  EXPECT_EQ(ui->GetLeftContainer()->GetPetCfg()->ID, 503);
  EXPECT_FALSE(forms->IsOptionsOpen());
}

}  // namespace
