/*
 * Drives the pop-up through its public calls against two table rows built in the fixture. The
 * first test follows one good record from the labels to the closing tap; the second feeds three
 * inputs that each stop ShowUI at a different check.
 */
#include "battle/ui/fight_pet_detail_info_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "engine/ui/ui_camera.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"

namespace {

class FightPetDetailInfoUITest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<FightPetDetailInfoUI>();
    DialogTest::SetUp();
    Messages("Quality2\tRare\nQuality3\tGrand\n");
    auto species = std::make_shared<PetConfig>();
    species->ID = 1;
    species->Name = "Cinderpup";
    // The species and the advanced row must share this type, since ShowUI looks the row up by it.
    species->Type = {static_cast<ePetAttributeType>(2)};
    PetConfigMgr::Instance().config.Set(1, species);
    auto degree = std::make_shared<PetAdvancedConfig>();
    degree->ID = 1;
    degree->PetType = {static_cast<ePetAttributeType>(2)};
    // The pet's degree of 4 matches this level, and the row turns it into quality 3, sub-level 1,
    // hence "Grand+1".
    degree->AdvancedLevel = 4;
    degree->Quality = 3;
    degree->SubLevel = 1;
    PetAdvancedConfigMgr::Instance().config.Set(1, degree);
    ui = FightPetDetailInfoUI::Instance();
    ASSERT_NE(ui, nullptr);
    pet.set_petcfgid(1);
    pet.set_degree(4);
    pet.set_star(3);
    pet.set_intimacylv(7);
    pet.mutable_pettraindegreeinfo()->set_degree(2);
    pet.mutable_pettraindegreeinfo()->set_subdegree(0);
  }
  static std::string Plain(const std::string& text) {
    // The quality colour wraps the text in a colour code.
    const std::size_t open = text.find(']');
    const std::size_t close = text.rfind('[');
    // Keeps what lies between the first ']' and the last '['. For "[c]Rare[-]" these are at 2 and
    // 7, so four characters from index 3 give "Rare". Text without such a pair comes back whole.
    return open != std::string::npos && close != std::string::npos && close > open ? text.substr(open + 1, close - open - 1) : text;
  }

  FightPetDetailInfoUI* ui = nullptr;
  pb::FightPet pet;
};

TEST_F(FightPetDetailInfoUITest, ShowsDegreeTrainingAndIntimacyAndClosesOnItsBackdrop) {
  ui->ShowUI(&pet);
  ui->SetPosition(FightPetDetailInfoUI::kOwnX, FightPetDetailInfoUI::kOwnY, 0.0f);
  clock.StepFrames(3);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Plain(ui->GetDegreeLabel()->text()), "Grand+1");
  // A sub-degree of 0 adds no "+0" to the quality name.
  EXPECT_EQ(Plain(ui->GetTrainLabel()->text()), "Rare");
  EXPECT_EQ(ui->GetIntimacyLabel()->text(), "7");
  EXPECT_FALSE(ui->GetStarSprite()->spriteName.empty());
  EXPECT_EQ(ui->GetContainer()->transform()->localPosition(), engine::Vector3(-630.0f, -135.0f, 0.0f));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/FightPetDetailInfoUI/BgContainer/BlurButton"));
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(FightPetDetailInfoUITest, NoRecordSpeciesOrDegreeRowOpensNothing) {
  ui->ShowUI(nullptr);
  pb::FightPet unknownSpecies = pet;
  unknownSpecies.set_petcfgid(99);
  ui->ShowUI(&unknownSpecies);
  pb::FightPet unknownDegree = pet;
  // The species is known here, but the only advanced row is for degree 4, so the lookup by degree
  // is what fails.
  unknownDegree.set_degree(5);
  ui->ShowUI(&unknownDegree);
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
