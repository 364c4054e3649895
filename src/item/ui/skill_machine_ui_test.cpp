/*
 * Drives the skill machine screen through a real pet screen selection, a fake bag and simulated
 * clicks, then checks which machines it lists and what the learn button leads to. Each test starts
 * from the tables, bag and team that SetUp builds, with the pet in team position 1 selected, since
 * the screen works from that selection. Results are read in three places: the screen itself, the
 * hints shown, and the log and callbacks of the fakes. The log is cleared just before a click, so
 * what it holds afterwards comes from that click.
 */
#include "item/ui/skill_machine_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;
using Ids = std::vector<std::uint32_t>;

// Species 1 evolves into 3 (one chain). Machines: 501 teaches 301, which only the evolved form
// learns; 502 teaches 302, which species 1 learns; 503 teaches 303, which neither learns; 504
// teaches a skill without a row.
class SkillMachineUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    RegisterPetScreens(mgr);
    mgr.RegisterUIType<SkillMachineUI>();
    ItemUseFixture::SetUp();
    Messages("SkillMachineUI_SelectOneItem\tpick one\nSkillMachineUI_NoItem\tnone for {0}\n"
             "ItemUseFailed_HaveSkillCantLearn\t{0} knows {1}\n");
    Species(1, "Cinderpup").TMSkill = {302};
    Species(3, "Blazehound").TMSkill = {301, 302};
    Evolution(1, 0);
    Evolution(3, 1);
    for (std::int32_t id : {301, 302, 303}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Move" + std::to_string(id);
      row->Describe = "About " + std::to_string(id);
      row->PP = 10;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    for (std::uint32_t id = 501; id <= 504; ++id) {
      // Param1 holds the skill a machine teaches, so 501 - 200 gives 301 and 504 gives 304, the id
      // left out of the skill loop above.
      Item(id, eItemType::eIT_TM, eItemUseType::eIUST_ForPet, "Machine").Param1 = static_cast<float>(id - 200);
    }
    Bag({{501, 1}, {502, 2}, {503, 1}, {504, 1}});
    Team(1, Pet(11, "Ash"));
    Stored(1, Pet(21, "Bo"));
    pets = PetNewUI::Instance();
    ASSERT_NE(pets, nullptr);
    pets->CheckLoadResource();
    pets->SelectPetInfo(ePCT_TeamContainer, 1);
    ui = SkillMachineUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  static void Evolution(std::uint32_t id, std::uint32_t from) {
    auto row = std::make_shared<PetEvolutionConfig>();
    row->ID = id;
    row->FromSpecies = from;
    row->EvolutionChain = 7;
    PetEvolutionConfigMgr& mgr = PetEvolutionConfigMgr::Instance();
    mgr.config.Set(id, row);
    // Setting the row by id does not touch the chain list here, so it is filled by hand. Species 1
    // and 3 must share a chain for a move of the evolved form to be offered.
    mgr.chainConfig[7].push_back(row);
  }
  // The screen opens over a few frames before its buttons can be hit.
  bool Learn() {
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/SkillMachineUI/LeftContainer/LearnButton");
  }

  PetNewUI* pets = nullptr;
  SkillMachineUI* ui = nullptr;
};

TEST_F(SkillMachineUITest, ListsWhatTheChainCanLearnAndLearnsThroughTheSlotPicker) {
  ui->ShowUI();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetListed(), (Ids{501, 502}));
  EXPECT_FALSE(ui->IsNoSkillMachineShown());
  // The first entry is chosen.
  ASSERT_EQ(ui->GetCurMachineWidget(), ui->GetWidget(501));
  EXPECT_TRUE(ui->GetWidget(501)->IsChecked());
  EXPECT_EQ(ui->GetDescLabel()->text(), "About 301");
  ui->GetWidget(502)->OnClick();
  EXPECT_FALSE(ui->GetWidget(501)->IsChecked());
  EXPECT_EQ(ui->GetDescLabel()->text(), "About 302");

  // Learning: the slot picker; slot 0 gives the skill up and uses nothing.
  fakes->log.clear();
  ASSERT_TRUE(Learn());
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(fakes->log, (std::vector<std::string>{"learn skill 302 for 11"}));
  ASSERT_TRUE(fakes->learnSlot);
  // The test plays the player's answer by calling the stored callback itself. Slot 0 must leave
  // the sent uses empty, and slot 2 must send one use of machine 502 ending in 102, the last
  // argument.
  fakes->learnSlot(11, 0, 302, 101);
  EXPECT_EQ(SentUses(), std::vector<std::string>{});
  fakes->learnSlot(11, 2, 302, 102);
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"502 1 1 1 102"}));

  // A skill the pet knows already.
  pb::MsgPetInfo knows = Pet(11, "Ash");
  // Skill 301 is what the first listed machine teaches. Reopening chooses that entry again, so
  // Learn needs no click on a widget first.
  knows.mutable_skillinfo(0)->set_skillid(301);
  Team(1, knows);
  pets->SelectPetInfo(ePCT_TeamContainer, 1);
  ui->ShowUI();
  fakes->log.clear();
  ASSERT_TRUE(Learn());
  EXPECT_EQ(hints.back(), "Ash knows Move301");
  EXPECT_TRUE(fakes->log.empty());
}

TEST_F(SkillMachineUITest, AUsedUpItemStaysMaskedAndABagPetDoesNotLearn) {
  ui->ShowUI();
  // The stack drops to 0 while the screen is open. The entry has to stay listed under a mask, and
  // learning from it gives a hint in place of the slot picker.
  Bag({{501, 0}});
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetListed(), (Ids{501, 502}));
  EXPECT_TRUE(ui->GetWidget(501)->IsMasked());
  EXPECT_FALSE(ui->GetWidget(502)->IsMasked());
  fakes->log.clear();
  ASSERT_TRUE(Learn());
  EXPECT_EQ(hints.back(), "none for Move301");
  EXPECT_TRUE(fakes->log.empty());

  // Shown from the bag at a position of 1 to 6: listed, but the learn button does nothing.
  pets->SelectPetInfo(ePCT_BagContainer, 1);
  ui->ShowUI();
  ASSERT_TRUE(ui->IsVisible());
  hints.clear();
  // Machine 502 still has two in the bag, so the missing hint cannot be blamed on an empty stack:
  // the pet's container stops the click.
  ui->GetWidget(502)->OnClick();
  ASSERT_TRUE(Learn());
  EXPECT_TRUE(hints.empty());
  EXPECT_TRUE(fakes->log.empty());
  // With nothing learnable the empty notice shows.
  Bag({{502, 0}, {503, 0}, {504, 0}});
  ui->SetVisible(false, false);
  pets->SelectPetInfo(ePCT_TeamContainer, 1);
  ui->ShowUI();
  EXPECT_TRUE(ui->IsNoSkillMachineShown());
  EXPECT_EQ(ui->GetListed(), Ids{});
}

}  // namespace
