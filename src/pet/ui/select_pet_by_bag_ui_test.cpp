/*
 * Drives the bag pet picker as a player would: a bag sync message fills the bag, ShowUI opens the
 * pop-up, and clicks on layout objects sort, choose and close. Results are read back from the
 * grid's cells and their object names, the sort label and the ids the callback reported. The grid
 * is expected to pick up bag changes on opening or on a new sort type, so the tests send the
 * change first and then reopen or switch the type. The last test leaves the pop-up aside and
 * clicks a single selectable icon.
 */
#include "pet/ui/select_pet_by_bag_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/selectable_pet_icon_widget.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using pet_widget_test::Egg;
using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

class SelectPetByBagUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    pet_widget_test::FillTables();
    // Types 2 and 3 get a text because theirs are the labels the tests compare; type 1 is pressed
    // too, but its label is not read.
    Messages("PetUI_Computer_SortType2\tBy level\nPetUI_Computer_SortType3\tBy star\n");
    PetMgr::Instance().Init();
  }
  // Undoes SetUp from the end: the manager is released while the base fixture is still up.
  void TearDown() override {
    PetMgr::Instance().Release();
    DialogTest::TearDown();
  }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  void Open() {
    // A null record is logged as 0 instead of being skipped, so a hand-over without a pet would
    // show up in the comparisons of chosen.
    ui->ShowUI([this](PetPtr pet) { chosen.push_back(pet != nullptr ? pet->petobjid() : 0); });
    ASSERT_TRUE(ui->IsVisible());
  }
  // Clicks the button at a layout path under the pop-up's root, then steps the clock five times so
  // that follow-up work has run before the caller checks. The ASSERT leaves only this helper; the
  // calling test goes on after a missing path.
  void Press(const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
    for (int i = 0; i < 5; ++i) clock.Step();
  }
  // Taps a cell by its key, a pet's instance id or a filler key. No clock step follows, so the
  // mark must change within the click itself.
  void Tap(std::uint64_t key) {
    SelectPetGridItem* cell = ui->GetGrid()->GetValue(key);
    ASSERT_NE(cell, nullptr) << key;
    cell->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  // The laid-out cells' names, first cell first.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (engine::Transform* t : ui->GetGrid()->GetUIGrid()->GetChildList()) out.push_back(t->gameObject()->name());
    return out;
  }
  // Reads the marks from the cells rather than asking GetSelectPet, so a second cell left marked
  // by mistake would be seen.
  std::vector<std::uint64_t> Checked() const {
    std::vector<std::uint64_t> out;
    for (const auto& [key, cell] : ui->GetGrid()->GetAllGridItem()) {
      if (cell->IsCheck()) out.push_back(key);
    }
    return out;
  }

  SelectPetByBagUI* ui = SelectPetByBagUI::Instance();
  std::vector<std::uint64_t> chosen;
};

TEST_F(SelectPetByBagUITest, BagPetsFillTwentyCellsWithFillersKeyedDownwardAndEggsAreNeverListed) {
  // Three pets and one egg: the egg takes the second place in the bag but gets no cell, which
  // leaves 17 of the 20 cells to fillers.
  Bag({Pet(11, 1, 50, 3), Egg(12, 4, 0), Pet(13, 3, 91, 12), Pet(14, 2, 50, 3)});
  Open();
  EXPECT_EQ(ui->GetGrid()->GetCount(), 20);
  EXPECT_EQ(ui->GetGrid()->GetValue(12), nullptr);
  for (std::uint64_t k = 0; k < 20; ++k) {
    // A filler's key is lowered by its cell index, not by a count of fillers: with three pets the
    // first filler has index 3 and key 4294967291, the last index 19. The three keys above must
    // stay unused.
    const bool filler = k >= 3;
    EXPECT_EQ(ui->GetGrid()->GetValue(SelectPetByBagUI::kFillerKey - k) != nullptr, filler) << k;
  }
  SelectPetGridItem* filler = ui->GetGrid()->GetValue(SelectPetByBagUI::kFillerKey - 3);
  EXPECT_EQ(filler->GetMsgPetInfo(), nullptr);
  // The position is the place in the bag, egg included: pet 14 sits in the third cell but at bag
  // place 4.
  EXPECT_EQ(ui->GetGrid()->GetValue(14)->GetPetContainerPos(), PetContainerPos(ePCT_BagContainer, 4));
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "Container/SortTitleLabel/SortButton/SortLabel")
                ->text(),
            "By level");
  // By level the level-91 pet leads though its name is shorter; equal keys go by name.
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 20u);
  // The expected names fit (100 - level) * 10^7 + (10 - star) * 10^5 + (100 - level): level 50
  // with star 3 gives 500700050, level 91 with star 12 gives 90000000 - 200000 + 9 = 89800009.
  // Compared as text, "5..." would come before "8...", so this order also shows that the names are
  // compared as numbers.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"89800009", "500700050", "500700050"}));

  // A fuller bag shows no filler; a smaller one fills up again from the top key.
  std::vector<PetPtr> many;
  // 25 pets exceed the minimum of 20, so the cell count must equal the pet count and even the top
  // filler key must be gone.
  for (std::uint64_t id = 100; id < 125; ++id) many.push_back(Pet(id, 1, 1 + id % 90));
  Bag(many);
  Press("Container/BgContainer/CloseButton");
  Open();
  EXPECT_EQ(ui->GetGrid()->GetCount(), 25);
  EXPECT_EQ(ui->GetGrid()->GetValue(SelectPetByBagUI::kFillerKey), nullptr);
}

TEST_F(SelectPetByBagUITest, SortPopupRefreshesOnANewTypeOnlyAndTheTypeOutlivesTheOpening) {
  Bag({Pet(11, 1, 50, 3)});
  Open();
  EXPECT_EQ(ui->GetGrid()->GetValue(11)->GetGameObject()->name(), "500700050");
  Press("Container/SortTitleLabel/SortButton");
  EXPECT_TRUE(ui->GetSortContainer()->IsVisible());
  // The level changes while the pop-up is open, so the cell's name tells whether a refresh took
  // place: it keeps the level 50 key until one does.
  Bag({Pet(11, 1, 60, 3)});
  Press("Container/SortTitleLabel/Container/SortButton2");  // the type in force: only closes
  EXPECT_FALSE(ui->GetSortContainer()->IsVisible());
  EXPECT_EQ(ui->GetGrid()->GetValue(11)->GetGameObject()->name(), "500700050");
  Press("Container/SortTitleLabel/SortButton");
  Press("Container/SortTitleLabel/Container/SortButton3");
  // A new type rebuilds the cells, and the key now holds level 60: star 3 leads with 70000000,
  // then 700000 and 40 follow.
  EXPECT_EQ(ui->GetGrid()->GetValue(11)->GetGameObject()->name(), "70700040");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "Container/SortTitleLabel/SortButton/SortLabel")
                ->text(),
            "By star");
  Press("Container/SortTitleLabel/SortButton");
  Press("Container/SortTitleLabel/Container/SortButton1");
  EXPECT_EQ(ui->GetGrid()->GetValue(11)->GetGameObject()->name(), "700040");
  // Nothing is chosen here, so OK serves only to close the pop-up before it is opened again.
  Press("Container/OKButton");
  Open();
  EXPECT_EQ(ui->GetSortContainer()->GetSortType(), 1);
}

TEST_F(SelectPetByBagUITest, OneChoiceAtMostAndOKHandsOverOnlyAChosenPet) {
  Bag({Pet(11, 1), Pet(12, 1), Pet(13, 1)});
  Open();
  const struct {
    std::uint64_t tap;
    std::vector<std::uint64_t> checked;
  } taps[] = {{11, {11}}, {12, {12}}, {12, {}}, {SelectPetByBagUI::kFillerKey - 5, {}}, {13, {13}}};
  for (const auto& t : taps) {
    Tap(t.tap);
    EXPECT_EQ(Checked(), t.checked) << "after " << t.tap;
  }
  Press("Container/OKButton");
  EXPECT_EQ(chosen, (std::vector<std::uint64_t>{13}));
  EXPECT_FALSE(ui->IsVisible());

  // Reopened with nothing chosen; OK after tapping the same cell twice returns nothing.
  Open();
  EXPECT_TRUE(Checked().empty());
  Tap(11);
  Tap(11);
  Press("Container/OKButton");
  EXPECT_EQ(chosen, (std::vector<std::uint64_t>{13}));
  // Closing by the blur or the close button calls nothing.
  for (const char* path : {"Container/BgContainer/BlurButton", "Container/BgContainer/CloseButton"}) {
    Open();
    // A pet is chosen before each closing; otherwise an unwanted hand-over would have nothing to
    // report and the test could not notice it.
    Tap(12);
    Press(path);
    EXPECT_FALSE(ui->IsVisible()) << path;
  }
  EXPECT_EQ(chosen, (std::vector<std::uint64_t>{13}));
  // A chosen pet that leaves the bag is no longer chosen.
  Open();
  Tap(12);
  pb::MsgPetDeleteSync gone;
  gone.mutable_petposinfo()->set_container(ePCT_BagContainer);
  // Pet 12 was sent second, so its bag place is 2.
  gone.mutable_petposinfo()->set_posindex(2);
  Receive(MSG_PET_DELETE_SYNC, gone);
  Press("Container/SortTitleLabel/SortButton");
  // Picking a type rebuilds the grid without the deleted pet's cell. The type must differ from the
  // one in force, as picking that one again only closes the sort choice.
  Press("Container/SortTitleLabel/Container/SortButton3");
  EXPECT_EQ(ui->GetSelectPet(), nullptr);
  Press("Container/OKButton");
  EXPECT_EQ(chosen, (std::vector<std::uint64_t>{13}));
}

TEST_F(SelectPetByBagUITest, SelectableIconReportsTheRecordItShowsAndItsFrame) {
  engine::GameObject* go = pet_widget_test::Part("SelectablePetIconWidget", uiRoot);
  std::vector<std::uint64_t> taps;
  SelectablePetIconWidget widget(go, [&](PetPtr p) { taps.push_back(p != nullptr ? p->petobjid() : 0); });
  // Hidden first, so that the next check proves Refresh shows the widget again.
  widget.SetVisible(false);
  widget.Refresh(Pet(5, 1), true);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_TRUE(widget.IsSelected());
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  widget.Refresh(Pet(6, 1), false);
  EXPECT_FALSE(widget.IsSelected());
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  // The two clicks report different pets through one handler, so it must read the record at the
  // time of the click.
  EXPECT_EQ(taps, (std::vector<std::uint64_t>{5, 6}));
  EXPECT_EQ(widget.GetPetIconWidget()->GetLvLabel()->text(), "Lv10");
}

}  // namespace
