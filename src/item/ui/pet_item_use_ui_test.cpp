/*
 * Drives the picker through simulated taps and checks which team position reaches the caller. The
 * fixture syncs a team with a hurt pet at 1, an egg at 2 and a pet at full health at 3, so one
 * team covers the listed, left-out and refused cases. Each test opens the screen with a callback
 * that stores the position in picked, taps by object path, then reads the selection, the hints and
 * the visibility. Use mode also needs an item set in the flow before the first tap.
 */
#include "item/ui/pet_item_use_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "item/use/item_use_test_fixture.h"
#include "pet/math/pet_math.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

class PetItemUseUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetItemUseUI>();
    ItemUseFixture::SetUp();
    Messages("ItemUseFailed_HpFull\thpfull {0}\n");
    ui = PetItemUseUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Positions 1 and 3 hold pets, 2 an egg; the pet at 3 is at full health.
    pb::MsgTeamPetSync sync;
    // Positions count from 1 while GetWidget counts from 0, so the pet added at 3 is read back
    // through GetWidget(2).
    const auto add = [&sync](std::uint32_t pos, pb::MsgPetInfo pet) {
      auto* e = sync.add_teampetinfos();
      e->set_posindex(pos);
      *e->mutable_petinfo() = std::move(pet);
    };
    pb::MsgPetInfo hurt = Pet(11, "Ash");
    hurt.set_hp(1);
    add(1, hurt);
    pb::MsgPetInfo egg = Pet(12, "Egg");
    egg.set_isegg(true);
    add(2, egg);
    pb::MsgPetInfo full = Pet(13, "Brook", 2);
    // Full health is computed from the pet's own record, so the refusal holds whatever its level
    // gives as maximum.
    full.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, full));
    add(3, full);
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  }
  std::vector<bool> Visible() {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < PetItemUseUI::kSlotCount; ++i) shown.push_back(ui->GetWidget(i).GetParentGO()->activeSelf());
    return shown;
  }
  bool Tap(const std::string& path) {
    // Frames pass first, so the tap lands on a later frame than the change before it.
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/PetItemUseUI/" + path);
  }

  PetItemUseUI* ui = nullptr;
  // Stays empty until the callback runs, which tells no call apart from a call with any position.
  std::optional<std::uint32_t> picked;
};

TEST_F(PetItemUseUITest, UseModeListsTeamPetsWithoutEggsAndAsksTheHandler) {
  Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve").Param1 = 20;
  Bag({{1001, 2}});
  // The picker asks the handler of the flow's item, so the item is set before a pet is tapped.
  flow.SetItem(*ItemConfigMgr::Instance().GetConfig(1001));
  ui->Show(false, [this](std::uint32_t pos) { picked = pos; });
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Visible(), (std::vector<bool>{true, false, true, false, false, false}));
  EXPECT_EQ(ui->GetWidget(0).GetLvLabel()->text(), "10");
  EXPECT_TRUE(ui->GetWidget(0).GetHpLabel()->text().starts_with("1/")) << ui->GetWidget(0).GetHpLabel()->text();

  // The pet at full health is refused by the handler: no mark, and OK closes without a call.
  ASSERT_TRUE(Tap("PetContainer/PetWidget3"));
  EXPECT_EQ(ui->GetSelected(), nullptr);
  EXPECT_FALSE(hints.empty());
  // An empty slot ignores the tap.
  ui->GetWidget(4).OnClick();
  EXPECT_EQ(ui->GetSelected(), nullptr);
  ASSERT_TRUE(Tap("PetContainer/PetWidget1"));
  ASSERT_NE(ui->GetSelected(), nullptr);
  EXPECT_TRUE(ui->GetWidget(0).IsSelected());
  ASSERT_TRUE(Tap("OKButton"));
  EXPECT_EQ(picked, 1u);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(PetItemUseUITest, CarryModeTakesAnyListedPetAndOkWithoutAChoiceCallsNothing) {
  ui->Show(true, [this](std::uint32_t pos) { picked = pos; });
  ASSERT_TRUE(Tap("OKButton"));
  EXPECT_FALSE(picked);
  EXPECT_FALSE(ui->IsVisible());

  ui->Show(true, [this](std::uint32_t pos) { picked = pos; });
  EXPECT_TRUE(ui->GetWidget(2).IsCarry());
  // The same pet at full health that use mode refuses is accepted here.
  ASSERT_TRUE(Tap("PetContainer/PetWidget3"));
  ASSERT_TRUE(Tap("OKButton"));
  EXPECT_EQ(picked, 3u);
  // Without a callback nothing opens.
  ui->Show(true, nullptr);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
