/*
 * Drives the panel with one known species, number 4, and checks the footprints switched on in each
 * slot and the direction of the slide. Slots are tested directly through Refreah and together
 * through RefreshSlots. The slide test presses the real button and steps the clock until the tween
 * reaches its end.
 */
#include "pet/ui/nearby_pet_ui.h"

#include <gtest/gtest.h>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

class NearbyPetUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    auto pet = std::make_shared<PetConfig>();
    pet->ID = 4;
    // Refreah shows footprints only for a species in this table, so without this entry every count
    // would be 0.
    PetConfigMgr::Instance().config.Add(4, pet);
    ui = NearbyPetUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    ui->Release();
    // The table is a shared singleton, so the species is removed to keep it out of other tests.
    PetConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  void Click() {
    EngineExtends::FindChildWithPath(ui->GetParentGO(), "Container/HideAndShowButton")
        ->GetComponent<engine::UIButton>()
        ->onClick.Invoke();
  }

  NearbyPetUI* ui = nullptr;
};

TEST_F(NearbyPetUITest, SlotsShowOneToThreeFootprintsOfAKnownSpecies) {
  for (std::uint32_t i = 1; i <= 3; ++i) {
    ASSERT_NE(ui->GetItem(i), nullptr) << i;
    EXPECT_TRUE(ui->GetItem(i)->IsVisible());
  }
  NearbyPetItem* slot = ui->GetItem(2);
  const struct {
    std::uint32_t footprints, petId, shown;
  } cases[] = {{1, 4, 1}, {3, 4, 3}, {0, 4, 0}, {4, 4, 0}, {2, 99, 0}};
  for (const auto& c : cases) {
    slot->Refreah(3, 4);  // a full slot first, so a refresh that shows none must clear it
    slot->Refreah(c.footprints, c.petId);
    EXPECT_EQ(slot->ShownFootprints(), c.shown) << c.footprints << " " << c.petId;
  }
  slot->Refreah(2, 4);
  slot->Clear();
  EXPECT_EQ(slot->ShownFootprints(), 0u);
}

TEST_F(NearbyPetUITest, RefreshingTheSlotsFillsThemInOrderAndClearsTheRest) {
  EXPECT_FALSE(ui->HasNearbyPets());
  // All three slots are filled first, so the shorter list that follows has to clear slots 2 and 3
  // for the test to pass.
  ui->RefreshSlots({{4, 3}, {4, 1}, {4, 2}});
  ui->RefreshSlots({{4, 2}});
  EXPECT_EQ(ui->GetItem(1)->ShownFootprints(), 2u);
  EXPECT_EQ(ui->GetItem(2)->ShownFootprints(), 0u);
  EXPECT_EQ(ui->GetItem(3)->ShownFootprints(), 0u);
  EXPECT_TRUE(ui->HasNearbyPets());
  // An empty list differs from the remembered one, so it is drawn and clears the last slot too.
  ui->RefreshSlots({});
  EXPECT_EQ(ui->GetItem(1)->ShownFootprints(), 0u);
  EXPECT_FALSE(ui->HasNearbyPets());
}

TEST_F(NearbyPetUITest, TheSlideButtonPlaysOutThenBackIn) {
  ui->SetVisible(true, false);
  for (int i = 0; i < 3; ++i) clock.Step(0.1f);
  engine::TweenPosition* tween = ui->GetTween();
  ASSERT_NE(tween, nullptr);
  ASSERT_TRUE(ui->IsExpand());
  Click();
  // The direction and the flag change with the click itself, before any time passes.
  EXPECT_TRUE(tween->isForward());
  EXPECT_FALSE(ui->IsExpand());
  EXPECT_FLOAT_EQ(ui->GetArrow()->transform()->localScale().y, -1.0f);
  // Half a second is enough for the tween to finish, so its end position can be compared exactly.
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
  EXPECT_FLOAT_EQ(tween->transform()->localPosition().x, -160.0f);
  Click();
  EXPECT_FALSE(tween->isForward());
  EXPECT_TRUE(ui->IsExpand());
  EXPECT_FLOAT_EQ(ui->GetArrow()->transform()->localScale().y, 1.0f);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  EXPECT_FLOAT_EQ(tween->transform()->localPosition().x, 0.0f);
}

}  // namespace
