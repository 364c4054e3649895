/*
 * Checks the reward pop-up against a small set of messages, items, pets and bikes: the texts and
 * count row per kind, the rewards it turns away, the background height and the placement beside an
 * icon. Each test drives the instance fetched in SetUp through its public methods and reads the
 * labels and transform back.
 */
#include "item/ui/item_press_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_item_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/screen_mgr.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

// Adds the pop-up and its config rows to the shared item fixture, which also supplies pet 1 with
// the name the cases expect.
class ItemPressUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ItemPressUI>();
    ItemUseFixture::SetUp();
    // Each line is a key, a tab and its text. The war token and pet experience keys are left out
    // on purpose of the fallback checks below, which expect the key itself.
    Messages("Currency_Gold\tGold\nCurrency_Gold_Desc\tcoins\nPetEgg\tEgg\nPetEgg_Desc\tan egg\nExp\tExperience\n"
             "Exp_Desc\tgrowth\nItemPressUI_1\tWeek points\nItemPressUI_3\tpoints of the week\n");
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve").Description = "heals a little";
    Bag({{1001, 4}});
    // The table hands out const rows, so the cast is needed to give the existing pet a
    // description.
    const_cast<PetConfig*>(PetConfigMgr::Instance().GetConfig(1))->PetDexIntro = "a warm pup";
    // Pet item 51 is an egg without a pet, and 52 resolves to pet 1. Id 99 has no row, which the
    // missing-row test relies on.
    for (const auto& [id, egg, pet] : std::vector<std::tuple<std::uint32_t, bool, std::uint32_t>>{{51, true, 0}, {52, false, 1}}) {
      auto row = std::make_shared<PetItemConfig>();
      row->ID = id;
      row->IsEgg = egg;
      row->PetId = pet;
      PetItemConfigMgr::Instance().config.Set(id, row);
    }
    auto bike = std::make_shared<BikeConfig>();
    bike->ID = 7;
    bike->Name = "Reedrunner";
    bike->Description = "a light bike";
    BikeConfigMgr::Instance().config.Set(7, bike);
    ui = ItemPressUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  ItemPressUI* ui = nullptr;
};

TEST_F(ItemPressUITest, EachKindFillsItsNameDescriptionAndCountRow) {
  struct Case {
    RewardItem reward;
    std::string name, desc;
    bool numberRow;
    std::string number;
  };
  using T = eRewardItemType;
  // Gold expects 0, the balance, although the reward's number is 50. The pet cases expect "0" in
  // the label with the row hidden, because fill writes that label without showing its row.
  const std::vector<Case> cases{
      {RewardItem(T::eRTT_Gold, 0, 50, 0), "Gold", "coins", true, "0"},
      {RewardItem(T::eRTT_Exp, 0, 50, 0), "Experience", "growth", false, ""},
      // The count row shows the holding, never the reward's number.
      {RewardItem(T::eRTT_Item, 1001, 9, 0), "Salve", "heals a little", true, "4"},
      {RewardItem(T::eRTT_Egg, 1, 1, 0), "Egg", "an egg", false, ""},
      {RewardItem(T::eRTT_Pet, 1, 1, 0), "Cinderpup", "a warm pup", false, "0"},
      {RewardItem(T::eRTT_PetItem, 51, 1, 0), "Egg", "an egg", false, ""},
      {RewardItem(T::eRTT_PetItem, 52, 1, 0), "Cinderpup", "a warm pup", false, "0"},
      {RewardItem(T::eRTT_Bike, 7, 1, 0), "Reedrunner", "a light bike", false, ""},
      {RewardItem(T::eRTT_SevenDayActivityPoint, 0, 3, 0), "Week points", "points of the week", false, ""},
  };
  // One pop-up serves all the cases in turn, so leftovers would show: Exp follows Gold and expects
  // a hidden row and an empty number.
  for (const Case& c : cases) {
    ui->ShowRewardItem(c.reward);
    const std::string what = std::to_string(static_cast<int>(c.reward.rwdType)) + ":" + std::to_string(c.reward.id);
    EXPECT_TRUE(ui->IsVisible()) << what;
    EXPECT_EQ(ui->GetNameLabel()->text(), c.name) << what;
    EXPECT_EQ(ui->GetDescLabel()->text(), c.desc) << what;
    EXPECT_EQ(ui->IsNumberRowShown(), c.numberRow) << what;
    EXPECT_EQ(ui->GetNumberLabel()->text(), c.number) << what;
    EXPECT_EQ(ItemPressUI::GetRewardName(c.reward), c.name) << what;
    if (c.reward.rwdType != T::eRTT_Egg && c.reward.rwdType != T::eRTT_SevenDayActivityPoint) {
      EXPECT_EQ(ItemPressUI::GetRewardDesc(c.reward), c.desc) << what;
    }
  }
}

TEST_F(ItemPressUITest, InvalidRewardsAndMissingPetItemsLeaveThePopUpAsItWas) {
  using T = eRewardItemType;
  ui->ShowRewardItem(RewardItem(T::eRTT_Item, 1001, 1, 0));
  ASSERT_TRUE(ui->IsVisible());
  ui->ShowRewardItem(RewardItem(T::eRTT_RuneId, 5, 1, 0));
  ui->ShowRewardItem(RewardItem(T::eRTT_Item, 1001, 0, 0));
  EXPECT_EQ(ui->GetNameLabel()->text(), "Salve");
  // The refused rune reward had id 5, so finding 1001 shows that it was turned away before being
  // stored.
  EXPECT_EQ(ui->GetRewardItem().id, 1001u);
  // A pet item without a row: the icon is filled, the pop-up stays hidden.
  ui->SetVisible(false, false);
  clock.StepFrames(30);
  ui->ShowRewardItem(RewardItem(T::eRTT_PetItem, 99, 1, 0));
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(ItemPressUI::GetRewardName(RewardItem(T::eRTT_PetItem, 99, 1, 0)), "");
  // Kinds without texts, and keys that fall back to themselves.
  EXPECT_EQ(ItemPressUI::GetRewardName(RewardItem(T::eRTT_ArenaPoint, 0, 1, 0)), "");
  // No such message is loaded, so the name falls back to its key.
  EXPECT_EQ(ItemPressUI::GetRewardName(RewardItem(T::eRTT_WarTokenPoint, 0, 1, 0)), "WarTokenStorePoint");
  // GetRewardDesc has no case for this kind and reaches its default, so no key comes back either.
  EXPECT_EQ(ItemPressUI::GetRewardDesc(RewardItem(T::eRTT_WarTokenPoint, 0, 1, 0)), "");
  EXPECT_EQ(ItemPressUI::GetRewardDesc(RewardItem(T::eRTT_PetExp, 0, 1, 0)), "ItemPressUI_2");
}

TEST_F(ItemPressUITest, TheBackgroundFollowsTheDescriptionsHeightInFortyPixelSteps) {
  // The pairs sit on both sides of each step: 79 still gives 255, 80 gives 295, and 119 stays at
  // 295 until 120 gives 335.
  const std::vector<std::pair<std::int32_t, std::int32_t>> heights{{0, 255}, {39, 255}, {40, 255}, {79, 255}, {80, 295}, {119, 295}, {120, 335}};
  for (const auto& [desc, bg] : heights) EXPECT_EQ(ItemPressUI::BackgroundHeight(desc), bg) << desc;
}

TEST_F(ItemPressUITest, ThePopUpOpensBesideTheIconAwayFromTheScreensEdges) {
  ui->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, 1001, 1, 0));
  const engine::UISprite* bg = ui->GetBgSprite();
  ASSERT_NE(bg, nullptr);
  // Read after ShowRewardItem has fitted the background, since the expected heights depend on h.
  const float w = static_cast<float>(bg->width()), h = static_cast<float>(bg->height());
  // The expected sides rest on edges at 960 and 540, half of this design size, so another size
  // stops the test here.
  ASSERT_EQ(ScreenMgr::Instance().designWidth, 1920);
  ASSERT_EQ(ScreenMgr::Instance().designHeight, 1080);
  // Icons of width 90: half is 50.
  struct Case {
    float x, y, wantX, wantY;
  };
  const std::vector<Case> cases{
      {0, 0, -350, 50 + 50 + h - 255},              // room on the left and above
      {-900, 0, -900 + 50 + 230, 50 + 50 + h - 255},  // at the left edge: to the right
      {0, 500, -350, 500 - 50 - 180},                 // near the top: below
      {-900, 500, -900 + 280, 270},                   // both
  };
  // The same open pop-up is moved each time; a position depends only on the arguments, the screen
  // and the background, not on the previous place.
  for (const Case& c : cases) {
    ui->SetPoition(engine::Vector3(c.x, c.y, 0), 90);
    const engine::Vector3 at = ui->GetParentGO()->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, c.wantX) << c.x << "," << c.y << " w " << w;
    EXPECT_FLOAT_EQ(at.y, c.wantY) << c.x << "," << c.y;
  }
}

}  // namespace
