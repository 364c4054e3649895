/*
 * Drives the pet selection screen with a recording fake selector and checks what it lists, which
 * calls it makes and how its cells look afterwards. The fixture feeds pets in as received syncs,
 * opens the screen on its own selector and taps cells through their buttons, stepping the frame
 * clock in between. Results are read both from the screen's grid and from the selector's records,
 * so a test can tell a changed selection from a redraw. The two plain tests at the end need no
 * screen: one pins the arithmetic of the sort key, the other the behaviour of the sort pop-up.
 */
#include "pet/ui/common/common_pet_select_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/common/common_pet_select_sort_container.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;
using Ids = std::vector<std::uint64_t>;

// A selector that lists, forbids and answers as the test sets it, and records what it was told.
class FakeSelector final : public ICommonPetSelector {
 public:
  std::optional<std::string> GetParentGOName() override { return panelName; }
  void InitContainer(engine::GameObject* _parentGO) override { panel = _parentGO; }
  void RefreshContainer(const Ids& _petIds, bool _isReposition) override {
    refreshed.push_back(_petIds);
    repositions.push_back(_isReposition);
  }
  // With listAll off only odd ids pass, so of the listed pets 1, 2, 3 and 5 just pet 2 drops out.
  bool Fliter(const pb::MsgPetInfo& _petInfo) override { return listAll || _petInfo.petobjid() % 2 == 1; }
  bool IsForbid(const pb::MsgPetInfo& _petInfo) override {
    return std::find(forbidden.begin(), forbidden.end(), _petInfo.petobjid()) != forbidden.end();
  }
  // Appends the tapped pet and then alsoAdd, without looking for duplicates. The answer is fixed
  // at true, unlike that of OnRemove.
  bool OnAdd(Ids& _petIds, const pb::MsgPetInfo& _petInfo) override {
    ++adds;
    _petIds.push_back(_petInfo.petobjid());
    _petIds.insert(_petIds.end(), alsoAdd.begin(), alsoAdd.end());
    return true;
  }
  // The id is erased whatever the answer is, so a test can have the selection change while the
  // screen is told not to redraw.
  bool OnRemove(Ids& _petIds, const pb::MsgPetInfo& _petInfo) override {
    ++removes;
    std::erase(_petIds, _petInfo.petobjid());
    return removeRedraws;
  }
  // These three share one list so that a test can check their order as well as their number.
  void Clear() override { calls.push_back("Clear"); }
  void OnPreOpen() override { calls.push_back("OnPreOpen"); }
  void OnPreClose() override { calls.push_back("OnPreClose"); }

  std::optional<std::string> panelName;
  engine::GameObject* panel = nullptr;
  bool listAll = true;
  bool removeRedraws = true;
  Ids forbidden;
  Ids alsoAdd;  // added along with every tapped pet
  std::vector<Ids> refreshed;
  // Grows in step with refreshed: the same index belongs to the same RefreshContainer call.
  std::vector<bool> repositions;
  std::vector<std::string> calls;
  int adds = 0;
  int removes = 0;
};

class CommonPetSelectUITest : public DialogTest {
 protected:
  // The pets arrive as messages, so the tables, NetMgr and PetMgr are set up before the two
  // Receive calls.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    NetMgr::Instance().Init();
    pet_widget_test::FillTables();
    Messages("PetNewConvertUI_HasNoPets\tno pets\n");
    PetMgr::Instance().Init();
    // Bag 1 to 3, then team 4 and an egg.
    Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync({Pet(1, 1, 5), Pet(2, 3, 9), Pet(3, 2, 1, 3)}));
    // Pet 5 is the one team pet that gets listed; the egg is there to be left out.
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_widget_test::TeamSync({Pet(5, 1, 7), pet_widget_test::Egg(7, 4, 30)}));
  }
  void TearDown() override {
    // Closing calls Clear and OnPreClose on the selector, so the screen has to close while the
    // fixture's selector still exists. A test that closed the screen itself skips this step.
    if (CommonPetSelectUI* ui = CommonPetSelectUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, true);
    clock.StepFrames(3);
    PetMgr::Instance().Release();
    NetMgr::Instance().Release();
    DialogTest::TearDown();
  }

  // The frames let the opening finish before the screen is used. The check is an EXPECT because an
  // ASSERT cannot stand in a function that returns a value.
  CommonPetSelectUI* Open() {
    CommonPetSelectUI* ui = CommonPetSelectUI::Instance();
    ui->Show(&selector);
    clock.StepFrames(5);
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }
  // Searches by the id the record holds now, so a pet whose id was changed in place is found under
  // its new id only. Cells without a record are passed over, and null means that no cell shows the
  // pet.
  static CommonPetSelectGridItem* ItemOf(CommonPetSelectUI* ui, std::uint64_t id) {
    for (CommonPetSelectGridItem* item : ui->GetGrid()->GetValues()) {
      if (item->GetPetInfo() != nullptr && item->GetPetInfo()->petobjid() == id) return item;
    }
    return nullptr;
  }
  // Goes through the cell's own button, so the screen's tap handling runs as it would for a
  // player. A missing cell fails the test and ends this helper, but not the calling test.
  void Tap(CommonPetSelectUI* ui, std::uint64_t id) {
    CommonPetSelectGridItem* item = ItemOf(ui, id);
    ASSERT_NE(item, nullptr) << id;
    item->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
    clock.StepFrames(1);
  }
  // A missing label counts as not shown.
  static bool EmptyTipShown(CommonPetSelectUI* ui) {
    engine::Transform* tip = ui->GetParentGO()->transform()->Find("LeftContainer/EmptyTipLabel");
    return tip != nullptr && tip->gameObject()->activeSelf();
  }

  FakeSelector selector;
};

TEST_F(CommonPetSelectUITest, OpeningListsThePetsWithoutEggsAndHandsTheSelectorItsPanel) {
  selector.panelName = "Panel";
  CommonPetSelectUI* ui = CommonPetSelectUI::Instance();
  // The screen's objects must be loaded before panels can be hung under RightContainer, and the
  // panels must be there before Open hands one over.
  ui->CheckLoadResource();
  engine::GameObject* right = ui->GetParentGO()->transform()->Find("RightContainer")->gameObject();
  engine::GameObject::Create("Panel", right);
  // Two children share the name, and the one created last is the one the selector is expected to
  // get.
  engine::GameObject* last = engine::GameObject::Create("Panel", right);
  Open();
  EXPECT_EQ(selector.panel, last);
  EXPECT_EQ(selector.calls, (std::vector<std::string>{"OnPreOpen"}));
  EXPECT_EQ(ui->GetAllPetInfos().size(), 4u);  // bag pets then team pets, the egg left out
  EXPECT_EQ(ui->GetGrid()->GetCount(), 4);
  ASSERT_FALSE(selector.refreshed.empty());
  EXPECT_TRUE(selector.repositions.back());
  EXPECT_FALSE(EmptyTipShown(ui));
  // The cell of the rank 5, star 3, level 1 pet carries its level sort key, wrapped in 32 bits.
  EXPECT_EQ(ItemOf(ui, 3)->GetGameObject()->name(), "1405765507");
  ui->SetVisible(false, true);
  clock.StepFrames(3);
  // Clear comes before OnPreClose, and closing empties the selection as well.
  EXPECT_EQ(selector.calls, (std::vector<std::string>{"OnPreOpen", "Clear", "OnPreClose"}));
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());
}

TEST_F(CommonPetSelectUITest, WithNoPetListedTheTipShowsAndTheSelectionIsStillHandedOver) {
  CommonPetSelectUI* ui = Open();
  // Pet 2 is chosen while it is still listed; it is the one the odd-id filter drops next.
  Tap(ui, 2);
  EXPECT_EQ(ui->SelectedPetObjIds(), Ids{2});
  selector.listAll = false;
  // Only odd ids stay; then none at all.
  ui->Refresh(true);
  EXPECT_EQ(ui->GetGrid()->GetCount(), 3);
  EXPECT_FALSE(EmptyTipShown(ui));
  // With no rank left in the filter no pet passes, so this redraw has an empty list.
  ui->GetFilterWidget()->GetFilterPetRanks()->clear();
  ui->Refresh(true);
  EXPECT_TRUE(EmptyTipShown(ui));
  // Pet 2 is still handed over though no cell shows it: filtering narrows the list, not the
  // selection.
  EXPECT_EQ(selector.refreshed.back(), Ids{2});
}

TEST_F(CommonPetSelectUITest, TapsAskTheSelectorAndARefusedRemoveRedrawsNothing) {
  CommonPetSelectUI* ui = Open();
  Tap(ui, 1);
  EXPECT_EQ(selector.adds, 1);
  EXPECT_TRUE(ItemOf(ui, 1)->IsSelected());
  // Taken after the first tap, so that the redraws of opening and adding are not counted against
  // the remove.
  const std::size_t redraws = selector.refreshed.size();
  selector.removeRedraws = false;
  Tap(ui, 1);
  EXPECT_EQ(selector.removes, 1);
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());    // the selector changed it
  EXPECT_EQ(selector.refreshed.size(), redraws);  // but no redraw was asked for
  // The cell keeps its old mark because no redraw followed to bring it into line with the
  // selection.
  EXPECT_TRUE(ItemOf(ui, 1)->IsSelected());
}

TEST_F(CommonPetSelectUITest, SelectAllTakesEveryListedPetExceptTheForbiddenWithoutAskingTheSelector) {
  selector.forbidden = {2, 5};
  CommonPetSelectUI* ui = Open();
  Tap(ui, 2);  // a forbidden pet may still have been chosen by a tap; SelectAll starts over
  ui->SelectAll();
  Ids picked = ui->SelectedPetObjIds();
  // The order in which SelectAll picks is not part of the check, so a copy is sorted. The selector
  // must still receive the ids in the screen's own order, which is compared unsorted below.
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (Ids{1, 3}));
  // The single add is the tap on pet 2; pets 1 and 3 were taken without a call to OnAdd.
  EXPECT_EQ(selector.adds, 1);
  EXPECT_EQ(selector.refreshed.back(), ui->SelectedPetObjIds());
  EXPECT_TRUE(ItemOf(ui, 1)->IsSelected());
  EXPECT_FALSE(ItemOf(ui, 2)->IsSelected());
}

// Whatever changed between two redraws, the second leaves the grid as a redraw read afresh would:
// each cell named by its record's level key, its marks as the selection and the selector say,
// mapped to its record for the bar, and standing where a fresh layout puts it.
TEST_F(CommonPetSelectUITest, ARedrawAfterAnyChangeDrawsWhatAFreshReadingGives) {
  using Change = std::function<void(CommonPetSelectUI*)>;
  // Looks the cell up when the change runs, not when the table is built, since the screen opens
  // only after the table.
  const auto cellOf = [](CommonPetSelectUI* ui, std::uint64_t id) { return ItemOf(ui, id)->GetGameObject(); };
  // The cases run in this order on one open screen and their changes add up: pet 5 keeps the id 9,
  // and pets 1 and 3 stay forbidden. A new case must not look for a pet under an id that an
  // earlier one replaced.
  const struct {
    const char* what;
    Change change;
  } cases[] = {
      {"nothing", [](CommonPetSelectUI*) {}},
      {"a level raised in place", [](CommonPetSelectUI* ui) { ItemOf(ui, 3)->GetPetInfo()->set_level(60); }},
      {"a star raised in place", [](CommonPetSelectUI* ui) { ItemOf(ui, 1)->GetPetInfo()->set_star(4); }},
      {"a species changed in place", [](CommonPetSelectUI* ui) { ItemOf(ui, 2)->GetPetInfo()->set_petcfgid(1); }},
      {"an id changed in place", [](CommonPetSelectUI* ui) { ItemOf(ui, 5)->GetPetInfo()->set_petobjid(9); }},
      {"another pet forbidden", [this](CommonPetSelectUI*) { selector.forbidden = {1, 3}; }},
      {"a mark hidden by another hand",
       [cellOf](CommonPetSelectUI* ui) { cellOf(ui, 1)->transform()->Find("MarkSprite")->gameObject()->SetActive(false); }},
      {"a forbid mark shown by another hand",
       [cellOf](CommonPetSelectUI* ui) { cellOf(ui, 2)->transform()->Find("ForbidSprite")->gameObject()->SetActive(true); }},
      {"a cell renamed by another hand", [cellOf](CommonPetSelectUI* ui) { cellOf(ui, 2)->SetName("0"); }},
      {"a cell moved by hand", [cellOf](CommonPetSelectUI* ui) { cellOf(ui, 1)->transform()->SetLocalPosition({5, 5, 0}); }},
      {"the record map rewritten by another hand",
       [cellOf](CommonPetSelectUI* ui) {
         // Points the cell of pet 1 at the record of pet 2; the next redraw has to map it back.
         ui->GetFilterWidget()->TransformToPetInfoDict()[cellOf(ui, 1)->transform()] = ItemOf(ui, 2)->GetPetInfo();
       }},
      {"a layout between a change in place and its undoing",
       [](CommonPetSelectUI* ui) {
         // The record reads the same before and after, so comparing records alone shows no change;
         // only the layout done at level 99 could have left a trace.
         const PetPtr pet = ItemOf(ui, 1)->GetPetInfo();
         const std::uint32_t level = pet->level();
         pet->set_level(99);
         ui->GetGrid()->GetUIGrid()->Reposition();
         pet->set_level(level);
       }},
      {"a cell hidden by another hand", [](CommonPetSelectUI* ui) { ItemOf(ui, 2)->SetVisible(false); }},
      {"a long selection", [this](CommonPetSelectUI* ui) {
         // Twenty ids without a pet join pet 3 on the tap. With pet 1 chosen earlier the selection
         // holds 22 ids, far more than there are cells.
         for (std::uint64_t id = 100; id < 120; ++id) selector.alsoAdd.push_back(id);
         Tap(ui, 3);
       }},
  };
  CommonPetSelectUI* ui = Open();
  // Gives the cases a chosen pet, so that both marked and unmarked cells are checked.
  Tap(ui, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second of these redraws finds nothing new, which settles the screen before the change.
    // The single redraw after the change then has to notice it unaided.
    ui->Refresh(false);
    ui->Refresh(false);
    c.change(ui);
    ui->Refresh(false);
    engine::UIGrid* grid = ui->GetGrid()->GetUIGrid();
    const PetInfoByTransform& map = ui->GetFilterWidget()->TransformToPetInfoDict();
    const Ids& chosen = ui->SelectedPetObjIds();
    for (CommonPetSelectGridItem* item : ui->GetGrid()->GetValues()) {
      const PetPtr& pet = item->GetPetInfo();
      ASSERT_NE(pet, nullptr);
      const std::uint64_t id = pet->petobjid();
      engine::GameObject* go = item->GetGameObject();
      const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
      ASSERT_NE(row, nullptr);
      // The expected name is worked out from the record as it stands now. The level key applies
      // throughout because no case changes the sort.
      EXPECT_EQ(go->name(), std::to_string(CommonPetSelectGridItem::GetSortKey(eCommonPetSelectSortType::eCPSST_Level,
                                                                               static_cast<std::int32_t>(row->Rank), pet->star(),
                                                                               pet->level())))
          << id;
      EXPECT_EQ(item->IsSelected(), std::find(chosen.begin(), chosen.end(), id) != chosen.end()) << id;
      EXPECT_EQ(go->transform()->Find("ForbidSprite")->gameObject()->activeSelf(), selector.IsForbid(*pet)) << id;
      const PetPtr* mapped = map.Find(go->transform());
      ASSERT_NE(mapped, nullptr) << id;
      // Compares the pointers, so the map must hold the very record of the cell and not an equal
      // copy.
      EXPECT_EQ(*mapped, pet) << id;
    }
    // x counts along a line and y counts the lines, in the order of the grid's child list.
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (engine::Transform* t : grid->GetChildList()) {
      const auto fx = static_cast<float>(x);
      const auto fy = static_cast<float>(y);
      const float z = t->localPosition().z;
      // With three cells to a line the fourth child has x 0 and y 1: it stands at (0, -cellHeight)
      // in a horizontal grid and at (cellWidth, 0) in a vertical one. The depth is taken from the
      // cell itself, so it is not checked.
      const engine::Vector3 want = grid->arrangement == engine::UIGrid::Arrangement::Horizontal
                                       ? engine::Vector3(grid->cellWidth * fx, -grid->cellHeight * fy, z)
                                       : engine::Vector3(grid->cellWidth * fy, -grid->cellHeight * fx, z);
      EXPECT_EQ(t->localPosition(), want) << t->gameObject()->name();
      // A maxPerLine of 0 never wraps, which leaves all the cells on one line.
      if (++x >= grid->maxPerLine && grid->maxPerLine > 0) {
        x = 0;
        ++y;
      }
    }
  }
}

TEST(CommonPetSelectGridItemTest, TheSortKeyLeadsByTheChosenSortAndWrapsIn32Bits) {
  using T = eCommonPetSelectSortType;
  // The keys are written out as numbers so that a changed weight shows up. The second row adds up
  // as 410,065,408 for the level, 1,000,000 for rank 1, 900,000 for 10 - 1 stars and 0 for 100 -
  // 100 levels, which gives 411,965,408. In the last row 1,000,000 - 100,000 + 100 gives 900,100.
  const struct {
    T type;
    std::int32_t rank;
    std::uint32_t star, level;
    std::int32_t key;
  } cases[] = {
      {T::eCPSST_Level, 5, 3, 1, 1405765507},   // (1000 - 1) * 10^7 wraps to 1,400,065,408
      {T::eCPSST_Level, 1, 1, 100, 411965408},  // 9,000,000,000 wraps to 410,065,408
      {T::eCPSST_Star, 2, 10, 50, 902000050},
      {T::eCPSST_Quality, 3, 0, 7, 74000093},
      {static_cast<T>(9), 1, 11, 0, 900100},  // no primary part; 10 - 11 stars wraps below zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonPetSelectGridItem::GetSortKey(c.type, c.rank, c.star, c.level), c.key)
        << static_cast<int>(c.type) << " " << c.rank << " " << c.star << " " << c.level;
  }
}

TEST(CommonPetSelectSortContainerTest, OnlyANewSortIsToldAndEveryChoiceHidesThePopUp) {
  engine::GameObject* root = engine::GameObject::Create("SortPopup");
  // The buttons have to exist before the container is built on the root, as that is when they are
  // hooked up.
  for (int i = 1; i <= 3; ++i) engine::GameObject::Create("SortButton" + std::to_string(i), root)->AddComponent<engine::UIButton>();
  std::vector<eCommonPetSelectSortType> told;
  CommonPetSelectSortContainer sort(root, [&told](eCommonPetSelectSortType t) { told.push_back(t); });
  EXPECT_EQ(sort.GetSortType(), eCommonPetSelectSortType::eCPSST_Level);
  // SortButton2 stands for the level sort, which is already in force, so nobody is told but the
  // pop-up still hides.
  root->transform()->Find("SortButton2")->gameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(root->activeSelf());
  // Shown again first; otherwise the hidden state checked below could be left over from the
  // earlier click.
  sort.SetVisible(true);
  root->transform()->Find("SortButton3")->gameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(told, std::vector<eCommonPetSelectSortType>{eCommonPetSelectSortType::eCPSST_Star});
  EXPECT_FALSE(root->activeSelf());

  engine::GameObject* mute = engine::GameObject::Create("Mute");
  CommonPetSelectSortContainer silent(mute, nullptr);
  // Without a callback a choice does nothing at all: the object stays shown and the sort stays at
  // level. The container also copes with a root that has no buttons.
  silent.OnSortButton(eCommonPetSelectSortType::eCPSST_Quality);
  EXPECT_TRUE(mute->activeSelf());
  EXPECT_EQ(silent.GetSortType(), eCommonPetSelectSortType::eCPSST_Level);
}

}  // namespace
