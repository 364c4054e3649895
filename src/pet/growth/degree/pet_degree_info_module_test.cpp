/*
 * Drives the degree tab, its wear pop-up and the compose screen through a fake network and checks
 * what a player would see and what would be sent. SetUp fills small config tables, the hint and
 * holdings ports and the managers, then builds the pet screen. A test feeds a pet with Team, opens
 * the tab with Open, pushes counts with Bag or replies with Receive, steps the clock, and reads
 * the recorded hints, slot marks and sent message types. The expected bonuses follow from the
 * weights set in SetUp, so a changed table value there shifts them too.
 */
#include "pet/growth/degree/pet_degree_info_module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/growth/degree/degree_item_widget.h"
#include "pet/growth/degree/degree_screens.h"
#include "pet/growth/degree/pet_degree_compose_ui.h"
#include "pet/growth/degree/pet_degree_mgr.h"
#include "pet/growth/degree/pet_wear_degree_item_ui.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"

namespace {

// An item row set directly (the table's text needs every column).
inline void PutItem(std::uint32_t id, const char* name, eItemType type, float p1, float p2, float p3 = -1.0f) {
  // Columns not set here keep their defaults. Param1 of a degree material is the attribute it
  // raises, numbered as in the PetFightAttrName_ messages: item 11 has 2 and its hint reads Atk,
  // item 12 has 3 and reads Def.
  auto row = std::make_shared<ItemConfig>();
  row->ID = id;
  row->Name = name;
  row->ItemType = type;
  row->Param1 = p1;
  row->Param2 = p2;
  row->Param3 = p3;
  ItemConfigMgr::Instance().config.Set(id, row);
}

// Records hints instead of showing them. The two vectors grow together, so atOffset[i] tells
// whether shown[i] came with the offset (450, 0, 0); a null offset and a different one both record
// false. Exact comparison works because 450 and 0 have exact float values.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3* offset) override {
    shown.push_back(text);
    atOffset.push_back(offset != nullptr && offset->x == 450.0f && offset->y == 0.0f && offset->z == 0.0f);
  }
  std::vector<std::string> shown;
  std::vector<bool> atOffset;
};

constexpr const char* kTab = "UI Root/PetNewUI/PetContainer/StageContainer/";

// The pet screen on its degree tab with species 2 (water) at team slot 1. Its degree row 0 asks
// level 10, two stars, 100 gold and items 11 and 12 (attack and defense) and lists 13 (made from
// 21) and 14 too; row 1 is the top. Weights: W16 = 0.5, W7 = 0.25, T(0) = 0.25, T(1) = 0.5.
class PetDegreeInfoModuleTest : public NetScreenFixture {
 protected:
  // Tables, messages and ports are in place before the managers start, and the managers before the
  // screen is built. TearDown releases the screen first and then the degree, item and pet
  // managers, the reverse of their start.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    RegisterDegreeScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillSpecies();
    pet_test::FillNatures();
    auto constants = pet_test::MathConstants();
    constants.push_back({"AdvancePromotionTransitionWeight", "0.5"});
    constants.push_back({"HpAdvanceIncrement", "0.25"});
    pet_test::FillConstants(constants);
    Messages("LackGold\tFew gold\nPetNewUIDegree_PetLvLimit\tLevel {0}\nPetNewUIDegree_PetStarLimit\tStars {0}\n"
             "PetNewUIDegree_ItemLimit\tWear {0}\nPetNewUIDegree_NoItemCanWear\tNothing to wear\n"
             "PetNewUIDegree_UpDegreeSuccess\t{0} rose\nPetFightAttrName_1\tHP\nPetFightAttrName_2\tAtk\n"
             "PetFightAttrName_3\tDef\nPetDegreeComposeUI_LackItem\tShort {0}\n");
    // These rows give T(0) from promotion0 and T(1) = 0.5. With the default 0.25 the span that
    // worn items fill is 0.5 - 0.25 = 0.25; the flat fixture sets promotion0 to 0.5 and the span
    // becomes 0.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedPromotionConfig>(
        Tsv({"AdvancedLevel", "LastPromotionDegree", "NextPromotionDegree", "TotalWeight"}, {{"0", "0", "1", promotion0}, {"1", "1", "2", "0.5"}}),
        PetAdvancedPromotionConfigMgr::Instance().config, "PetAdvancedPromotion");
    using T = eItemType;
    PutItem(11, "Claw", T::eIT_UpDegreeMaterial, 2, 1);
    PutItem(12, "Shell", T::eIT_UpDegreeMaterial, 3, 1);
    PutItem(13, "Gem", T::eIT_UpDegreeMaterial, 4, 1);
    PutItem(14, "Rare", T::eIT_UpDegreeMaterial, 5, 1);
    PutItem(21, "Dust", T::eIT_UpDegreeComposite, 0, 0);
    PutItem(22, "Grit", T::eIT_UpDegreeComposite, 0, 0);
    // A 0 in an item column means no item there, so row 0 uses the first four slots and leaves two
    // empty. Degree 1 is the top because no row for degree 2 follows it.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
        Tsv({"ID", "PetType", "AdvancedLevel", "LevelLimit", "StarLimit", "Quality", "SubLevel", "CostGold", "Item1", "Item2",
             "Item3", "Item4", "Item5", "Item6"},
            {{"1", "ePAT_Water", "0", "10", "2", "1", "0", "100", "11", "12", items3, items4, "0", "0"},
             {"2", "ePAT_Water", "1", "1", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0"}}),
        PetAdvancedConfigMgr::Instance().config, "PetAdvanced");
    // 13 from two of 21 and one 22; 22 from one 21; a five-material recipe for 14.
    ConfigUtility::FilleConfig<uint32_t, PetAdvancedCompositeConfig>(
        Tsv({"ID", "CompositeItem", "CostGold", "NeedItem1", "ItemNumber1", "NeedItem2", "ItemNumber2", "NeedItem3", "ItemNumber3",
             "NeedItem4", "ItemNumber4", "NeedItem5", "ItemNumber5"},
            {{"1", "13", "50", "21", "2", "22", "1", "0", "0", "0", "0", "0", "0"},
             {"2", "22", "10", "21", "1", "0", "0", "0", "0", "0", "0", "0", "0"},
             {"3", "14", "10", "21", "1", "22", "1", "11", "1", "12", "1", "13", "1"}}),
        PetAdvancedCompositeConfigMgr::Instance().config, "PetAdvancedComposite");
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().holdings = holdings;
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    ItemMgr::Instance().Init();
    PetDegreeMgr::Instance().Init();
    // The screen is loaded here but not shown; Open shows it once a test has put its pet in the
    // team.
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    ui->Release();
    PetDegreeMgr::Instance().Release();
    ItemMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  pb::MsgPetInfo Pet(std::uint32_t level, std::uint32_t star, std::vector<std::uint32_t> worn, std::uint32_t degree = 0) {
    pb::MsgPetInfo pet = pet_test::Pet(1, 2);
    pet.set_level(level);
    pet.set_star(star);
    pet.set_degree(degree);
    for (const std::uint32_t id : worn) pet.add_degreeitemid(id);
    return pet;
  }
  void Team(const pb::MsgPetInfo& pet) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}})); }
  // The bag push the tab refreshes on; the holdings port answers the counts.
  void Bag(std::map<std::uint32_t, std::uint32_t> items) {
    // Set before the push, because the tab asks the port for its counts when it refreshes; the
    // other way round, the slots would be marked from the old counts.
    holdings->items = items;
    pb::MsgItemSync sync;
    for (const auto& [id, n] : items) {
      auto* item = sync.add_iteminfo();
      item->set_itemid(id);
      item->set_overlap(n);
    }
    Receive(MSG_ITEM_SYNC, sync);
    clock.Step(0.1f);
  }
  void Open() {
    ui->SetVisible(true, false);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ui->ShowUIByTabType(ePUITT_Degree);
    clock.Step(0.1f);
    module = ui->GetPetUIInfoModule<PetDegreeInfoModule>(ePUITT_Degree);
    // ASSERT_NE can be used only in a function that returns void, so the module is handed to the
    // test through the member and not as a result.
    ASSERT_NE(module, nullptr);
  }
  std::vector<std::uint32_t> Sent() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) {
      // Other traffic is dropped by type, so the tests can compare whole lists. This relies on the
      // degree message numbers lying together between these two bounds.
      if (f.type >= MSG_PET_DEGREE_WEAR_ITEM_REQ && f.type <= MSG_PET_DEGREE_COMPOSITE_RES) types.push_back(f.type);
    }
    return types;
  }
  static bool Active(const std::string& path) {
    // A path that finds nothing reads the same as a hidden object. An active object under a hidden
    // parent also counts as hidden.
    const engine::GameObject* go = engine::UIDriver::Find(std::string(kTab) + path);
    return go != nullptr && go->activeInHierarchy();
  }
  // Slots count from 1 here, as in the object names, while GetItemWidget counts from 0: Marks(3)
  // and GetItemWidget(2) are both item 13. The result lists the visible marks in a fixed order,
  // and is empty when none shows.
  static std::string Marks(std::size_t slot) {
    const std::string p = "MaterialContainer/NewScrollView/Grid/RwdItemWidget" + std::to_string(slot) + "/";
    std::string m;
    if (Active(p + "YesSprite")) m += "yes ";
    if (Active(p + "NoSprite")) m += "no ";
    if (Active(p + "RedSprite")) m += "red ";
    if (Active(p + "NumberLabel")) m += "count";
    return m;
  }

  // Table values a derived fixture may replace; SetUp reads them, so they must be changed before
  // it runs.
  std::string promotion0 = "0.25";
  std::string items3 = "13";
  std::string items4 = "14";
  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  PetNewUI* ui = nullptr;
  PetDegreeInfoModule* module = nullptr;
};

// A click checks gold, then level, stars and the required items in slot order, and stops at the
// first failure with one hint. With 0 gold and level 9 the gold hint wins; 100 gold uncovers the
// level, level 10 the stars, two stars item 11, and wearing 11 uncovers item 12. The last pet
// wears the four items row 0 lists, so the request goes out.
TEST_F(PetDegreeInfoModuleTest, TheRaiseChecksComeInOrderWithTheirHintsAtTheTabsOffset) {
  Team(Pet(9, 1, {}));
  Open();
  EXPECT_FALSE(module->GetReinforceButton()->isEnabled());
  const std::vector<std::function<void()>> steps = {
      [] {},
      [this] { holdings->gold = 100; },
      [this] { Team(Pet(10, 1, {})); },
      [this] { Team(Pet(10, 2, {})); },
      [this] { Team(Pet(10, 2, {11})); },
  };
  for (const auto& step : steps) {
    step();
    clock.Step(0.1f);
    // The handler is called directly, because the button is disabled while a requirement is unmet.
    module->OnReinforceClick();
  }
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Few gold", "Level 10", "Stars 2", "Wear Claw", "Wear Shell"}));
  EXPECT_EQ(hints->atOffset, std::vector<bool>(5, true));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  Team(Pet(10, 2, {11, 12, 13, 14}));
  EXPECT_TRUE(module->GetReinforceButton()->isEnabled());
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "CanUpDegreeContainer/ReinforceButton"));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PET_DEGREE_UP_REQ});
  // The button waits for its answer.
  EXPECT_FALSE(module->GetReinforceButton()->isEnabled());
}

// Row 0 puts 11, 12, 13 and 14 in slots 1 to 4. With 11 worn and a bag of one 12, two 21 and one
// 22, slot 2 can be worn at once and slot 3 composed, since 13 takes two 21 and one 22. Slot 4
// cannot be composed: 14 also takes one 11 and one 13, and the bag has neither.
TEST_F(PetDegreeInfoModuleTest, SlotsMarkWornHeldComposableAndMissingItemsAndWearAllNeedsAHeldOne) {
  Team(Pet(10, 2, {11}));
  Open();
  module->OnQuickWearClick();
  EXPECT_EQ(hints->shown, std::vector<std::string>{"Nothing to wear"});
  EXPECT_FALSE(module->GetQuickWearButton()->isEnabled());
  Bag({{12, 1}, {21, 2}, {22, 1}});
  EXPECT_EQ(Marks(1), "") << "worn: no count, no mark";
  EXPECT_EQ(Marks(2), "yes red count") << "held";
  EXPECT_EQ(Marks(3), "no red count") << "missing, but its materials are held";
  EXPECT_EQ(Marks(4), "no count") << "missing, and not all five materials are held";
  EXPECT_TRUE(module->GetQuickWearButton()->isEnabled());
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "CanUpDegreeContainer/QuickWearButton"));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ});
  // The answer names the items worn: one line each, with what each adds at this degree:
  // (0.5 - 0.25) x 0.5 x 1 x base.
  Team(Pet(10, 2, {11, 12}));
  // The reply addresses the pet by place, not by object ID: container 1, index 1 is the team slot
  // that Team fills.
  pb::MsgPetDegreeQuickWearItemRes res;
  res.mutable_petposinfo()->set_container(1);
  res.mutable_petposinfo()->set_posindex(1);
  res.add_itemid(12);
  hints->shown.clear();
  Receive(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, res);
  clock.Step(0.1f);
  ASSERT_EQ(hints->shown.size(), 1u);
  EXPECT_TRUE(hints->shown[0].ends_with(" Def+5")) << hints->shown[0];  // species 2 defense base 40
  EXPECT_TRUE(module->GetQuickWearButton()->isEnabled()) << "the answer frees the button";
}

// Row 1 asks level 1, no stars, no gold and no items, and this pet meets all of that. So it is the
// lack of a next degree that stops both clicks, and they end without a request or a hint.
TEST_F(PetDegreeInfoModuleTest, TheTopDegreeShowsEqualValuesAndNoItems) {
  Team(Pet(10, 2, {}, 1));
  Open();
  EXPECT_TRUE(Active("MaxDegreeContainer"));
  EXPECT_FALSE(Active("MaterialContainer"));
  EXPECT_FALSE(Active("CanUpDegreeContainer"));
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(module->GetAttr(i)->From(), module->GetAttr(i)->To()) << i;
  holdings->gold = 1000;
  module->OnReinforceClick();
  module->OnQuickWearClick();
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  EXPECT_TRUE(hints->shown.empty());
}

// The store already holds the pet at degree 1 when the reply comes, so the values before the raise
// have to be worked out from degree 0 and cannot be read from the pet.
TEST_F(PetDegreeInfoModuleTest, TheRaiseAnswerListsTheRaisedStats) {
  Team(Pet(10, 2, {}, 1));
  Open();
  pb::MsgPetDegreeUpRes res;
  res.mutable_petposinfo()->set_container(1);
  res.mutable_petposinfo()->set_posindex(1);
  res.set_petdegree(1);
  Receive(MSG_PET_DEGREE_UP_RES, res);
  clock.Step(0.1f);
  // Against degree 0 wearing its row's items (which raised attack, defense and two more), the
  // base weight rose for every stat; only those items' stats kept their share. Hit points rise.
  ASSERT_FALSE(hints->shown.empty());
  // Hit points are attribute 1, so their line comes first.
  EXPECT_TRUE(hints->shown[0].find(" HP+") != std::string::npos) << hints->shown[0];
  EXPECT_EQ(hints->atOffset, std::vector<bool>(hints->shown.size(), true));
}

class PetDegreeFlatTest : public PetDegreeInfoModuleTest {
 protected:
  void SetUp() override {
    // T(0) = T(1): a raise that changes no stat, and a row of no items.
    promotion0 = "0.5";
    // Items 11 and 12 stay in the row, but their bonus is a share of the span, and 0.5 - 0.5 = 0
    // leaves them nothing to add.
    items3 = "0";
    items4 = "0";
    PetDegreeInfoModuleTest::SetUp();
  }
};

TEST_F(PetDegreeFlatTest, ARaiseThatRaisesNoStatSaysSo) {
  Team(Pet(10, 2, {}, 1));
  Open();
  pb::MsgPetDegreeUpRes res;
  res.mutable_petposinfo()->set_container(1);
  res.mutable_petposinfo()->set_posindex(1);
  res.set_petdegree(1);
  Receive(MSG_PET_DEGREE_UP_RES, res);
  clock.Step(0.1f);
  // With no stat line to show, the general success message is the single hint.
  ASSERT_EQ(hints->shown.size(), 1u);
  EXPECT_TRUE(hints->shown[0].ends_with(" rose")) << hints->shown[0];
}

// The compose screen keeps a stack of the items it came from. From 13, a tap on 22, which is short
// and has a recipe, pushes 13 and shows 22; a tap on 21, which has none, changes neither. Closing
// then pops back to 13 with the screen still open, and closing on an empty stack hides it and
// resets the current item to 0.
TEST_F(PetDegreeInfoModuleTest, TheComposeScreenStepsIntoAShortMaterialAndBackOut) {
  PetDegreeComposeUI* compose = PetDegreeComposeUI::Instance();
  ASSERT_NE(compose, nullptr);
  compose->ShowUI(13);
  clock.Step(0.1f);
  // Slots count from 0 here: materials 21 and 22 take 0 and 1, so the gold lands in 2.
  EXPECT_TRUE(compose->GetMaterialWidget(2)->IsVisible()) << "the gold slot after two materials";
  compose->OnMaterialClick(22, 1);  // short, and composed itself
  EXPECT_EQ(compose->GetCurItemId(), 22u);
  EXPECT_EQ(compose->GetBackStack(), std::vector<std::uint32_t>{13});
  compose->OnMaterialClick(21, 1);  // short, no recipe: the ways to obtain it, the stack stays
  EXPECT_EQ(compose->GetCurItemId(), 22u);
  compose->OnCloseClick();
  clock.Step(0.1f);
  EXPECT_EQ(compose->GetCurItemId(), 13u);
  EXPECT_TRUE(compose->IsVisible());
  compose->OnCloseClick();
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_FALSE(compose->IsVisible());
  EXPECT_EQ(compose->GetCurItemId(), 0u);
  // Five materials leave no slot for the gold.
  compose->ShowUI(14);
  for (std::size_t i = 0; i < PetDegreeComposeUI::kMaterialSlots; ++i) {
    ASSERT_TRUE(compose->GetMaterialWidget(i)->GetRewardItem().has_value()) << i;
    EXPECT_EQ(compose->GetMaterialWidget(i)->GetRewardItem()->rwdType, eRewardItemType::eRTT_Item) << i;
  }
  // Composing: a short material names itself; then the gold; then the request.
  compose->ShowUI(13);
  // Each of the three presses gets one check further: with nothing held the first material, Dust,
  // is named; with the materials but 0 gold the cost stops it; and 50 gold covers the recipe's
  // cost of 50 exactly.
  compose->OnSynthesisClick();
  holdings->items = {{21, 2}, {22, 1}};
  compose->OnSynthesisClick();
  holdings->gold = 50;
  compose->OnSynthesisClick();
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Short Dust", "Few gold"}));
  EXPECT_EQ(hints->atOffset, (std::vector<bool>{false, false}));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PET_DEGREE_COMPOSITE_REQ});
}

// What a tap opens depends on whether the item is worn, held or made by a recipe. Item 13 is worn
// and has a recipe, so the compose screen opens; 11 is held and not worn, so the pop-up opens;
// once 11 is worn, having no recipe, it opens nothing.
TEST_F(PetDegreeInfoModuleTest, SlotTapsOpenTheWearPopUpOrTheComposeScreenAndTheWearAnswerNamesTheBonus) {
  Team(Pet(10, 2, {13}));
  Open();
  Bag({{11, 1}});
  PetWearDegreeItemUI* wear = PetWearDegreeItemUI::Instance();
  PetDegreeComposeUI* compose = PetDegreeComposeUI::Instance();
  ASSERT_NE(wear, nullptr);
  ASSERT_NE(compose, nullptr);
  module->GetItemWidget(2)->OnClick();  // 13 is worn and made by a recipe
  clock.Step(0.1f);
  EXPECT_TRUE(compose->IsVisible());
  EXPECT_EQ(compose->GetCurItemId(), 13u);
  compose->OnCloseClick();
  clock.Step(0.1f);
  module->GetItemWidget(0)->OnClick();  // 11 is held
  clock.Step(0.1f);
  ASSERT_TRUE(wear->IsVisible());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PetWearDegreeItemUI/UseButton"));
  for (int i = 0; i < 10; ++i) clock.Step(0.1f);
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PET_DEGREE_WEAR_ITEM_REQ});
  EXPECT_FALSE(wear->IsVisible());
  // The answer: attack + (0.5 - 0.25) x 0.5 x 1 x 35 = 4.375, so 4.
  pb::MsgPetDegreeWearItemRes res;
  res.mutable_petposinfo()->set_container(1);
  res.mutable_petposinfo()->set_posindex(1);
  res.set_itemid(11);
  Receive(MSG_PET_DEGREE_WEAR_ITEM_RES, res);
  clock.Step(0.1f);
  ASSERT_EQ(hints->shown.size(), 1u);
  EXPECT_TRUE(hints->shown[0].ends_with(" Atk+4")) << hints->shown[0];
  EXPECT_EQ(hints->atOffset, std::vector<bool>{true});
  // A worn item opens no pop-up; a worn item no recipe makes opens nothing.
  Team(Pet(10, 2, {11, 13}));
  // This tries the pop-up's own check for a worn item; the tap on the next line goes through the
  // slot's check instead.
  wear->ShowUI(std::make_shared<pb::MsgPetInfo>(Pet(10, 2, {11})), 11);
  module->GetItemWidget(0)->OnClick();
  for (int i = 0; i < 10; ++i) clock.Step(0.1f);
  EXPECT_FALSE(wear->IsVisible());
  EXPECT_FALSE(compose->IsVisible());
}

}  // namespace
