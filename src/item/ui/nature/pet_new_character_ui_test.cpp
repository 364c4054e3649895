/*
 * Checks the nature screen from the spin arithmetic up to the messages it sends. The fixture
 * builds a small pet world, opens the screen on one pet and swaps the shared picker for a lambda
 * that records the selector it is given. Tests tap buttons by path, feed server replies through
 * Receive, move time with the fixture clock, and then read the sent frames and the screen's
 * getters. Time moves only when a test steps the clock, so a spin has to be stepped to its end
 * before its result is checked.
 */
#include "item/ui/nature/pet_new_character_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/tables/pet_evolution_config.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "item/use/item_use_test_fixture.h"
#include "proto/currency.pb.h"
#include "proto/pet_growth.pb.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

// The step count follows from the ring of 24: 10 to 3 takes 14 steps to reach 24 and 3 more, 17 in
// all, while 3 to 10 takes a full 24 plus 7, so 31.
TEST(PetNewCharacterSpinTest, TheSpinRunsFromTheButtonAfterTheLitOneToTheDrawnOne) {
  const std::tuple<std::uint32_t, std::uint32_t, std::size_t> cases[] = {
      {10, 3, 17},  // drawn before the lit one: past 24 and round
      {3, 10, 31},  // drawn after it: a lap and the way to it
      {7, 7, 24},   // drawn the lit one: one full lap
      {24, 1, 1},
      {5, 25, 24},  // no button for 25: one lap back to the start
  };
  for (const auto& [from, to, steps] : cases) {
    const auto list = PetNewCharacterUI::SpinSteps(from, to);
    ASSERT_EQ(list.size(), steps) << from << " to " << to;
    // The first step is the button after the lit one, and the modulo wraps the end: from 24 gives
    // 24 % 24 + 1 = 1, from 10 gives 11.
    EXPECT_EQ(list.front(), from % 24 + 1) << from << " to " << to;
    EXPECT_EQ(list.back(), to <= 24 ? to : from) << from << " to " << to;
  }
}

// Holds a blue lead pet with nature 3 in team place 1 and a green pet 21 in storage place 1. The
// wash row for blue costs 500 gold and one green pet, so pet 21 is a valid material and another
// blue pet is not.
class PetNewCharacterUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetNewCharacterUI>();
    ItemUseFixture::SetUp();
    Messages("ItemSynthesisLeftContainer_2\tgold short\nPetNewCharacterSelectItem_2\tpick a pet\n"
             "PetNewCharacterPetSelector_0\tlocked\nPetNewCharacterUI_HatchedEggTip\thatched\n"
             "PetNewCharacterUI_CloseTip\tclose?\nCantConvertPet1\tcannot {0}\n");
    Species(1, "Cinderpup").Rank = ePetRank::ePR_Blue;
    Species(2, "Rillfin").Rank = ePetRank::ePR_Green;
    auto wash = std::make_shared<PetWashCharacterConfig>();
    wash->Rank = ePetRank::ePR_Blue;
    wash->CostGold = 500;
    wash->NeedRankPet = ePetRank::ePR_Green;
    PetWashCharacterConfigMgr::Instance().config.Set(ePetRank::ePR_Blue, wash);
    // Rows run to 25, one more than there are buttons, because the server can draw 25 and its name
    // must still be found.
    for (std::uint32_t k = 1; k <= 25; ++k) {
      auto row = std::make_shared<CharacteristicsConfig>();
      row->ID = k;
      row->Name = "N" + std::to_string(k);
      CharacteristicsConfigMgr::Instance().config.Set(k, row);
    }
    lead = Pet(11, "Ash", 1);
    lead.set_characterstictype(3);
    Team(1, lead);
    Stored(1, Pet(21, "Moss", 2));
    ui = PetNewCharacterUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Builds a fresh copy of lead on each call, so a change a test makes to lead is seen the next
    // time the screen reads its target. It has to be set before ShowUI, or the screen would open
    // on the pet screen's pet.
    ui->target = [this] {
      PetNewCharacterTarget t;
      t.pet = std::make_shared<pb::MsgPetInfo>(lead);
      t.container = 1;
      t.index = 1;
      return t;
    };
    ui->ShowUI(3);
    ASSERT_TRUE(ui->IsVisible());
    // Recording the selector in place of opening the shared picker lets a test tell from picker
    // alone whether the screen asked for a material.
    ui->GetSelectItem()->openPicker = [this](ICommonPetSelector* s) { picker = s; };
  }
  void Gold(std::uint64_t number) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(1);
    c->set_number(number);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Steps three frames before the click, which also moves a running spin along. The check made
  // during a spin therefore clicks through UIDriver directly.
  bool Tap(const std::string& path) {
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/PetNewCharacterUI/" + path);
  }
  // Takes the whole queue and keeps one type, so frames of other types are gone afterwards and a
  // second call sees only what was sent since.
  std::vector<SentFrame> Sent(MsgTypes type) {
    std::vector<SentFrame> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == type) out.push_back(f);
    }
    return out;
  }
  void Draw(std::uint32_t nature) {
    pb::MsgPetChangeCharacteristicDrawRes res;
    res.set_usetype(2);
    res.set_drawpetcharacteristic(nature);
    Receive(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, res);
  }
  // Stands in for the player's choice in the picker: OnAdd records pet 21 as the selection, then
  // onSelect hands it to the cost panel as a confirm would.
  void Choose() {
    std::vector<std::uint64_t> chosen;
    auto& selector = ui->GetSelectItem()->GetSelector();
    ASSERT_TRUE(selector.OnAdd(chosen, PetMgr::Instance().GetPetInfoByPetId(21) ? *PetMgr::Instance().GetPetInfoByPetId(21) : Pet(21, "Moss", 2)));
    selector.onSelect(selector.SelectedPetInfo);
  }

  PetNewCharacterUI* ui = nullptr;
  ICommonPetSelector* picker = nullptr;
  pb::MsgPetInfo lead;
};

// Walks one draw through in order: short of gold, no material, request sent, refusal, spin, then
// the choice to keep the new nature. Each stage relies on the state the one before left, such as
// nature 8 being lit when the spin starts.
TEST_F(PetNewCharacterUITest, ADrawNeedsGoldAndAMaterialThenSpinsToTheDrawnNature) {
  EXPECT_EQ(ui->HighlightedId(), 3u);
  ASSERT_TRUE(Tap("CharacterContainer/Character8"));
  EXPECT_EQ(ui->HighlightedId(), 8u);
  EXPECT_EQ(ui->GetSelectItem()->GetGoldRequire(), 500u);

  // One below the 500 cost. The gold check comes before the material check, so the picker must not
  // open here although no material is chosen either.
  Gold(499);
  ASSERT_TRUE(Tap("CenterContainer/WashButton"));
  EXPECT_EQ(picker, nullptr);
  Gold(500);
  ASSERT_TRUE(Tap("CenterContainer/WashButton"));
  EXPECT_NE(picker, nullptr);  // no material yet: the picker opens
  EXPECT_TRUE(Sent(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ).empty());

  Choose();
  ASSERT_TRUE(Tap("CenterContainer/WashButton"));
  const auto sent = Sent(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ);
  ASSERT_EQ(sent.size(), 1u);
  const auto req = Parse<pb::MsgPetChangeCharacteristicDrawReq>(sent[0]);
  EXPECT_EQ(req.usetype(), 2u);
  EXPECT_EQ(req.petposinfo().container(), 1u);
  EXPECT_EQ(req.petposinfo().posindex(), 1u);
  // Container 2, place 1 is where the fixture stored pet 21, while the pet being washed is
  // container 1, place 1, as the target lambda reports.
  EXPECT_EQ(req.washpetposinfo().container(), 2u);
  EXPECT_EQ(req.washpetposinfo().posindex(), 1u);
  EXPECT_EQ(ui->GetSelectItem()->GetSelectPetInfo(), nullptr);  // a second draw needs a new material

  // Nature 0 is the server's refusal: the draw buttons stay and nothing spins.
  Draw(0);
  clock.StepFrames(1);
  EXPECT_FALSE(ui->IsReplaceGroupShown());
  EXPECT_FALSE(ui->IsSpinning());

  // Drawn 5 from lit 8: 21 steps of 0.05 s; taps on nature buttons do nothing meanwhile.
  Draw(5);
  clock.StepFrames(1);
  EXPECT_TRUE(ui->IsReplaceGroupShown());
  EXPECT_TRUE(ui->IsSpinning());
  const std::uint32_t before = ui->HighlightedId();
  // The spin itself lights 20 only on its twelfth step, 0.6 s in, so a lit 20 this early could
  // only come from the tap.
  engine::UIDriver::Click("UI Root/PetNewCharacterUI/CharacterContainer/Character20");
  EXPECT_NE(ui->HighlightedId(), 20u);
  EXPECT_NE(before, 0u);
  // 21 steps need about 1.05 s; the cap of 30 steps, 1.5 s, ends the loop if the spin never stops.
  for (int i = 0; i < 30 && ui->IsSpinning(); ++i) clock.Step(0.05f);
  EXPECT_FALSE(ui->IsSpinning());
  EXPECT_EQ(ui->HighlightedId(), 5u);
  EXPECT_EQ(ui->GetNewLabel()->text().empty(), false);

  ASSERT_TRUE(Tap("CenterContainer/ReplaceButton"));
  const auto choice = Sent(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ);
  ASSERT_EQ(choice.size(), 1u);
  EXPECT_TRUE(Parse<pb::MsgPetChangeCharacteristicReplaceReq>(choice[0]).isreplace());
  pb::MsgPetChangeCharacteristicReplaceRes res;
  res.set_isreplace(true);
  Receive(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, res);
  clock.StepFrames(1);
  EXPECT_FALSE(ui->IsReplaceGroupShown());
  EXPECT_TRUE(ui->GetSucceedContainer()->activeSelf());
}

// The spin from 3 makes one 24-step lap, then the highlight is cleared. The draw still awaits an
// answer, so closing asks first, and a yes sends the refusal of the new nature before the screen
// goes.
TEST_F(PetNewCharacterUITest, ADrawnTwentyFiveLightsNothingAndClosingWithAPendingDrawAsksAndCancels) {
  Gold(1000);
  Choose();
  ASSERT_TRUE(Tap("CenterContainer/WashButton"));
  TakeSent();
  Draw(25);
  // The i == 0 term forces one step before IsSpinning is asked, since the spin may not have begun
  // when the reply has just been received.
  for (int i = 0; i < 40 && (i == 0 || ui->IsSpinning()); ++i) clock.Step(0.05f);
  EXPECT_FALSE(ui->IsSpinning());
  EXPECT_EQ(ui->HighlightedId(), 0u);

  ASSERT_TRUE(Tap("BgContainer/CloseButton"));
  clock.StepFrames(3);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(Sent(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ).empty());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  const auto sent = Sent(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(Parse<pb::MsgPetChangeCharacteristicReplaceReq>(sent[0]).isreplace());
  EXPECT_FALSE(ui->IsVisible());
}

// Separates two answers: Fliter decides whether a pet appears in the list, IsForbid whether it can
// be picked. Locked and freshly hatched pets are listed yet refused.
TEST_F(PetNewCharacterUITest, TheMaterialPickerListsOnlyFreePetsOfTheNeededRank) {
  Gold(1000);
  ASSERT_TRUE(Tap("CenterContainer/WashButton"));
  ASSERT_NE(picker, nullptr);
  auto& selector = ui->GetSelectItem()->GetSelector();
  struct Case {
    const char* what;
    pb::MsgPetInfo pet;
    bool listed;
    bool forbidden;
  };
  auto pet = [this](std::uint64_t id, std::uint32_t species, auto&& change) {
    pb::MsgPetInfo p = Pet(id, "P", species);
    change(p);
    return p;
  };
  const Case cases[] = {
      {"the pet itself", lead, false, false},
      {"another rank", pet(31, 1, [](pb::MsgPetInfo&) {}), false, true},
      {"an egg", pet(32, 2, [](pb::MsgPetInfo& p) { p.set_isegg(true); }), false, true},
      {"a locked pet", pet(33, 2, [](pb::MsgPetInfo& p) { p.set_islock(true); }), true, true},
      {"a fresh hatch", pet(34, 2, [](pb::MsgPetInfo& p) { p.set_getsign(1); }), true, true},
      {"a free pet", pet(35, 2, [](pb::MsgPetInfo&) {}), true, false},
  };
  // Starting with an id that belongs to no case shows both outcomes: a refused add leaves 99 in
  // place, an accepted one replaces it.
  std::vector<std::uint64_t> chosen{99};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(selector.Fliter(c.pet), c.listed);
    if (c.pet.petobjid() != lead.petobjid()) {
      EXPECT_EQ(selector.IsForbid(c.pet), c.forbidden);
    }
  }
  // These indexes follow the order of the table above: 3 is the locked pet, 4 the fresh hatch and
  // 5 the free one. A row inserted earlier shifts them.
  EXPECT_FALSE(selector.OnAdd(chosen, cases[3].pet));
  EXPECT_FALSE(selector.OnAdd(chosen, cases[4].pet));
  EXPECT_EQ(chosen, std::vector<std::uint64_t>{99});
  ASSERT_TRUE(selector.OnAdd(chosen, cases[5].pet));
  EXPECT_EQ(chosen, std::vector<std::uint64_t>{35});  // the choice is one pet alone
  EXPECT_TRUE(selector.OnRemove(chosen, cases[5].pet));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(selector.SelectedPetInfo, nullptr);
}

}  // namespace
