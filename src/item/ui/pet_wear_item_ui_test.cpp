/*
 * Checks the held-item screen against a seeded bag and pet: what it lists, which choices it
 * refuses and which requests it sends. Each test places a pet in the team or the storage, shows
 * the screen for one slot, then clicks entries and buttons. Hints and sent frames are the
 * evidence, with the frames turned into short strings by SentHolds. The last frames taken are gone
 * afterwards, so each check covers only what followed the one before.
 */
#include "item/ui/pet_wear_item_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class PetWearItemUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetWearItemUI>();
    ItemUseFixture::SetUp();
    Messages("PetWearItemUI_NoSelectWearItem\tchoose\nPetWearItemUI_HadCarryThisItem\t{0} holds {1}\n"
             "PetWearItemUI_NoWearCantTakeoff\t{0} holds nothing\n");
    Carryable(120101, "Charm", eItemRank::eIR_Green, false);
    Carryable(120102, "Band", eItemRank::eIR_Purple, false);
    Carryable(500001, "Berry", eItemRank::eIR_White, true);
    // The Salve is not marked as carryable, so it should appear in neither list.
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    ui = PetWearItemUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  static void Carryable(std::uint32_t id, const std::string& name, eItemRank rank, bool berry) {
    ItemConfig& row = Item(id, eItemType::eIT_Unknow, eItemUseType::eIUST_CantUse, name);
    (void)berry;  // berries are told by their id range
    row.IsCarry = true;
    row.Rank = rank;
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    // Pairs the sort key with the item id, so one comparison checks both the order and the
    // contents.
    for (const PetWearItemWidget* w : ui->GetSortedWidgets()) names.push_back(w->GetParentGO()->name() + " " + std::to_string(w->GetItemConfig()->ID));
    return names;
  }
  bool Tap(const std::string& path) {
    // Gives a screen that was just shown, or a button just refused, a few frames to run before the
    // click.
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/PetWearItemUI/" + path);
  }
  // Writes a hold as item, container and place, and a take-off as slot, container and place. Other
  // frames are taken but left out.
  std::vector<std::string> SentHolds() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_CARRY_ITEM_REQ) {
        const auto req = Parse<pb::MsgCarryItemReq>(f);
        out.push_back("hold " + std::to_string(req.itemid()) + " " + std::to_string(req.param1()) + ":" + std::to_string(req.param2()));
      } else if (f.type == MSG_PET_TAKEOFF_ITEM_REQ) {
        const auto req = Parse<pb::MsgPetTakeOffItemReq>(f);
        out.push_back("take off " + std::to_string(req.wearitemtype()) + " " + std::to_string(req.petposinfo().container()) + ":" +
                      std::to_string(req.petposinfo().posindex()));
      }
    }
    return out;
  }

  PetWearItemUI* ui = nullptr;
};

TEST_F(PetWearItemUITest, HeldItemsAndBerriesListApartWithTheHigherRankFirst) {
  Team(1, Pet(11, "Ash"));
  Bag({{500001, 2}, {1001, 3}});
  ui->ShowUIWithPet(ePCT_TeamContainer, 1, PetWearItemUI::kCarrySlot);
  ASSERT_TRUE(ui->IsVisible());
  // The bag is not empty, but the berry belongs to the other slot and the Salve cannot be carried.
  EXPECT_TRUE(ui->IsNothingShown());
  // Shown again without closing, so the listing has to be rebuilt on the open screen.
  ui->ShowUIWithPet(ePCT_TeamContainer, 1, PetWearItemUI::kBerrySlot);
  EXPECT_FALSE(ui->IsNothingShown());
  // The digits before the id fall as the rank rises: 0190 for white, 0180 for green, 0160 for
  // purple.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"0190500001 500001"}));

  Bag({{120101, 1}, {120102, 1}});
  ui->ShowUIWithPet(ePCT_TeamContainer, 1, PetWearItemUI::kCarrySlot);
  // Rank 4 before rank 2; the berry's entry is gone.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"0160120102 120102", "0180120101 120101"}));
  // No pet there: nothing opens anew.
  ui->SetVisible(false, false);
  // The screen is closed and given time first, so visibility afterwards could only come from the
  // new call.
  clock.StepFrames(30);
  ui->ShowUIWithPet(ePCT_TeamContainer, 4, PetWearItemUI::kCarrySlot);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(PetWearItemUITest, ConfirmRefusesNoChoiceAndTheWornItemAndSendsTheHoldWithThePetsPlace) {
  pb::MsgPetInfo pet = Pet(11, "Ash");
  // The pet already holds the Charm, which makes that entry the refused choice below.
  pet.set_carryitemid(120101);
  Stored(3, pet);
  Bag({{120101, 1}, {120102, 1}});
  ui->ShowUIWithPet(ePCT_BagContainer, 3, PetWearItemUI::kCarrySlot);
  ASSERT_TRUE(Tap("ConfirmButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"choose"}));
  // The refusal leaves the button usable.
  const std::vector<PetWearItemWidget*> listed = ui->GetSortedWidgets();
  ASSERT_EQ(listed.size(), 2u);
  // The Charm is second, because the Band has the higher rank and sorts first.
  listed[1]->OnClick();
  EXPECT_TRUE(listed[1]->IsCheck());
  ASSERT_TRUE(Tap("ConfirmButton"));
  EXPECT_EQ(hints.back(), "Cinderpup holds Charm");
  // Covers both refusals so far, the missing choice and the item already held.
  EXPECT_TRUE(SentHolds().empty());
  listed[0]->OnClick();
  EXPECT_FALSE(listed[1]->IsCheck());
  ASSERT_TRUE(Tap("ConfirmButton"));
  // Container 2 is the storage and 3 the pet's place there.
  EXPECT_EQ(SentHolds(), (std::vector<std::string>{"hold 120102 2:3"}));
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(PetWearItemUITest, TheConfirmButtonWaitsForTheHoldsOwnReply) {
  Team(1, Pet(11, "Ash"));
  Bag({{120101, 1}});
  ui->ShowUIWithPet(ePCT_TeamContainer, 1, PetWearItemUI::kCarrySlot);
  ui->GetSortedWidgets().at(0)->OnClick();
  ASSERT_TRUE(Tap("ConfirmButton"));
  ASSERT_EQ(SentHolds().size(), 1u);
  clock.StepFrames(30);
  // Closing and showing the screen again must not free the button; only the reply may.
  ui->ShowUIWithPet(ePCT_TeamContainer, 1, PetWearItemUI::kCarrySlot);
  clock.StepFrames(3);
  auto* button = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), "ConfirmButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  // A use reply does not release it; the hold's reply does.
  pb::MsgUseItemRes use;
  use.set_itemid(1001);
  use.set_issuccess(false);
  Reply(use);
  clock.StepFrames(2);
  EXPECT_FALSE(button->isEnabled());
  pb::MsgCarryItemRes held;
  // The reply names the item, the pet's container and place, and slot kind 1, matching the hold
  // sent above.
  held.set_itemid(120101);
  held.set_param1(1);
  held.set_param2(1);
  held.set_wearitemtype(1);
  Receive(MSG_CARRY_ITEM_RES, held);
  clock.StepFrames(2);
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(PetWearItemUITest, TakeOffSendsTheSlotOrHintsAtAnEmptyOne) {
  pb::MsgPetInfo pet = Pet(11, "Ash");
  // Only the berry slot is filled, so the carry slot must still count as empty.
  pet.set_berryitemid(500001);
  Team(2, pet);
  ui->ShowUIWithPet(ePCT_TeamContainer, 2, PetWearItemUI::kCarrySlot);
  ASSERT_TRUE(Tap("TalkOffButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"Cinderpup holds nothing"}));
  EXPECT_TRUE(SentHolds().empty());
  ui->ShowUIWithPet(ePCT_TeamContainer, 2, PetWearItemUI::kBerrySlot);
  ASSERT_TRUE(Tap("TalkOffButton"));
  // Slot 2 is the berry slot, and 1:2 is team place 2.
  EXPECT_EQ(SentHolds(), (std::vector<std::string>{"take off 2 1:2"}));
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
