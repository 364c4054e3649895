/*
 * Drives the inheritance screen through simulated server messages and reads back what the player
 * would see and what the client would send. Pets and diamonds arrive as sync messages, Open shows
 * the screen for the team pet at position 1, and the clock is stepped by hand so that opening,
 * cell updates and the tip timer run at known times. Results are read from the screen's getters,
 * from the recorded hints and from the frames taken by Converts. The last test builds the sort
 * chooser alone, on bare game objects.
 */
#include "pet/growth/intimacy/intimacy_inherit_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/growth/intimacy/intimacy_screens.h"
#include "pet/growth/intimacy/intimary_inherit_sort_container.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/widgets/multi_row_wrap_content.h"

namespace {

// Keeps the hint texts in the order they were shown and ignores the position argument, so the
// tests compare wording and order only.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// The source is team pet 1 at intimacy level 3, which costs 40 diamonds.
class IntimacyInheritUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterIntimacyScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillSpecies();
    Messages("IntimacyInheritUI_0\tNo target\nIntimacyInheritUI_1\tPass {0} to {1}?\nIntimacyInheritUI_2\tFrom {0}\n"
             "IntimacyInheritUI_3\t{0} diamonds\nIntimacyInheritUI_4\tNot lower\nIntimacyInheritUI_5\tPassed\n"
             "LackDiamond\tFew diamonds\n");
    // Only levels 1 to 3 have a row. Each level's MinValue is the previous level's MaxValue (0 to
    // 8, 8 to 16, 16 to 24). The level 3 row gives the "From 16" and "40 diamonds" expected of the
    // source; pet 5 at level 4 has no row and serves only as a refused candidate.
    ConfigUtility::FilleConfig<uint32_t, PetIntimacyConfig>(
        Tsv({"IntimacyLv", "MinValue", "MaxValue", "ConvertCostDiamond", "LockCostItem", "LockItemNumber", "CostGold", "NeedItem",
             "ItemNumber", "TotalWeight"},
            {{"1", "0", "8", "10", "", "", "100", "", "", "0.5"},
             {"2", "8", "16", "20", "", "", "200", "", "", "1"},
             {"3", "16", "24", "40", "", "", "400", "", "", "2"}}),
        PetIntimacyConfigMgr::Instance().config, "PetIntimacy");
    // The port and the fixture share one recorder, so a test can read hints that the screen shows
    // through PetPorts.
    PetPorts::Instance().hints = hints;
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    ui = IntimacyInheritUI::Instance();
  }
  void TearDown() override {
    // The managers are released in the reverse of their Init order, before the base fixture is
    // torn down.
    CurrencyMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // The second argument of pet_test::Pet stays 1 throughout, so test pets differ in id, intimacy
  // level and egg flag only.
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t level, bool egg = false) {
    pb::MsgPetInfo pet = pet_test::Pet(id, 1);
    pet.set_intimacylv(level);
    pet.set_isegg(egg);
    return pet;
  }
  // Sets the balance by way of the currency sync message, the same path a server update takes, so
  // it can be called again in mid-test to change the amount.
  void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Team: the source (1, level 3), 2 at level 2, an egg; bag: 4 at level 1, 5 at level 4.
  void Pets() {
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, Pet(1, 3)}, {2, Pet(2, 2)}, {3, Pet(3, 1, true)}}));
    Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, Pet(4, 1)}, {2, Pet(5, 4)}}));
    clock.Step(0.01f);
  }
  // Returns void because ASSERT_TRUE needs a void function. The argument of GetTeamPetInfo is a
  // team position, which here happens to equal the source's object id.
  void Open() {
    ui->Show(PetMgr::Instance().GetTeamPetInfo(1));
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ASSERT_TRUE(ui->IsVisible());
  }
  // Searches the wrap's cells, not the candidate dictionary: a pet that no cell currently holds
  // gives null. Cells without a pet are skipped. The pointer belongs to the wrap and must not be
  // kept beyond it.
  IntimacyInheritPetWrapItem* Cell(std::uint64_t petId) {
    for (const auto& [key, cell] : ui->GetPetWrap()->GetAllItem()) {
      if (cell->GetPetInfo() != nullptr && cell->GetPetInfo()->petobjid() == petId) return cell.get();
    }
    return nullptr;
  }
  // Packs each place into one number, container times 10 plus position, source first and target
  // second. Team position 1 to bag position 1 therefore reads as 11, 21. Frames of other types are
  // dropped, so unrelated traffic does not upset a comparison.
  std::vector<std::uint32_t> Converts() {
    std::vector<std::uint32_t> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PET_INTIMACYCONVERT_REQ) {
        const auto req = Parse<pb::MsgPetIntimacyConvertReq>(f);
        out.push_back(req.srcposinfo().container() * 10 + req.srcposinfo().posindex());
        out.push_back(req.targetposinfo().container() * 10 + req.targetposinfo().posindex());
      }
    }
    return out;
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  IntimacyInheritUI* ui = nullptr;
};

TEST_F(IntimacyInheritUITest, CandidatesSkipEggsAndTheSourceAndMaskPetsAtOrAboveItsLevel) {
  Pets();
  Open();
  std::vector<std::uint64_t> listed;
  for (const auto& [key, pet] : ui->GetPetDict()) listed.push_back(pet->petobjid());
  // The dictionary is not keyed by object id, so the ids are sorted before they are compared.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::uint64_t>{2, 4, 5}));
  ASSERT_NE(Cell(5), nullptr);
  EXPECT_TRUE(Cell(5)->IsMasked());
  EXPECT_FALSE(Cell(2)->IsMasked());
  EXPECT_FALSE(Cell(4)->IsMasked());
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "RightContainer/TopContainer/IntimacyLabel/NewLabel")->text(),
            "From 16");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "RightContainer/DownContainer/ExpendLabel")->text(),
            "40 diamonds");
  // A masked pet refuses; a lower one becomes the target and carries the mark.
  ui->OnSelect(Cell(5)->GetPetInfo());
  // The refusal leaves the target null: the level check comes before any change of selection.
  EXPECT_EQ(hints->shown, std::vector<std::string>{"Not lower"});
  EXPECT_EQ(ui->GetToPetInfo(), nullptr);
  ui->OnSelect(Cell(2)->GetPetInfo());
  ASSERT_NE(ui->GetToPetInfo(), nullptr);
  EXPECT_EQ(ui->GetToPetInfo()->petobjid(), 2u);
  // The mark is read from the cells after one more frame, whereas the target itself is already set
  // when OnSelect returns.
  clock.Step(0.1f);
  EXPECT_TRUE(Cell(2)->IsSelected());
  EXPECT_FALSE(Cell(4)->IsSelected());
}

// Checks the index range of the scrolling list: four candidates make one row and expect a lowest
// index of -1, 25 fill five rows and expect -5. The highest index is 0 in both cases.
TEST_F(IntimacyInheritUITest, TheWrapRangeFollowsTheCandidateCount) {
  struct Case {
    std::uint64_t candidates;
    std::int32_t lowest;
  };
  // Five to a row; the bag grows from one case to the next.
  for (const Case c : {Case{4, -1}, Case{25, -5}}) {
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, Pet(1, 3)}}));
    pet_test::Entries bag;
    // Ids start at 100, clear of the source's id 1, and bag positions start at 1.
    for (std::uint64_t i = 0; i < c.candidates; ++i) bag.push_back({static_cast<std::uint32_t>(i + 1), Pet(100 + i, 1)});
    Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(bag));
    clock.Step(0.01f);
    Open();
    EXPECT_EQ(ui->GetPetDict().size(), c.candidates);
    EXPECT_EQ(ui->GetPetWrap()->GetMRWContent()->minIndex, c.lowest) << c.candidates;
    EXPECT_EQ(ui->GetPetWrap()->GetMRWContent()->maxIndex, 0);
    // Hides the screen so that the next case goes through a fresh opening with the larger bag.
    ui->SetVisible(false, false);
    clock.Step(0.1f);
  }
}

TEST_F(IntimacyInheritUITest, ConfirmingAsksForATargetAndDiamondsThenSendsAfterYesAndMarksTheAnswer) {
  Pets();
  // One below the price of 40, so this balance tests the lower side of the limit; exactly 40 is
  // enough later on.
  Diamonds(39);
  Open();
  ui->OnConvertClick();
  // Bag position 1 holds pet 4 at level 1, a valid target, so the second press gets past the
  // target check and fails on diamonds.
  ui->OnSelect(PetMgr::Instance().GetBagPetInfo(1));
  ui->OnConvertClick();
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"No target", "Few diamonds"}));
  clock.Step(0.1f);
  EXPECT_FALSE(MessageBoxUI::Instance()->IsVisible());
  // Neither refused press may leave a request behind; a hint alone would not prove that.
  EXPECT_EQ(Converts(), std::vector<std::uint32_t>{});
  Diamonds(40);
  ui->OnConvertClick();
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  ASSERT_TRUE(MessageBoxUI::Instance()->IsVisible());
  // The request goes out only after this answer, which is why the sent frames are compared after
  // the click and not after OnConvertClick.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_EQ(Converts(), (std::vector<std::uint32_t>{11, 21}));
  // A refusal names no place: nothing passed on, no hint, the screen stays open.
  pb::MsgPetIntimacyConvertRes refused;
  // Both places are filled in explicitly with zeros, so the message carries them as present fields
  // instead of leaving them out.
  for (pb::MsgPetPosInfo* place : {refused.mutable_srcposinfo(), refused.mutable_targetposinfo()}) {
    place->set_container(0);
    place->set_posindex(0);
  }
  const std::size_t hinted = hints->shown.size();
  Receive(MSG_PET_INTIMACYCONVERT_RES, refused);
  clock.Step(0.1f);
  EXPECT_EQ(hints->shown.size(), hinted);
  EXPECT_TRUE(ui->IsVisible());
  pb::MsgPetIntimacyConvertRes res;
  res.mutable_srcposinfo()->set_container(1);
  res.mutable_srcposinfo()->set_posindex(1);
  res.mutable_targetposinfo()->set_container(2);
  res.mutable_targetposinfo()->set_posindex(1);
  Receive(MSG_PET_INTIMACYCONVERT_RES, res);
  clock.Step(0.1f);
  EXPECT_EQ(hints->shown.back(), "Passed");
  ASSERT_NE(ui->GetTipContainer(), nullptr);
  EXPECT_TRUE(ui->GetTipContainer()->activeSelf());
  // With the step after the answer this makes 2.9 seconds, just short of kTipSeconds (3.0). The
  // three further steps reach 3.2 seconds, past the limit, and the tip must be gone.
  for (int i = 0; i < 28; ++i) clock.Step(0.1f);
  EXPECT_TRUE(ui->GetTipContainer()->activeSelf());
  for (int i = 0; i < 3; ++i) clock.Step(0.1f);
  EXPECT_FALSE(ui->GetTipContainer()->activeSelf());
  // Closed: a later answer is not this screen's.
  hints->shown.clear();
  Receive(MSG_PET_INTIMACYCONVERT_RES, res);
  EXPECT_TRUE(hints->shown.empty());
}

TEST_F(IntimacyInheritUITest, TheSortChooserSwitchesOnlyToAnotherTypeAndAlwaysHides) {
  engine::GameObject* root = engine::GameObject::Create("Sort");
  // The chooser finds its buttons by these names when it is constructed, so they have to exist
  // first.
  for (int n = 1; n <= 3; ++n) engine::GameObject::Create("SortButton" + std::to_string(n), root);
  std::vector<eIntimacyInheritSortType> calls;
  IntimaryInheritSortContainer sorts(root, [&](eIntimacyInheritSortType t) { calls.push_back(t); });
  EXPECT_EQ(sorts.GetSortType(), eIntimacyInheritSortType::eIIST_Level);
  // Type 2 is already the current one (eIIST_Level), so this press hides the chooser without
  // calling the action; the later press on 3 accounts for the single recorded call.
  sorts.OnSortButton(2);
  EXPECT_FALSE(root->activeSelf());
  root->SetActive(true);
  sorts.OnSortButton(3);
  EXPECT_EQ(calls, std::vector<eIntimacyInheritSortType>{eIntimacyInheritSortType::eIIST_Star});
  EXPECT_EQ(sorts.GetSortType(), eIntimacyInheritSortType::eIIST_Star);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
