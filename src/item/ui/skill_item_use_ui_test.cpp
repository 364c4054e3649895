/*
 * Checks the skill picker for a pet outside battle and for one in battle, with a skill-point item
 * in use. The fixture registers the screen, adds three skill rows and puts item 900 in use, since
 * a tap is ignored without one. Taps go through the simulated click path and write the slot into
 * picked, which stays empty when the tap is refused. The second test runs a battle Show and then a
 * field Show on one screen object to prove that nothing is carried over.
 */
#include "item/ui/skill_item_use_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/object/pet_info.h"
#include "config/tables/skill_config.h"
#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class SkillItemUseUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    // Before the screen manager starts.
    UIMgr::Instance().RegisterUIType<SkillItemUseUI>();
    ItemUseFixture::SetUp();
    // The placeholder takes the skill's name, which gives the "ppfull Skill101" expected below.
    Messages("ItemUseFailed_PPFullCantAdd\tppfull {0}\n");
    // These ids match the 100 + s that Skills assigns, so lists of up to three skills find their
    // rows.
    for (std::int32_t id : {101, 102, 103}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Skill" + std::to_string(id);
      row->PP = 10;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    ui = SkillItemUseUI::Instance();
    ASSERT_NE(ui, nullptr);
    Item(900, eItemType::eIT_PPValue, eItemUseType::eIUST_ForPetSkill, "Tonic");
    Bag({{900, 1}});
    flow.SetItem(*ItemConfigMgr::Instance().GetConfig(900));
  }
  // Slot s gets skill 100 + s. The first has 10 of 10 points and is refused by the handler; the
  // others have 4 of 10 and pass.
  static void Skills(google::protobuf::RepeatedPtrField<pb::MsgPetSkillInfo>& out, int count) {
    out.Clear();
    for (int s = 1; s <= count; ++s) {
      auto* skill = out.Add();
      skill->set_skillindex(static_cast<std::uint32_t>(s));
      skill->set_skillid(100 + static_cast<std::uint32_t>(s));
      skill->set_curentpp(s == 1 ? 10 : 4);  // the first full
      skill->set_maxpp(10);
    }
  }
  // Entry 0 stands for slot 1, as widgets are indexed from 0 and slots from 1.
  std::vector<bool> Visible() {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < SkillItemUseUI::kSkillCount; ++i) shown.push_back(ui->GetWidget(i).GetParentGO()->activeSelf());
    return shown;
  }
  // The screen opens over a few frames before its widgets can be hit.
  bool Tap(int slot) {
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/SkillItemUseUI/SkillWidget" + std::to_string(slot));
  }

  SkillItemUseUI* ui = nullptr;
  std::optional<std::uint32_t> picked;
};

TEST_F(SkillItemUseUITest, AFieldPetsSkillsArePickedThroughTheItemsCheck) {
  pb::MsgPetInfo pet = Pet(11, "Ash");
  Skills(*pet.mutable_skillinfo(), 3);
  ui->Show(&pet, [this](std::uint32_t slot) { picked = slot; });
  ASSERT_TRUE(ui->IsVisible());
  // Three skills fill three widgets; the fourth stays hidden from Prepare.
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(ui->GetWidget(1).GetNameLabel()->text(), "Skill102");
  EXPECT_EQ(ui->GetWidget(1).GetPPNumberLabel()->text(), "4/10");

  // Full points: the handler's refusal, and the screen stays.
  ASSERT_TRUE(Tap(1));
  EXPECT_FALSE(picked);
  EXPECT_EQ(hints, (std::vector<std::string>{"ppfull Skill101"}));
  EXPECT_TRUE(ui->IsVisible());
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(picked, 2u);
  EXPECT_FALSE(ui->IsVisible());
  // Without a record or an action nothing opens.
  ui->Show(static_cast<const pb::MsgPetInfo*>(nullptr), [](std::uint32_t) {});
  ui->Show(&pet, nullptr);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(SkillItemUseUITest, ABattleShowFollowedByAFieldShowLeavesNoStaleSlot) {
  pb::FightPet fight;
  for (std::uint32_t s = 1; s <= 4; ++s) {
    auto* skill = fight.add_skillinfo();
    skill->set_skillindex(s);
    // All four share one skill row, so only skillindex can tell the taps apart.
    skill->set_skillid(101);
    skill->set_curentpp(1);
    skill->set_maxpp(10);
  }
  PetInfo wrapper(&fight, nullptr);
  ui->Show(&wrapper, [this](std::uint32_t slot) { picked = slot; });
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true, true}));
  ASSERT_TRUE(Tap(4));
  EXPECT_EQ(picked, 4u);
  clock.StepFrames(3);

  // A pet with two skills after the battle: the fourth widget holds nothing to act on.
  picked.reset();
  pb::MsgPetInfo pet = Pet(11, "Ash");
  Skills(*pet.mutable_skillinfo(), 2);
  ui->Show(&pet, [this](std::uint32_t slot) { picked = slot; });
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false, false}));
  // Called directly because the widget is hidden. Its battle record for slot 4 was cleared by the
  // second Show, so OnClick returns at once.
  ui->GetWidget(3).OnClick();
  EXPECT_FALSE(picked);
  EXPECT_TRUE(ui->IsVisible());
  // No item in use: a tap does nothing.
  flow.UseItem(0);
  // The click itself lands, hence the true result; OnClick then stops because there is no item.
  ASSERT_TRUE(Tap(2));
  EXPECT_FALSE(picked);
}

}  // namespace
