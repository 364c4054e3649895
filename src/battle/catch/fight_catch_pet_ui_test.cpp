/*
 * Drives the caught-pet screen through the dialog fixture with one species in the pet table and
 * reads the results back from the widgets. One test checks what RefreshUI writes, including short
 * and unknown input; the other checks which way Next leads. The result screen is replaced by a
 * counting callback on the shared ports object.
 */
#include "battle/catch/fight_catch_pet_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/catch/fight_catch_ports.h"
#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "core/util/engine_extends.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// Adds species 11, whose types are Normal and then Flying, and registers the screen type so that
// Instance() can create it.
class FightCatchPetUITest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "11"}, {"Name", "Chirrwing"}, {"ResourceName", "m_chitterwren"},
                                    {"Type", "ePAT_Normal;ePAT_Flying"}}}),
        PetConfigMgr::Instance().config, "pet");
    UIMgr::Instance().RegisterUIType<FightCatchPetUI>();
  }
  void TearDown() override {
    // The ports object is a singleton that outlives the test, while the callback captures the
    // test's locals by reference, so it must be removed here.
    FightCatchPorts::Instance().showFightResult = nullptr;
    DialogTest::TearDown();
  }
  // "(none)" marks a label that was not found, which keeps a wrong path from passing as an empty
  // text.
  std::string Text(FightCatchPetUI* ui, const std::string& path) const {
    auto* l = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return l != nullptr ? l->text() : "(none)";
  }
  // Builds a pet of species 11 at level 12; the number of values is left to the caller so that too
  // many and too few can be tried.
  static pb::MsgPetInfo Caught(std::initializer_list<std::uint32_t> values) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(501);
    pet.set_petcfgid(11);
    pet.set_level(12);
    pet.set_sex(1);
    for (const std::uint32_t v : values) pet.add_individualvalue(v);
    return pet;
  }
};

TEST_F(FightCatchPetUITest, TheScreenShowsThePetsOwnLevelTypesSecondFirstAndUpToSixValues) {
  FightCatchPetUI* ui = FightCatchPetUI::Instance();
  ASSERT_NE(ui, nullptr);
  // Seven values for six labels: the extra one has to be ignored without disturbing the others.
  const pb::MsgPetInfo pet = Caught({4, 8, 15, 16, 23, 31, 30});
  const pb::FightFinished finished;
  ui->RefreshUI(&pet, &finished);
  clock.Step();
  ASSERT_NE(ui->GetCatchPetInfo(), nullptr);
  EXPECT_EQ(Text(ui, "Container/PetInfoContainer/LvSprite/ContentLabel"), "12");
  EXPECT_EQ(Text(ui, "PetNameLabel"), "Chirrwing");
  const char* want[] = {"4", "8", "15", "16", "23", "31"};  // the seventh has no label
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Text(ui, "Container/PetIndividualContainer/IndividualTitleLabel" + std::to_string(i) + "/ValueLabel"), want[i - 1]);
  }
  auto* first = EngineExtends::GetChildControl<engine::UISprite>(ui->GetParentGO(), "Container/PetInfoContainer/AttrSprite/AttrSprite1");
  ASSERT_NE(first, nullptr);
  // Flying is the second type in the row, yet it belongs in the first slot.
  EXPECT_EQ(first->spriteName, "PetAttr" + std::to_string(static_cast<int>(ePetAttributeType::ePAT_Flying)));

  // Fewer values leave the other labels empty; an unknown species changes nothing but the preview.
  const pb::MsgPetInfo few = Caught({7, 9});
  ui->RefreshUI(&few, &finished);
  // The first refresh put 15 in this label, so an empty text proves that stale values are cleared.
  EXPECT_EQ(Text(ui, "Container/PetIndividualContainer/IndividualTitleLabel3/ValueLabel"), "");
  pb::MsgPetInfo unknown = few;
  unknown.set_petcfgid(999);
  ui->RefreshUI(&unknown, &finished);
  EXPECT_EQ(ui->GetCatchPetInfo(), nullptr);
  // The 7 is left from the refresh before: labels are written after the row lookup, which fails
  // for species 999, while the stored pet is dropped ahead of it.
  EXPECT_EQ(Text(ui, "Container/PetIndividualContainer/IndividualTitleLabel1/ValueLabel"), "7");
}

TEST_F(FightCatchPetUITest, NextOpensTheResultScreenWithRewardsElseLeavesTheBattle) {
  FightCatchPetUI* ui = FightCatchPetUI::Instance();
  int results = 0;
  FightCatchPorts::Instance().showFightResult = [&](const pb::FightFinished& f) {
    ++results;
    EXPECT_EQ(f.finishedrwd().gold(), 40u);
  };
  const pb::MsgPetInfo pet = Caught({1, 2, 3, 4, 5, 6});
  pb::FightFinished withRewards;
  // Gold alone is enough for the end message to count as carrying rewards.
  withRewards.mutable_finishedrwd()->set_gold(40);
  ui->RefreshUI(&pet, &withRewards);
  for (int i = 0; i < 10; ++i) clock.Step();
  ui->OnNextButton();
  for (int i = 0; i < 10; ++i) clock.Step();
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(ui->IsVisible());
  const pb::FightFinished bare;
  ui->RefreshUI(&pet, &bare);
  for (int i = 0; i < 10; ++i) clock.Step();
  ui->OnNextButton();
  for (int i = 0; i < 10; ++i) clock.Step();
  // The count stays at 1 because the message without rewards takes the other branch and bypasses
  // the port.
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
