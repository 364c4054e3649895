/*
 * Drives the storage box through a real widget tree, feeding it server messages and pressing its
 * buttons, then reads back item names, marks, labels and the requests sent. SetUp builds the box
 * over filled tables, stub holdings, a list that collects hints, and host callbacks that record
 * picks. A test usually delivers a bag, opens the box, taps pets by id and steps the clock so that
 * delayed layout can finish. Pets given to Bag take positions from 1 in list order, and expected
 * positions rely on that.
 */
#include "pet/ui/storage/pet_computer_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/storage/pet_computer_hosts.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/value.pb.h"
#include "ui/dialog/message_box_ui.h"

namespace {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;
using Item = PetComputerGridItem;

class PetComputerContainerTest : public NetScreenFixture {
 protected:
  // The managers are initialised before Capacity delivers its message, and the box is built last,
  // when tables, ports and hosts are already filled. The screens are registered before the base
  // fixture starts.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_widget_test::FillTables();
    Messages(
        "PetComputerContainer_0\tfull\nPetComputerContainer_1\t{0} for {1}?\nHonorPvpUI_LackDiamond\tno diamonds\n"
        "PetUI_Computer_ReleasePet_Rune_Item\t{0} has both\nPetUI_Computer_ReleasePet_Item\t{0} holds\n"
        "PetUI_Computer_BatchReleasePet\trelease them?\nCantReleasePet5\t{0} follows\n");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\nPetBagUnlock_CostDiamond\t50\nPetBagUnlock_GetGrid\t30\n", ConstValueConfigMgr::Instance().config,
        "ConstValue");
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
    PetPorts::Instance().holdings = holdings;
    // A pick is stored as container times 100 plus position, so bag position 2 reads as 202. One
    // number then checks both arguments.
    PetComputerHosts::Instance().selectPetInfo = [this](ePetContainerType c, std::uint32_t pos) {
      selected.push_back(static_cast<std::uint32_t>(c) * 100 + pos);
    };
    ValueMgr::Instance().Init();
    PetMgr::Instance().Init();
    Capacity(300);
    holder = pet_widget_test::Part("PetComputerContainer", uiRoot);
    ASSERT_NE(holder, nullptr);
    box = std::make_unique<PetComputerContainer>(EngineExtends::FindChildWithPath(holder, "PetComputerContainer"),
                                                 [this] { ++closed; });
  }
  // The box goes first, while the managers and the widget objects it refers to still exist.
  void TearDown() override {
    box.reset();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // The capacity arrives as a value sync message, the same path the running client uses, so the
  // box reads it from the value manager and not from a test hook.
  static void Capacity(std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(pb::eVT_PetBagCapacity);
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  // Ids run from 100 and levels cycle through 1 to 90, so the pets differ in id, and in level up
  // to 90 of them.
  static std::vector<PetPtr> Many(std::uint32_t n, std::uint32_t species) {
    std::vector<PetPtr> pets;
    for (std::uint32_t i = 0; i < n; ++i) pets.push_back(Pet(100 + i, species, 1 + i % 90));
    return pets;
  }
  // Returns the manager's own shared record, not a copy. Writing to it changes the stored pet
  // without a sync message; an empty position gives null.
  static PetPtr Held(std::uint32_t pos) {
    for (const auto& [at, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
      if (at == pos) return pet;
    }
    return nullptr;
  }
  // Twenty frames let layout and item filling, which happen after the call that asked for them,
  // settle before anything is checked.
  void Frames() { clock.StepFrames(20); }
  void Open() {
    box->SetVisible(true, false);
    Frames();
  }
  // Searches the recycled items, so it finds a pet only while an item is showing it. Look the item
  // up again after a redraw, since the same item may then hold another pet.
  Item* ItemOf(std::uint64_t id) const {
    for (const auto& [key, item] : box->GetWrap()->GetAllItem()) {
      if (item->GetMsgPetInfo() != nullptr && item->GetMsgPetInfo()->petobjid() == id) return item.get();
    }
    return nullptr;
  }
  // Runs the item's click handler directly. The assertion leaves only this helper, so a test whose
  // pet is missing fails but carries on.
  void Tap(std::uint64_t id) {
    Item* item = ItemOf(id);
    ASSERT_NE(item, nullptr) << id;
    item->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames();
  }
  void Press(const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(holder, path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames();
  }
  // A hidden box reads as an empty string, so comparing with a text also proves that the box is
  // open.
  std::string Box() const {
    MessageBoxUI* ui = MessageBoxUI::Instance();
    if (!ui->IsVisible()) return "";
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "ContentLabel")->text();
  }
  void Answer(const char* button) {
    ASSERT_TRUE(engine::UIDriver::Click(std::string("UI Root/MessageBoxUI/") + button)) << button;
    Frames();
  }
  std::string Label() const {
    return EngineExtends::GetChildControl<engine::UILabel>(holder, "PetComputerContainer/CapacityTitleLabel/NumberLabel")
        ->text();
  }

  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  engine::GameObject* holder = nullptr;
  std::unique_ptr<PetComputerContainer> box;
  std::vector<std::uint32_t> selected;
  int closed = 0;
};

TEST_F(PetComputerContainerTest, TheLabelCountsTheListedPetsAndTheRowRangeFollowsFivePerRow) {
  // In these cases the lowest row is minus the count divided by five, rounded down, but at least
  // one: 3 and 6 pets give -1, 10 give -2 and 40 give -8.
  const struct {
    std::uint32_t pets;
    std::int32_t lowestRow;
  } cases[] = {{3, -1}, {5, -1}, {6, -1}, {10, -2}, {40, -8}};
  Open();
  for (const auto& c : cases) {
    Bag(Many(c.pets, 1));
    box->Refresh(false);
    EXPECT_EQ(box->GetWrap()->GetMRWContent()->minIndex, c.lowestRow) << c.pets;
    EXPECT_EQ(box->GetWrap()->GetMRWContent()->maxIndex, 0);
    EXPECT_EQ(Label(), std::to_string(c.pets) + "/300");
  }
  // Seven green pets among forty: the label counts what the filter lets through.
  std::vector<PetPtr> mixed = Many(33, 3);
  for (std::uint64_t id = 500; id < 507; ++id) mixed.push_back(Pet(id, 1));
  Bag(mixed);
  *box->GetFilterWidget()->GetFilterPetRanks() = {ePetRank::ePR_Green};
  // The ranks were written straight into the filter's set, so the list changes only with this
  // call.
  box->Refresh(true);
  EXPECT_EQ(Label(), "7/300");
  EXPECT_EQ(box->GetPetDict().size(), 7u);
}

TEST_F(PetComputerContainerTest, ItemNamesSortHigherLevelsFirstAndAnEnabledItemLiesExactlyABillionAbove) {
  using T = ePetUIComputerSortType;
  // A sort outside the two named values has no base term, which leaves star, level and the
  // constant: -200000 - 10 + 1000100 = 800090, as checked below with level 10 and star 2. The
  // level comparison also gives the weaker pet six stars, to show that stars cannot outweigh a
  // level.
  EXPECT_EQ(Item::SortKey(T::ePUICST_Level, 50, 3, true) - Item::SortKey(T::ePUICST_Level, 50, 3, false), 1000000000);
  EXPECT_LT(Item::SortKey(T::ePUICST_Level, 60, 1, true), Item::SortKey(T::ePUICST_Level, 50, 6, true));
  EXPECT_LT(Item::SortKey(T::ePUICST_Star, 1, 6, true), Item::SortKey(T::ePUICST_Star, 90, 5, true));
  EXPECT_EQ(Item::SortKey(static_cast<T>(1), 10, 2, false), -200000 - 10 + 1000100);
  Bag({Pet(11, 1, 50, 3)});
  Open();
  // Level 50 with 3 stars, enabled, gives 500000000 + 1000000000 - 300000 - 50 + 1000100 =
  // 1500700050.
  EXPECT_EQ(ItemOf(11)->GetGameObject()->name(), std::to_string(Item::SortKey(T::ePUICST_Level, 50, 3, true)));
  std::vector<std::string> empty;
  for (const auto& [key, item] : box->GetWrap()->GetAllItem()) {
    if (item->GetMsgPetInfo() == nullptr) empty.push_back(item->GetGameObject()->name());
  }
  // One pet occupies one of the 30 items, and the other 29 must carry the empty name.
  EXPECT_EQ(empty, std::vector<std::string>(PetComputerContainer::kItems - 1, "999999999"));
}

TEST_F(PetComputerContainerTest, StarUpModeGreysEggsAndOtherStarsAndPicksGoToTheStarUpModule) {
  auto egg = Pet(12, 1, 1, 3);
  egg->set_isegg(true);
  // The egg has the wanted star and is refused only for being an egg; pet 13 is refused only for
  // its star. Each rule is thus tested alone.
  Bag({Pet(11, 1, 10, 3), egg, Pet(13, 1, 10, 2)});
  std::vector<std::uint32_t> picked;
  PetComputerHosts::Instance().reinforceBagPetClicked = [&picked](std::uint32_t pos, PetPtr) { picked.push_back(pos); };
  box->ShowByReinforce(3);
  Frames();  // the first layout fills the items a frame later: they keep to the mode
  EXPECT_TRUE(box->IsReinforce());
  EXPECT_EQ(box->GetNeedStar(), 3u);
  EXPECT_TRUE(ItemOf(11)->IsEnabled());
  EXPECT_FALSE(ItemOf(12)->IsEnabled());
  EXPECT_FALSE(ItemOf(13)->IsEnabled());
  EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(-322.0f, -5.0f, 0.0f));
  EXPECT_FALSE(EngineExtends::FindChildWithPath(holder, "ComputerButton")->GetComponent<engine::UIButton>()->isEnabled());
  Tap(11);
  // The star-up module receives the bag position, 1, and the pet screen's own selection stays
  // untouched.
  EXPECT_EQ(picked, std::vector<std::uint32_t>{1});
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(box->GetSelectPetObjId(), 11u);

  // Closing must undo the mode: the close callback runs once, the panel returns to its usual place
  // and the wanted star falls back to 1.
  box->SetVisible(false, false);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(460.0f, 20.0f, 0.0f));
  EXPECT_EQ(box->GetNeedStar(), 1u);
}

TEST_F(PetComputerContainerTest, UnlockingAtTheLargestBagOrWithoutDiamondsEndsInABoxAndSendsNothing) {
  Open();
  Capacity(900);
  Press("PetComputerContainer/AddButton");
  EXPECT_EQ(Box(), "full");
  Answer("OkButton");
  Capacity(300);
  // One diamond short of the price of 50. The question is still asked, and the shortage shows only
  // after Yes.
  holdings->diamond = 49;
  Press("PetComputerContainer/AddButton");
  EXPECT_EQ(Box(), "50 for 30?");
  Answer("YesButton");
  EXPECT_EQ(Box(), "no diamonds");
  Answer("OkButton");
  for (const SentFrame& f : TakeSent()) EXPECT_NE(f.type, MSG_PET_BAG_UNLOCK_REQ);
  // Exactly the price is enough, so this press leads to one unlock request.
  holdings->diamond = 50;
  clock.StepFrames(200);  // the guarded button frees itself at the latest after its seconds
  for (int i = 0; i < 12; ++i) clock.Step(1.0f);
  Press("PetComputerContainer/AddButton");
  Answer("YesButton");
  std::vector<std::uint32_t> types;
  for (const SentFrame& f : TakeSent()) types.push_back(f.type);
  EXPECT_EQ(types, std::vector<std::uint32_t>{MSG_PET_BAG_UNLOCK_REQ});
}

TEST_F(PetComputerContainerTest, BatchReleaseChoosesOnlyPetsThatMayGoWarnsOfRunesAndItemsAndSendsInTheOrderChosen) {
  // Each pet stands for one case: 12 is locked, 13 carries both an item and a rune, 15 follows the
  // player, and 11 and 14 are free to go.
  auto locked = Pet(12, 1);
  locked->set_islock(true);
  auto holding = Pet(13, 1);
  holding->set_carryitemid(7);
  holding->add_runedata();
  auto follower = Pet(15, 1);
  Bag({Pet(11, 1), locked, holding, Pet(14, 1), follower});
  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(15);
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  Open();
  box->EnterBatchRelease();
  EXPECT_TRUE(box->IsBatchRelease());
  Tap(12);  // locked: only loses its mark
  EXPECT_FALSE(ItemOf(12)->IsCheck());
  Tap(15);
  // The follower is refused with a hint, while the locked pet before it added none, hence a count
  // of one.
  EXPECT_EQ(hints.size(), 1u);
  EXPECT_NE(hints.front().find("follows"), std::string::npos);
  EXPECT_FALSE(ItemOf(15)->IsCheck());
  Tap(14);
  Tap(13);
  // A pet with belongings joins the choice only after the question is answered with Yes, so it
  // must be answered before the next tap.
  EXPECT_NE(Box().find("has both"), std::string::npos);
  Answer("YesButton");
  Tap(11);
  EXPECT_EQ(box->GetBatchReleaseDict(), (std::vector<std::uint32_t>{4, 3, 1}));
  Tap(14);  // chosen again: leaves the choice
  EXPECT_EQ(box->GetBatchReleaseDict(), (std::vector<std::uint32_t>{3, 1}));
  // Picking 14 again puts it at the end: 4, 3, 1 became 3, 1 and now becomes 3, 1, 4. The request
  // below must keep that order, with the bag container written as 200.
  Tap(14);
  box->OnOkRelease();
  Frames();
  EXPECT_EQ(Box(), "release them?");
  Answer("YesButton");
  std::vector<std::uint32_t> positions;
  for (const SentFrame& f : TakeSent()) {
    if (f.type != MSG_PET_BATCHRELEASE_REQ) continue;
    const auto req = Parse<pb::MsgPetBatchReleaseReq>(f);
    for (const auto& p : req.petposinfo()) positions.push_back(p.container() * 100 + p.posindex());
  }
  EXPECT_EQ(positions, (std::vector<std::uint32_t>{203, 201, 204}));
  EXPECT_FALSE(box->IsBatchRelease());
  EXPECT_TRUE(box->GetBatchReleaseDict().empty());
}

TEST_F(PetComputerContainerTest, APickOutsideTheModesSelectsThePetOnThePetScreenAndARefreshClearsEveryMark) {
  Bag({Pet(11, 1), Pet(12, 1)});
  Open();
  Tap(12);
  EXPECT_EQ(selected, std::vector<std::uint32_t>{202});
  EXPECT_TRUE(ItemOf(12)->IsCheck());
  // Counts the items before the marked one, in the map's order. GetSelectIndex also gives 0 when
  // nothing is marked, so the mark is checked first.
  std::uint32_t number = 0;
  for (const auto& [key, item] : box->GetWrap()->GetAllItem()) {
    if (item.get() == ItemOf(12)) break;
    ++number;
  }
  EXPECT_EQ(box->GetSelectIndex(), number);
  Tap(12);  // the same pet again: its own click hides the mark, the pick is kept
  EXPECT_FALSE(ItemOf(12)->IsCheck());
  EXPECT_EQ(box->GetSelectPetObjId(), 12u);
  Tap(11);
  // Refresh takes the mark off at once but keeps the picked pet's id, which is why filling the
  // items again brings the mark back.
  box->Refresh(false);
  EXPECT_FALSE(ItemOf(11)->IsCheck());
  Frames();
  box->GetWrap()->GetMRWContent()->Refresh();  // items filled again show the pick
  EXPECT_TRUE(ItemOf(11)->IsCheck());
}

// A redraw with the same records at the same places reuses the listed entries and sorts them by
// their values now; a record replaced at its place, two pets trading places, a new pet or one
// deleted lists the bag afresh, in the bar's order.
TEST_F(PetComputerContainerTest, EachRedrawListsTheBagAsItIsNowAfterAnyChangeOfRecordOrPlace) {
  using Listed = std::vector<std::pair<std::uint32_t, std::uint64_t>>;  // (position, id) shown in order
  // Sends a sync with a single entry, which replaces the record at that position and leaves the
  // others alone.
  const auto at = [](std::uint32_t pos, const PetPtr& pet) {
    pb::MsgBagPetSync sync;
    auto* e = sync.add_bagpetinfos();
    e->set_posindex(pos);
    *e->mutable_petinfo() = *pet;
    Receive(MSG_PET_BAG_INFO_SYNC, sync);
  };
  const auto gone = [](std::uint32_t pos) {
    pb::MsgPetDeleteSync sync;
    sync.mutable_petposinfo()->set_container(ePCT_BagContainer);
    sync.mutable_petposinfo()->set_posindex(pos);
    Receive(MSG_PET_DELETE_SYNC, sync);
  };
  // The cases build on one another, so their order matters. After the second, levels are 40 at
  // position 2, 30 at 3 and 10 at 1. The trade puts pet 3 at position 1 and pet 1 at 3, and
  // setting position 2 to level 5 then moves it last. That level change keeps the same record, so
  // comparing records alone would miss it.
  const struct {
    const char* change;
    std::function<void()> apply;
    Listed listed;
  } cases[] = {
      {"nothing", [] {}, {{3, 3}, {2, 2}, {1, 1}}},
      {"a record replaced in place", [&] { at(2, Pet(7, 1, 40)); }, {{2, 7}, {3, 3}, {1, 1}}},
      {"two pets trade places", [&] { at(1, Pet(3, 1, 30)); at(3, Pet(1, 1, 10)); }, {{2, 7}, {1, 3}, {3, 1}}},
      {"a level changed in place", [] { Held(2)->set_level(5); }, {{1, 3}, {3, 1}, {2, 7}}},
      {"the same pet again, new level", [&] { at(3, Pet(1, 1, 50)); }, {{3, 1}, {1, 3}, {2, 7}}},
      {"one gone, one new", [&] { gone(1); at(4, Pet(8, 1, 45)); }, {{3, 1}, {4, 8}, {2, 7}}},
  };
  Bag({Pet(1, 1, 10), Pet(2, 1, 20), Pet(3, 1, 30)});
  Open();
  for (const auto& c : cases) {
    c.apply();
    box->Refresh(false);
    Listed listed;
    for (const auto& [pos, pet] : box->GetPetDict()) listed.emplace_back(pos, pet->petobjid());
    EXPECT_EQ(listed, c.listed) << c.change;
  }
}

}  // namespace
